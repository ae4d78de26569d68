// The consumption records view's own part: its columns, its one sum and the
// balloon of a checkout's items.
#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>

#include <string>
#include <vector>

#include "recharges/records_view_fixture.h"
#include "ui/controls.h"

namespace {

using app_test::u8;
using records_test::cost_view;

// Column 7 of the list joins the item summary and the notes with exactly this run of twenty
// blanks, for example "1个项目" + blanks_20 + "\r\n{3}足疗[88]", and the balloon draws each such run as
// a rule.
const std::string blanks_20(20, ' ');

class CostRecords : public records_test::records_view_test {
protected:
    void SetUp() override
    {
        records_view_test::SetUp();
        // Each test starts after the base fixture's own setup, with tab 2 of "选择夹1" made current.
        ui::tabs("选择夹1").set_current(2);
    }

    static ui::list_view list() { return ui::list(cost_view.names.list); }

    static void hide_balloon() { app_test::hide_balloon(); }

    // The balloon shows "\r\n" as a line break.
    static std::string shown(std::string text)
    {
        // The next search starts at `at` itself, which now holds the single "\n", so adjacent
        // breaks are not skipped: "a\r\n\r\nb" becomes "a\n\nb".
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.replace(at, 2, "\n");
        return text;
    }
};

TEST_F(CostRecords, RowsShowTheItemSummaryAndTheCaptionTheSumCharged)
{
    add_cost("10001", "2024-03-01 08:00:00", "88", "3", "足疗", "{3}足疗[88]");
    // A checkout of two items passes an empty item id and "2个项目" as its item name, and its notes
    // list one "{id}name[price]" line per item.
    add_cost("10001", "2024-03-02 08:00:00", "120", "", "2个项目", "{3}足疗[88]\r\n{5}修脚[32]");
    add_cost("10002", "2024-03-03 08:00:00", "30", "7", "刮痧", "{7}刮痧[30]");
    click(cost_view.names.all_button);
    ASSERT_EQ(list().row_count(), 3);
    std::vector<std::string> first;
    // Nine cells of the first row are read and compared in one vector. Column 4 shows "足疗" while
    // column 7 starts with "1个项目".
    for (int c = 0; c < 9; ++c) first.push_back(list().cell(0, c));
    EXPECT_EQ(first, (std::vector<std::string>{"1", "10001", "张三", "2024-03-01 08:00:00", "足疗", "88", "88",
                                               "1个项目" + blanks_20 + "\r\n{3}足疗[88]", "[1]Chief"}));
    EXPECT_EQ(list().cell(1, 4), "2个项目");
    EXPECT_EQ(list().cell(1, 7), "2个项目" + blanks_20 + "\r\n{3}足疗[88]\r\n{5}修脚[32]");
    // The caption counts all three records and sums their amounts: 88 + 120 + 30 = 238.
    EXPECT_EQ(u8(ui::label(cost_view.names.caption).text()), u8("当前统计：总计消费3次，合计总额238元"));
}

TEST_F(CostRecords, ANewCurrentRowShowsItsItemsWithEachRunOfTwentyBlanksARule)
{
    const std::string rule = "\r\n————————";
    // The notes cases trace the blank rule. 19 blanks stay as they are. 40 blanks become two rules
    // back to back. 25 blanks become one rule followed by the 5 blanks left over.
    const struct {
        const char* what;
        std::string xm_id, xm_name, notes, balloon;
    } cases[] = {
        {"one item", "3", "足疗", "{3}足疗[88]", "1个项目" + rule + "\r\n{3}足疗[88]"},
        {"three items", "", "3个项目", "{3}足疗[88]\r\n{5}修脚[40]\r\n{7}刮痧[30]",
         "3个项目" + rule + "\r\n{3}足疗[88]\r\n{5}修脚[40]\r\n{7}刮痧[30]"},
        {"19 blanks in the notes", "3", "足疗", "a" + std::string(19, ' ') + "b",
         "1个项目" + rule + "\r\na" + std::string(19, ' ') + "b"},
        {"40 blanks in the notes", "3", "足疗", "a" + std::string(40, ' ') + "b",
         "1个项目" + rule + "\r\na" + rule + rule + "b"},
        {"25 blanks in the notes", "3", "足疗", "a" + std::string(25, ' ') + "b",
         "1个项目" + rule + "\r\na" + rule + "     b"},
    };
    for (const auto& c : cases) add_cost("10001", "2024-03-01 08:00:00", "88", c.xm_id, c.xm_name, c.notes);
    click(cost_view.names.all_button);
    ASSERT_EQ(list().row_count(), 5);

    // Every balloon below is expected at window_left() + 660 across and at the mouse's height,
    // 420, so the cursor is set once before the loop.
    QCursor::setPos(300, 420);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(cases[r].what);
        // Hiding the balloon first means that a shown balloon can only come from this row change.
        hide_balloon();
        list().set_current_row(r);
        const app_test::balloon_state tip = app_test::balloon();
        EXPECT_TRUE(tip.shown);
        EXPECT_EQ(u8(tip.text), u8(shown(cases[r].balloon)));
        EXPECT_EQ(tip.point, QPoint(ui::window_left() + 660, 420));
    }
}

TEST_F(CostRecords, MovingTheRowByKeyboardShowsTheBalloonAtTheMouseHeight)
{
    add_cost("10001", "2024-03-01 08:00:00");
    add_cost("10001", "2024-03-02 08:00:00", "40", "5", "修脚", "{5}修脚[40]");
    click(cost_view.names.all_button);
    list().set_current_row(0);
    list().focus();
    QCursor::setPos(120, 333);
    hide_balloon();
    // A row change made with the keyboard shows the balloon too, at the same x offset and at the
    // cursor's height of 333.
    QTest::keyClick(list().widget(), Qt::Key_Down);
    ASSERT_EQ(list().current_row(), 1);
    const app_test::balloon_state tip = app_test::balloon();
    EXPECT_TRUE(tip.shown);
    EXPECT_EQ(u8(tip.text), u8(shown("1个项目\r\n————————\r\n{5}修脚[40]")));
    EXPECT_EQ(tip.point, QPoint(ui::window_left() + 660, 333));
}

TEST_F(CostRecords, EmptyingOrReloadingTheListShowsNoBalloon)
{
    add_cost("10001", "2024-03-01 08:00:00");
    click(cost_view.names.all_button);
    list().set_current_row(0);
    ASSERT_TRUE(app_test::balloon().shown);

    hide_balloon();
    // After a reload no row is current, so no row change happens and no balloon appears.
    click(cost_view.names.all_button);  // reload
    EXPECT_FALSE(app_test::balloon().shown);
    EXPECT_EQ(list().current_row(), -1);

    list().set_current_row(0);
    hide_balloon();
    // With no member chosen, the current-member button leaves the list with no rows, and that
    // shows no balloon either.
    no_member();
    click(cost_view.names.current_button);  // empties the list
    EXPECT_EQ(list().row_count(), 0);
    EXPECT_FALSE(app_test::balloon().shown);
}

}  // namespace
