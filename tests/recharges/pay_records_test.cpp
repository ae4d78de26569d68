// The recharge records view's own part: its columns and its three sums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recharges/records_view_fixture.h"
#include "ui/controls.h"

namespace {

using app_test::u8;
using records_test::pay_view;

// Each test starts on page 1 of the tab control "选择夹1", where the recharge view's list, caption
// and buttons are reached.
class PayRecords : public records_test::records_view_test {
protected:
    void SetUp() override
    {
        records_view_test::SetUp();
        ui::tabs("选择夹1").set_current(1);
    }

    static std::string caption() { return ui::label(pay_view.names.caption).text(); }
};

// The caption counts the rows and sums each amount column: 100 + 50 = 150 paid, 20 + 0 = 20 given,
// and 120 + 50 = 170 in all.
TEST_F(PayRecords, RowsShowTheStoredTextsAndTheCaptionTheirSums)
{
    // "乗" and "圽" end in the byte 0x5C in GBK.
    add_pay("10001", "2024-03-01 08:00:00", "100", "20", "120", "0", "乗圽'");
    add_pay("10002", "2024-03-02 09:30:00", "50", "0", "50");
    click(pay_view.names.all_button);
    ASSERT_EQ(ui::list(pay_view.names.list).row_count(), 2);
    std::vector<std::string> first;
    for (int c = 0; c < 10; ++c) first.push_back(ui::list(pay_view.names.list).cell(0, c));
    EXPECT_EQ(first, (std::vector<std::string>{"1", "10001", "乗圽'", "2024-03-01 08:00:00", "100", "20", "120", "微信",
                                               "", "[1]Chief"}));
    EXPECT_EQ(u8(caption()), u8("当前统计：总计充值2次，实际付款150元，赠送20元，合计总额170元"));
}

// A text counts as the whole number it starts with, else 0: paid 0 + 12 = 12, given 0 + 3 = 3, and
// total 0 + -7 = -7. In the second case 2000000000 + 2000000000 = 4000000000 lies past the signed
// 32-bit range, so the sums must be kept in a wider type.
TEST_F(PayRecords, AmountsThatAreNoNumberCountZeroAndBigSumsDoNotWrap)
{
    const struct {
        const char* what;
        std::vector<std::vector<std::string>> amounts;  // money, give, total
        const char* caption;
    } cases[] = {
        {"no numbers",
         {{"abc", "", "x1"}, {"12abc", "3.9", "-7.5"}},
         "当前统计：总计充值2次，实际付款12元，赠送3元，合计总额-7元"},
        {"beyond 32 bits",
         {{"2000000000", "2000000000", "4000000000"}, {"2000000000", "1", "2000000001"}},
         "当前统计：总计充值2次，实际付款4000000000元，赠送2000000001元，合计总额6000000001元"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty table, so the caption sums only that case's rows.
        ASSERT_TRUE(test_env::sql("DELETE FROM `paylist`"));
        for (const auto& a : c.amounts) add_pay("10001", "2024-03-01 08:00:00", a[0], a[1], a[2]);
        click(pay_view.names.all_button);
        EXPECT_EQ(u8(caption()), u8(c.caption));
        // Listed as stored.
        EXPECT_EQ(ui::list(pay_view.names.list).cell(0, 4), c.amounts[0][0]);
        EXPECT_EQ(ui::list(pay_view.names.list).cell(0, 6), c.amounts[0][2]);
    }
}

}  // namespace
