// Each member's sums and balance: the task after a load, the recomputation of
// the selected row, and the copy to the backup list.
#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "members/member_list.h"
#include "members/member_page_fixture.h"
#include "members/member_sums.h"
#include "support/wait.h"
#include "ui/platform.h"

namespace {

using members::backup_list;
using members::member_list;
using members_test::member_page_test;
using sums = std::vector<std::string>;

class MemberSums : public member_page_test {
protected:
    // Makes a table unreadable for the rest of the scope.
    struct table_gone {
        std::string table;
        explicit table_gone(std::string t) : table(std::move(t))
        {
            EXPECT_TRUE(test_env::sql("RENAME TABLE `" + table + "` TO `" + table + "_gone`"));
        }
        ~table_gone() { EXPECT_TRUE(test_env::sql("RENAME TABLE `" + table + "_gone` TO `" + table + "`")); }
    };

    static void select(const std::string& card)
    {
        member_list().set_current_row(member_list().find_row(0, members::member_list_row::card, card));
    }
};

TEST_F(MemberSums, EachMembersFiguresFromTheTaskAndFromTheRecomputationAlike)
{
    struct case_ {
        const char* what;
        std::string card;
        sums expected;
    };
    add_member("1", "无记录", "");
    add_member("2", "只消费", "");
    add_cost("2", "30");
    add_member("3", "删除标记", "");
    add_pay("3", "100", "120", "0");
    add_pay("3", "50", "60", "1");
    add_pay("3", "20", "20", "2");
    add_cost("3", "30", "0");
    add_cost("3", "999", "1");
    // Each amount by its whole value: truncated, a text that is no number counts 0.
    add_member("4", "金额文字", "");
    for (const char* amount : {"0.5", "0.5", "abc", "12abc", " 7", "\t+3", "-5", "-0.9", "1e3", ".8", ""})
        add_pay("4", amount, amount);
    add_cost("4", "2.9");
    add_cost("4", "1.1");
    add_cost("4", "全角１２");
    add_member("5", "很大", "");
    add_pay("5", "99999999999999999999", "99999999999999999999");
    add_member("0", "卡号零", "");
    add_pay("0", "100", "100");
    add_cost("0", "10");
    const case_ cases[] = {
        {"no records", "1", {"", "", "", "", "", "0"}},
        {"consumption only", "2", {"", "", "", "1", "30", "-30"}},
        {"deleted flag 1 left out, 0 and 2 count", "3", {"2", "120", "140", "1", "30", "110"}},
        {"fractions and texts", "4", {"11", "18", "18", "3", "3", "15"}},
        {"beyond 64 bits", "5", {"1", "9223372036854775807", "9223372036854775807", "", "", "9223372036854775807"}},
        {"card number 0 is skipped", "0", {"", "", "", "", "", ""}},
    };

    open_and_log_in();
    show_members();
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sums_of(member_list(), c.card), c.expected);
        EXPECT_EQ(sums_of(backup_list(), c.card), c.expected);
    }

    // The recomputation of one row, with its own per-member statements, gives the same cells.
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        select(c.card);
        const int r = member_list().current_row();
        member_list().set_cells(r, members::member_list_row::pay_count, {"", "", "", "", "", ""});
        members::refresh_selected_member_sums();
        EXPECT_EQ(sums_of(member_list(), c.card), c.expected);
    }
}

TEST_F(MemberSums, TheCopyReachesTheFirstBackupRowOfACardNumber)
{
    open_and_log_in();
    ui::list_view shown = member_list();
    ui::list_view backup = backup_list();
    shown.append_rows(
        {{"8", "a", "", "1", "2", "3", "4", "5", "-2"}, {"6", "b"}, {"0", "c", "", "", "", "", "", "", "7"}});
    backup.append_rows({{"9", "x"}, {"8", "a"}, {"8", "a"}, {"0", "c"}});
    members::copy_sums_to_backup_list(members::copy_rows::all);
    EXPECT_EQ(rows_of(backup), (std::vector<sums>{{"9", "x", "", "", "", "", "", "", ""},
                                                  {"8", "a", "", "1", "2", "3", "4", "5", "-2"},
                                                  {"8", "a", "", "", "", "", "", "", ""},
                                                  {"0", "c", "", "", "", "", "", "", "7"}}));

    shown.set_cell(0, 8, "99");
    members::copy_sums_to_backup_list(members::copy_rows::selected);  // no row selected
    EXPECT_EQ(backup.cell(1, 8), "-2");
    shown.set_current_row(0);
    members::copy_sums_to_backup_list(members::copy_rows::selected);
    EXPECT_EQ(backup.cell(1, 8), "99");
    EXPECT_EQ(backup.cell(2, 8), "");
}

