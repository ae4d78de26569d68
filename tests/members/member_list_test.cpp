// The member list, its backup twin and the current-member panel on the real window.
#include <gtest/gtest.h>

#include <QTest>
#include <QThread>

#include <atomic>

#include "members/member_list.h"
#include "members/member_page_fixture.h"
#include "members/member_sums.h"
#include "operators/operator_identity.h"

namespace {

using members::backup_list;
using members::member_list;
using members_test::member_page_test;

// Adds nothing of its own; the tests below get member_page_test's helpers and its teardown, which
// waits for sums tasks.
class MemberList : public member_page_test {};

// Column 0 of each row in display order, so comparing the result checks which cards are listed and
// also their order.
std::vector<std::string> cards_of(const ui::list_view& list)
{
    std::vector<std::string> cards;
    for (int r = 0; r < list.row_count(); ++r) cards.push_back(list.cell(r, 0));
    return cards;
}

TEST_F(MemberList, TheMemberButtonLoadsOnlyAnEmptyListWithAnEmptySearchAfterLogin)
{
    add_member("1", "张三", "13800001111");
    add_pay("1", "100", "120");
    open_window();
    click("按钮_会员管理");
    // Before login the click leaves the tab at 3, loads no rows and starts no sums task.
    EXPECT_EQ(ui::tabs("选择夹1").current(), 3) << "before login nothing happens";
    EXPECT_EQ(member_list().row_count(), 0);
    EXPECT_EQ(members::testing::running_sums_tasks(), 0);

    ASSERT_TRUE(wait_for_login_names(0, -1));
    add_operator("Chief", "老板", "pw");
    log_in("Chief", "pw");
    ASSERT_TRUE(operators::logged_in());
    show_members();
    EXPECT_EQ(ui::tabs("选择夹1").current(), 0);
    EXPECT_EQ(cards_of(member_list()), std::vector<std::string>{"1"});
    // The cells run from pay_count to balance: one recharge of 100 with a total of 120, no
    // consumption, so the balance is 120.
    EXPECT_EQ(sums_of(member_list(), "1"), (std::vector<std::string>{"1", "100", "120", "", "", "120"}));

    // A filled list: only the tab changes; no reload and no new sums.
    add_member("2", "李四", "13900002222");
    // These rows are added after the load; the checks below show they stay unseen while the list
    // is filled.
    add_pay("1", "50", "50");
    ui::tabs("选择夹1").set_current(1);
    show_members();
    EXPECT_EQ(ui::tabs("选择夹1").current(), 0);
    EXPECT_EQ(cards_of(member_list()), std::vector<std::string>{"1"});
    EXPECT_EQ(sums_of(member_list(), "1"), (std::vector<std::string>{"1", "100", "120", "", "", "120"}));

    // A search text with an empty list: only the tab changes.
    member_list().delete_all();
    ui::edit("编辑框_会员管理_搜索").set_text("nobody");
    ui::tabs("选择夹1").set_current(2);
    show_members();
    EXPECT_EQ(ui::tabs("选择夹1").current(), 0);
    EXPECT_EQ(member_list().row_count(), 0);

    // The search button always empties the box and reloads.
    for (const char* text : {"nobody", ""}) {
        ui::edit("编辑框_会员管理_搜索").set_text(text);
        click("按钮_会员管理_搜索");
        ASSERT_TRUE(wait_for_sums());
        EXPECT_EQ(ui::edit("编辑框_会员管理_搜索").text(), "");
        EXPECT_EQ(member_list().row_count(), 2);
        EXPECT_EQ(sums_of(member_list(), "1"), (std::vector<std::string>{"2", "150", "170", "", "", "170"}));
    }
}

// An empty list reloads on the next click, so member 5, added after the first click, shows up on
// the second.
TEST_F(MemberList, NoMembersLoadAgainAtEveryClick)
{
    open_and_log_in();
    show_members();
    EXPECT_EQ(member_list().row_count(), 0);
    add_member("5", "王五", "");
    show_members();
    EXPECT_EQ(cards_of(member_list()), std::vector<std::string>{"5"});
}

TEST_F(MemberList, DeletedMembersAreLeftOutAndTheOrderIsReadAtEachLoad)
{
    // The fourth argument is the deletion flag. Only card 10, flagged "1", is missing from the
    // expected cards; card 7, flagged "2", stays listed.
    add_member("3", "甲", "1", "0");
    add_member("10", "乙", "2", "1");
    add_member("7", "丙", "3", "2");
    add_member("12", "丁", "4", "0");
    open_and_log_in();
    struct case_ {
        bool newest_first;
        std::vector<std::string> cards;
    };
    // Each pass changes the newest-first box and then clicks search, so the order is taken from
    // the box at each load.
    for (const case_& c : {case_{true, {"12", "7", "3"}}, case_{false, {"3", "7", "12"}}}) {
        SCOPED_TRACE(c.newest_first);
        ui::check("选择框_新纪录在最前").set_checked(c.newest_first);
        click("按钮_会员管理_搜索");
        ASSERT_TRUE(wait_for_sums());
        EXPECT_EQ(cards_of(member_list()), c.cards);
        // Both lists hold the same rows, sums included.
        EXPECT_EQ(rows_of(member_list()), rows_of(backup_list()));
        // Column 1 holds the name and column 2 the phone of the first row in the chosen order.
        EXPECT_EQ(member_list().cell(0, 1), c.newest_first ? "丁" : "甲");
        EXPECT_EQ(member_list().cell(0, 2), c.newest_first ? "4" : "1");
        EXPECT_FALSE(backup_list().visible());
    }
}

TEST_F(MemberList, TheCurrentMemberPanelFollowsTheSelection)
{
    add_member("1", "张三", "13800001111");
    add_member("2", "李四", "13900002222");
    add_cost("2", "30");
    open_and_log_in();
    EXPECT_TRUE(panel_hidden());

    // Hold the sums task before its first write: the balance shows "0" meanwhile.
    std::atomic<bool> release = false;
    struct releaser {
        std::atomic<bool>& flag;
        ~releaser() { flag = true; }
    } on_every_path{release};
    members::testing::set_sums_task_probe([&](const char*, int) {
        while (!release) QThread::msleep(1);
    });
    click("按钮_会员管理");
    member_list().set_current_row(member_list().find_row(0, 0, "2"));
    // While the task is held, the selected member's balance reads "0".
    EXPECT_TRUE(panel_shows("2", "李四", "0"));
    release = true;
    ASSERT_TRUE(wait_for_sums());
    // Card 2 has a consumption of 30 and no recharge, so its balance is -30.
    EXPECT_TRUE(panel_shows("2", "李四", "-30"));

    member_list().set_current_row(member_list().find_row(0, 0, "1"));
    // Card 1 has no recharge and no consumption rows, so its balance is 0.
    EXPECT_TRUE(panel_shows("1", "张三", "0"));
    member_list().set_current_row(-1);
    EXPECT_TRUE(panel_hidden());

    // A load leaves no row selected.
    member_list().set_current_row(0);
    // The panel shows the row's cells 0, 1 and 8, whatever those cells hold.
    EXPECT_TRUE(panel_shows(member_list().cell(0, 0), member_list().cell(0, 1), member_list().cell(0, 8)));
    click("按钮_会员管理_搜索");
    EXPECT_TRUE(panel_hidden());
}

}  // namespace
