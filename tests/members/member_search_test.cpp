// The member search on the real window: digits in phone numbers, letters in
// the names' initials, from the backup list.
#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <string>
#include <vector>

#include "common/whole_value.h"
#include "members/member_list.h"
#include "members/member_page_fixture.h"
#include "members/member_search.h"
#include "members/member_sums.h"
#include "ui/platform.h"

namespace {

using members::backup_list;
using members::member_list;
using members_test::member_page_test;
using cards = std::vector<std::string>;

class MemberSearch : public member_page_test {
protected:
    static void search(const std::string& text) { ui::edit("编辑框_会员管理_搜索").set_text(text); }

    static cards shown_cards()
    {
        cards out;
        for (int r = 0; r < member_list().row_count(); ++r) out.push_back(member_list().cell(r, 0));
        return out;
    }
};

TEST_F(MemberSearch, LettersFindInitialsAndDigitsFindPhoneNumbers)
{
    add_member("1", "张三", "13800001111");
    add_member("2", "赵四", "13900002222");
    add_member("3", "sasha", "");
    add_member("4", "石头", "");
    add_member("5", "王五", "");
    add_member("6", "杨六", "");
    add_member("7", "1380", "");
    add_member("8", "安", "5550000");
    add_member("9", "，Ａ", "");
    add_member("10", "\xA8\x43", "");
    add_pay("1", "100", "100");
    open_and_log_in();
    show_members();

    struct case_ {
        std::string text;
        cards found;
    };
    const case_ cases[] = {
        {"zs", {"1", "2"}}, {"ZS", {"1", "2"}},  {"Zs", {"1", "2"}}, {"s", {"1", "2", "3", "4"}},  // s, and sh of 石
        {"w", {"5"}},       {"y", {"6"}},        {"138", {"1"}},     {"0000", {"1", "2", "8"}},
        {"1111", {"1"}},    {"1380", {"1"}},      // digits never search names
        {"a", {"3"}},                             // 安 has no initial
        {"c", {}},                                // nor is the second byte of a symbol a letter
        {"zs", {"1", "2"}}, {"zs1", {"1", "2"}},  // neither kind: the last selection again
        {"", {}},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.text);
        search(c.text);
        EXPECT_EQ(shown_cards(), c.found);
        EXPECT_EQ(member_list().current_row(), -1);
    }

    // The rows carry what the backup list holds, all nine cells.
    search("138");
    ASSERT_EQ(member_list().row_count(), 1);
    EXPECT_EQ(rows_of(member_list())[0], rows_of(backup_list())[0]);
    EXPECT_EQ(member_list().cell(0, 8), "100");

    // Right after a load, a Chinese text selects nothing.
    click("按钮_会员管理_搜索");
    ASSERT_TRUE(wait_for_sums());
    search("张");
    EXPECT_EQ(shown_cards(), cards{});

    // The load order is kept.
    ui::check("选择框_新纪录在最前").set_checked(true);
    click("按钮_会员管理_搜索");
    ASSERT_TRUE(wait_for_sums());
    search("zs");
    EXPECT_EQ(shown_cards(), (cards{"2", "1"}));
}

TEST_F(MemberSearch, AnEmptyBackupListGivesNothing)
{
    open_and_log_in();
    show_members();
    for (const char* text : {"zs", "1", "张"}) {
        search(text);
        EXPECT_EQ(member_list().row_count(), 0);
    }
}

TEST_F(MemberSearch, ASearchWhileTheSumsTaskRunsMixesNoMembersFigures)
{
    // Member i recharged i and got 2i in all, and spent i % 7.
    constexpr int count = 400;
    std::string values;
    std::vector<std::string> params;
    for (int i = 1; i <= count; ++i) {
        values += i > 1 ? ",(?, 0, ?, ?)" : "(?, 0, ?, ?)";
        params.insert(params.end(), {std::to_string(i), "会员" + std::to_string(i), "9" + std::to_string(i)});
    }
    ASSERT_TRUE(test_env::sql(
        "INSERT INTO `userlist` (`user_id`, `user_del`, `user_name`, `user_tel`) VALUES " + values, params));
    ASSERT_TRUE(test_env::sql("INSERT INTO `paylist` (`user_id`, `pay_money`, `pay_total`) "
                              "SELECT `user_id`, `user_id`, 2 * `user_id` FROM `userlist`"));
    ASSERT_TRUE(test_env::sql("INSERT INTO `costlist` (`user_id`, `cost_money`) "
                              "SELECT `user_id`, MOD(`user_id`, 7) FROM `userlist`"));
    open_and_log_in();
    ui::check("选择框_新纪录在最前").set_checked(true);

    // Searches typed between the task's hand-overs, in both passes.
    // The list as the pay pass left it is kept to be checked too.
    std::atomic<int> searches = 0;
    std::vector<std::vector<std::string>> after_pay_pass;
    members::testing::set_sums_task_probe([&](const char* pass, int first) {
        const std::string p = pass;
        const char* text = p == "pay" && first == 128 ? "1" : p == "cost" && first == 64 ? "2" : nullptr;
        if (!text) return;
        ui::on_window_thread([&] {
            if (p == "cost") after_pay_pass = rows_of(member_list());
            ui::edit("编辑框_会员管理_搜索").set_text(text);
        });
        ++searches;
    });
    click("按钮_会员管理");
    ASSERT_TRUE(wait_for_sums());
    EXPECT_EQ(searches, 2);
    ASSERT_GT(member_list().row_count(), 0);

    int written = 0;
    for (const auto& rows : {after_pay_pass, rows_of(member_list()), rows_of(backup_list())}) {
        for (const std::vector<std::string>& row : rows) {
            SCOPED_TRACE(row[0]);
            const std::int64_t card = common::whole_value(row[0]);
            if (!row[4].empty() || !row[7].empty()) ++written;
            if (!row[4].empty()) {
                EXPECT_EQ(row[3], "1");
                EXPECT_EQ(row[4], std::to_string(card));
                EXPECT_EQ(row[5], std::to_string(2 * card));
            }
            if (!row[7].empty()) {
                EXPECT_EQ(row[7], std::to_string(card % 7));
            }
            if (!row[8].empty()) {
                EXPECT_EQ(row[8], std::to_string(common::whole_value(row[5]) - common::whole_value(row[7])));
            }
        }
    }
    EXPECT_GT(written, 0);
}

// A search between the two passes rebuilds the rows from the backup list,
// which holds no recharge figures yet; the balances written after it still
// count the members' recharges.
TEST_F(MemberSearch, ASearchBetweenThePassesLeavesTrueBalances)
{
    add_member("1", "张三", "9001");
    add_member("2", "李四", "9002");
    add_pay("1", "100", "120");
    add_cost("1", "30");
    add_pay("2", "50", "50");
    open_and_log_in();
    members::testing::set_sums_task_probe([](const char* pass, int first) {
        if (std::string(pass) == "cost" && first == 0) ui::on_window_thread([] { search("900"); });
    });
    click("按钮_会员管理");
    ASSERT_TRUE(wait_for_sums());
    ASSERT_EQ(member_list().row_count(), 2);
    for (const ui::list_view& list : {member_list(), backup_list()}) {
        SCOPED_TRACE(list.name());
        EXPECT_EQ(sums_of(list, "1"), (std::vector<std::string>{"1", "100", "120", "1", "30", "90"}));
        EXPECT_EQ(sums_of(list, "2"), (std::vector<std::string>{"1", "50", "50", "", "", "50"}));
    }
}

}  // namespace