TEST_F(MemberSums, ARecomputationThatFailsLeavesNoFiguresOfTheMember)
{
    add_member("1", "张三", "");
    add_pay("1", "100", "120");
    add_cost("1", "30");
    open_and_log_in();
    show_members();
    std::vector<std::string> balances;
    members::set_selected_sums_hook([&](const std::string& b) { balances.push_back(b); });
    const sums before = {"1", "100", "120", "1", "30", "90"};
    ASSERT_EQ(sums_of(member_list(), "1"), before);
    add_pay("1", "50", "50");

    members::refresh_selected_member_sums();  // no row selected
    EXPECT_EQ(sums_of(member_list(), "1"), before);
    EXPECT_TRUE(balances.empty());
    select("1");
    // After a write the old figures no longer hold: none are shown, in either
    // list, and the hook hears of an empty balance.
    const sums none(6);
    {
        table_gone costs("costlist");
        members::refresh_selected_member_sums();
        EXPECT_EQ(sums_of(member_list(), "1"), none) << "no balance without the consumption";
    }
    EXPECT_EQ(sums_of(backup_list(), "1"), none);
    {
        table_gone pays("paylist");
        members::refresh_selected_member_sums();
        EXPECT_EQ(sums_of(member_list(), "1"), none);
    }
    test_env::point_db_at_nothing();
    members::refresh_selected_member_sums();
    EXPECT_EQ(sums_of(member_list(), "1"), none);
    EXPECT_EQ(balances, (std::vector<std::string>{"", "", ""}));

    test_env::point_db_at_test_db();
    members::refresh_selected_member_sums();
    EXPECT_EQ(sums_of(member_list(), "1"), (sums{"2", "150", "170", "1", "30", "140"}));
    EXPECT_EQ(balances.back(), "140");
    // Only the member list: the callers copy to the backup list when they need it.
    EXPECT_EQ(sums_of(backup_list(), "1"), none);

    // The same for a member recomputed by card number, selected or not.
    std::vector<std::string> heard;
    members::set_member_sums_hook(
        [&](const std::string& card, const std::string& b) { heard.push_back(card + ":" + b); });
    test_env::point_db_at_nothing();
    EXPECT_FALSE(members::refresh_member_sums_of("1"));
    EXPECT_EQ(sums_of(member_list(), "1"), none);
    EXPECT_EQ(heard, std::vector<std::string>{"1:"});
}

TEST_F(MemberSums, ATaskWritesNoFiguresItCouldNotCompute)
{
    add_member("1", "张三", "");
    add_pay("1", "100", "120");
    add_cost("1", "30");
    open_and_log_in();
    struct case_ {
        const char* what;
        const char* table_gone;  // or the database out of reach
        sums expected;
    };
    const case_ cases[] = {
        {"consumption unreadable: no balance", "costlist", {"1", "100", "120", "", "", ""}},
        {"recharges unreadable: nothing", "paylist", {"", "", "", "", "", ""}},
        {"no private connection", nullptr, {"", "", "", "", "", ""}},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::unique_ptr<table_gone> gone;
            if (c.table_gone)
                gone = std::make_unique<table_gone>(c.table_gone);
            else
                test_env::point_db_at_nothing();  // the shared connection of the login still serves the load
            click("按钮_会员管理_搜索");
            ASSERT_TRUE(wait_for_sums());
            test_env::point_db_at_test_db();
        }
        EXPECT_EQ(member_list().row_count(), 1);
        EXPECT_EQ(sums_of(member_list(), "1"), c.expected);
        EXPECT_EQ(sums_of(backup_list(), "1"), c.expected);
    }
}

// Results computed before the selected row was recomputed, or before its
// recomputation failed and withdrew its figures, are dropped, and a task that
// a later load superseded writes nothing more.
TEST_F(MemberSums, OlderFiguresNeverOverwriteNewerOnes)
{
    add_member("1", "张三", "");
    add_member("2", "李四", "");
    add_pay("1", "100", "100");
    add_pay("2", "10", "10");
    open_and_log_in();
    show_members();
    ASSERT_EQ(sums_of(member_list(), "1"), (sums{"1", "100", "100", "", "", "100"}));

    const sums newer = {"2", "140", "140", "", "", "140"};
    struct case_ {
        const char* what;
        std::function<void()> meanwhile;  // on the window thread, once the pay figures are computed
        sums expected;                    // of member 1 once the task has ended
    };
    const case_ cases[] = {
        {"the selected row recomputed",
         [] {
             select("1");
             members::refresh_selected_member_sums();
         },
         newer},
        {"a later load", [] { members::reload_member_list(); }, newer},
        {"a recomputation that failed",
         [] {
             select("1");
             test_env::point_db_at_nothing();
             members::refresh_selected_member_sums();
             test_env::point_db_at_test_db();
         },
         sums(6)},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        click("按钮_会员管理_搜索");  // the load whose task computes the older figures
        std::atomic<bool> acted = false;
        members::testing::set_sums_task_probe([&](const char* pass, int) {
            if (std::string(pass) != "pay" || acted.exchange(true)) return;
            add_pay("1", "40", "40");
            add_pay("2", "5", "5");
            ui::on_window_thread(c.meanwhile);
            // Any newer task runs to its end before this one goes on.
            while (members::testing::running_sums_tasks() > 1) QThread::msleep(1);
        });
        ASSERT_TRUE(wait_for_sums());
        members::testing::set_sums_task_probe(nullptr);
        ASSERT_TRUE(acted);
        EXPECT_EQ(sums_of(member_list(), "1"), c.expected);
        EXPECT_EQ(sums_of(backup_list(), "1"), c.expected);
        ASSERT_TRUE(test_env::sql("DELETE FROM `paylist` WHERE `pay_money` IN ('40', '5')"));
    }
}

}  // namespace
