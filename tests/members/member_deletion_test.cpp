// Deleting members from the member list, on the real window and database.
#include <gtest/gtest.h>

#include <QCursor>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/insert_lock.h"
#include "db/shared_connection.h"
#include "db/stalling_proxy.h"
#include "members/member_list.h"
#include "members/member_page_fixture.h"
#include "operators/deletion_support.h"
#include "operators/operator_identity.h"
#include "operators/password_hash.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace {

using app_test::balloon;
using app_test::u8;
using deletion_test::answer;
using deletion_test::way;
using members::backup_list;
using members::member_list;
using members_test::member_page_test;
using namespace std::chrono_literals;

constexpr const char* list_name = "超级列表框_会员管理_会员列表";

class MemberDeletion : public member_page_test {
protected:
    // Four members, each with something a deletion must not look at.
    static void add_members()
    {
        add_member("1", "张三", "13800001111");
        add_pay("1", "100", "120");
        add_member("2", "李四", "13900002222");
        add_cost("2", "30");
        add_member("3", "王五", "13700003333");
        add_pay("3", "50", "50");
        add_cost("3", "20");
        add_member("4", "赵六", "13600004444");
    }

    // Opens the window and logs in with the login name tel.
    void open_and_log_in_as(const std::string& tel)
    {
        add_operator(tel, "老板", operators::hash_password("pw"));
        open_window();
        ASSERT_TRUE(wait_for_login_names(1, 0));
        log_in(tel, "pw");
        ASSERT_TRUE(operators::logged_in());
        ASSERT_EQ(operators::op_boss_tel(), tel);
    }

    static void delete_by(way w, int row) { deletion_test::delete_row_by(w, list_name, "会员操作", "删除会员", row); }

    static int row_of(const std::string& card) { return member_list().find_row(0, 0, card); }

    static std::vector<std::string> cards_of(const ui::list_view& list)
    {
        std::vector<std::string> cards;
        for (int r = 0; r < list.row_count(); ++r) cards.push_back(list.cell(r, 0));
        return cards;
    }

    static std::vector<std::string> members_in_db()
    {
        std::vector<std::string> cards;
        for (const auto& row : test_env::sql_rows("SELECT `user_id` FROM `userlist` ORDER BY `user_id`"))
            cards.push_back(row.at(0));
        return cards;
    }

    static std::string records_of(const std::string& card)
    {
        return test_env::sql_value("SELECT COUNT(*) FROM `paylist` WHERE `user_id` = ?", {card}) + "+" +
               test_env::sql_value("SELECT COUNT(*) FROM `costlist` WHERE `user_id` = ?", {card});
    }

    // The balloon shows nothing new and no box was asked.
    static void expect_silence(const char* what)
    {
        EXPECT_FALSE(balloon().shown) << what << ": " << u8(balloon().text);
        EXPECT_TRUE(ui::testing::asked_dialogs().empty()) << what;
        ui::testing::clear();
    }
};

TEST_F(MemberDeletion, EachWayDeletesTheMemberForGoodAndReloadsTheWholeList)
{
    add_members();
    open_and_log_in();
    show_members();
    const way ways[] = {way::delete_key, way::shift_delete, way::ctrl_delete, way::menu};
    const char* cards[] = {"1", "2", "3", "4"};
    const char* names[] = {"张三", "李四", "王五", "赵六"};
    std::vector<std::string> left = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(deletion_test::name_of(ways[i]));
        const std::string records_before = records_of(cards[i]);
        deletion_test::answer_danger_box(answer::ok);
        delete_by(ways[i], row_of(cards[i]));

        EXPECT_TRUE(balloon().shown);
        EXPECT_EQ(u8(balloon().text),
                  u8(std::string("删除用户成功，用户ID为：") + cards[i] + "、用户姓名为：" + names[i]));
        left.erase(left.begin());
        EXPECT_EQ(members_in_db(), left);
        EXPECT_EQ(records_of(cards[i]), records_before) << "the member's records stay";
        EXPECT_EQ(cards_of(member_list()), left);
        EXPECT_EQ(cards_of(backup_list()), left);
        EXPECT_EQ(member_list().current_row(), -1);
        EXPECT_EQ(ui::edit("编辑框_会员管理_搜索").text(), "");
        ASSERT_TRUE(wait_for_sums());
        if (i == 0) {
            EXPECT_EQ(sums_of(member_list(), "3"), (std::vector<std::string>{"1", "50", "50", "1", "20", "30"}));
        }
        ui::testing::clear();
    }
}

TEST_F(MemberDeletion, OnlyTheLoginNameChiefMayDeleteThoughTheMenuOpensForAll)
{
    for (const char* tel : {"chief", "Chief "}) {
        SCOPED_TRACE(std::string("login name \"") + tel + "\"");
        close_window();
        ASSERT_TRUE(test_env::empty_tables());
        add_members();
        open_and_log_in_as(tel);
        show_members();
        ui::testing::clear();
        for (way w : {way::delete_key, way::menu}) {
            delete_by(w, 0);  // the menu opening is checked here
            expect_silence(deletion_test::name_of(w));
        }
        EXPECT_EQ(members_in_db(), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(member_list().row_count(), 4);
        ASSERT_TRUE(wait_for_sums());
    }
}

TEST_F(MemberDeletion, NoCurrentRowOrAnEmptyCardNumberDoesNothing)
{
    add_members();
    open_and_log_in();
    show_members();
    ui::testing::clear();
    delete_by(way::delete_key, -1);
    expect_silence("no row current");

    member_list().set_cell(1, 0, "");
    delete_by(way::delete_key, 1);
    expect_silence("an empty card number");
    EXPECT_EQ(members_in_db(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(member_list().row_count(), 4);
}

TEST_F(MemberDeletion, AnyAnswerButOkDeletesNothing)
{
    add_members();
    open_and_log_in();
    show_members();
    for (answer a : {answer::cancel, answer::escape, answer::close}) {
        SCOPED_TRACE(deletion_test::name_of(a));
        deletion_test::answer_danger_box(a);
        delete_by(way::delete_key, 2);
        EXPECT_TRUE(balloon().shown);
        EXPECT_EQ(u8(balloon().text), u8("未进行操作"));
        EXPECT_EQ(balloon().point, QCursor::pos() - QPoint(0, 10));
        EXPECT_EQ(members_in_db(), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(member_list().row_count(), 4);
        EXPECT_EQ(member_list().current_row(), 2);
    }
}

TEST_F(MemberDeletion, TheRowReadBeforeTheBoxIsTheOneDeleted)
{
    add_members();
    open_and_log_in();
    show_members();
    // The operator's list changes while the box is open.
    deletion_test::answer_danger_box(answer::ok, [] {
        member_list().set_current_row(3);
        member_list().set_cell(1, 1, "别人");
    });
    delete_by(way::delete_key, 1);
    EXPECT_EQ(u8(balloon().text), u8("删除用户成功，用户ID为：2、用户姓名为：李四"));
    EXPECT_EQ(members_in_db(), (std::vector<std::string>{"1", "3", "4"}));
}

TEST_F(MemberDeletion, AMemberDeletedFromASearchResultBringsBackTheWholeList)
{
    add_members();
    open_and_log_in();
    show_members();
    ui::edit("编辑框_会员管理_搜索").set_text("3333");  // a digit of 王五's phone number alone
    ASSERT_EQ(cards_of(member_list()), std::vector<std::string>{"3"});

    deletion_test::answer_danger_box(answer::ok);
    delete_by(way::menu, 0);
    EXPECT_EQ(u8(balloon().text), u8("删除用户成功，用户ID为：3、用户姓名为：王五"));
    EXPECT_EQ(ui::edit("编辑框_会员管理_搜索").text(), "");
    EXPECT_EQ(cards_of(member_list()), (std::vector<std::string>{"1", "2", "4"}));
    EXPECT_EQ(member_list().current_row(), -1);
    EXPECT_EQ(records_of("3"), "1+1");
    // The records views still list the member's records under "所有用户".
    const struct {
        int page;
        const char* button;
        const char* list;
    } views[] = {{1, "按钮_充值管理_所有用户", "超级列表框_会员充值_充值列表"},
                 {2, "按钮_消费管理_所有用户", "超级列表框_会员消费_消费列表"}};
    for (const auto& v : views) {
        ui::tabs("选择夹1").set_current(v.page);
        click(v.button);
        EXPECT_GE(ui::list(v.list).find_row(0, 1, "3"), 0) << v.button;
    }
}

TEST_F(MemberDeletion, OpenPanelsOfTheDeletedMemberAreHidden)
{
    add_members();
    open_and_log_in();
    show_members();
    const auto open_checkout = [] { click("按钮_消费"); };
    // An open checkout panel follows the current row, so one of another member
    // is written here: its hidden card box holds its member.
    const auto checkout_of_another_member = [] {
        ui::edit("编辑框_快速消费_卡号").set_text("1");
        ui::panel("外形框_快速消费").set_visible(true);
    };
    const auto open_recharge = [] { click("按钮_充值"); };
    const auto open_new_member = [](const std::string& typed_card) {
        click("按钮_新增会员");
        ui::edit("编辑框_新增会员_卡号").set_text(typed_card);
    };
    const struct {
        const char* what;
        std::function<void()> open;
        const char* panel;
        bool stays;
    } cases[] = {
        {"checkout of the member", open_checkout, "外形框_快速消费", false},
        {"checkout of another member", checkout_of_another_member, "外形框_快速消费", true},
        {"recharge of the member", open_recharge, "外形框_新增会员", false},
        {"new member typed with that card number", [&] { open_new_member("2"); }, "外形框_新增会员", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_env::empty_tables());
        add_members();
        click("按钮_会员管理_搜索");
        ASSERT_TRUE(wait_for_sums());
        ui::panel("外形框_快速消费").set_visible(false);
        ui::panel("外形框_新增会员").set_visible(false);
        // The member's row is current before a panel opens: a change of the
        // current row would make an open panel follow it.
        member_list().set_current_row(row_of("2"));
        c.open();
        ASSERT_TRUE(ui::panel(c.panel).visible());
        deletion_test::answer_danger_box(answer::ok);
        delete_by(way::delete_key, row_of("2"));
        EXPECT_EQ(members_in_db(), (std::vector<std::string>{"1", "3", "4"}));
        EXPECT_EQ(ui::panel(c.panel).visible(), c.stays);
    }
}

// Another workstation adds a member and a recharge of the member to delete
// while the window shows the list: a deletion refused by the server lists
// them; one with no server to reach keeps the list and offers no figures of
// the member.
TEST_F(MemberDeletion, AFailedStatementIsToldReloadsTheListAndClosesItsConnection)
{
    add_members();
    open_and_log_in();
    show_members();
    add_member("5", "钱七", "13500005555");
    add_pay("2", "70", "70");

    deletion_test::expect_refusal_told("userlist", "DELETE", [] { delete_by(way::delete_key, row_of("2")); });
    const std::vector<std::string> all = {"1", "2", "3", "4", "5"};
    EXPECT_EQ(members_in_db(), all);
    EXPECT_EQ(cards_of(member_list()), all);
    EXPECT_EQ(cards_of(backup_list()), all);
    ASSERT_TRUE(wait_for_sums());
    for (const auto& l : {member_list(), backup_list()})
        EXPECT_EQ(sums_of(l, "2"), (std::vector<std::string>{"1", "70", "70", "1", "30", "40"}));

    deletion_test::expect_no_server_told([] { delete_by(way::delete_key, row_of("2")); });
    EXPECT_EQ(members_in_db(), all);
    EXPECT_EQ(cards_of(member_list()), all);
    EXPECT_EQ(sums_of(member_list(), "2").back(), "");
}

// The deletion waits on a lock another client holds and goes on after the
// program's read timeout: the operator learns what became of it.
TEST_F(MemberDeletion, ADeletionSlowerThanTheReadTimeoutIsSettled)
{
    db::set_read_write_timeout(1);
    add_members();
    open_and_log_in();
    show_members();
    {
        // Held past the settle wait: the deletion is ended and does not happen.
        const deletion_test::settle_wait short_wait(300ms);
        insert_lock lock("userlist", "user_id", "2");
        deletion_test::answer_danger_box(answer::ok);
        delete_by(way::delete_key, row_of("2"));
        EXPECT_EQ(u8(balloon().text), u8(deletion_test::failed_text));
    }
    EXPECT_EQ(members_in_db(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(cards_of(member_list()), (std::vector<std::string>{"1", "2", "3", "4"}));

    // Released half a second after the read timeout: the deletion commits, a success.
    insert_lock lock("userlist", "user_id", "2");
    lock.once_statement_waits("DELETE FROM `nuanzutang`.`userlist`", 1500ms, [&lock] { lock.release(); });
    deletion_test::answer_danger_box(answer::ok);
    delete_by(way::delete_key, row_of("2"));
    EXPECT_EQ(u8(balloon().text), u8("删除用户成功，用户ID为：2、用户姓名为：李四"));
    EXPECT_EQ(members_in_db(), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(cards_of(member_list()), (std::vector<std::string>{"1", "3", "4"}));
}

// The server is stopped before the deletion, or the link stalls while the
// deletion waits on a lock (and it lands once the lock goes): the operator is
// told, the member's figures are withdrawn, and nothing more is asked of a
// server found gone. The list is not loaded again; a member that may be gone
// keeps no open recharge panel.
TEST_F(MemberDeletion, ADeletionWhoseLinkWentDownWithdrawsTheFiguresAndAsksNothingMore)
{
    db::set_read_write_timeout(1);
    open_and_log_in();
    show_members();
    const char* const unknown_text = "删除结果未知：删除这位会员时与数据库的连接中断，无法确认是否已经删除。\r\n\r\n"
                                     "请稍后在会员列表中核对这位会员，如果仍在列表中，再重新删除。";
    for (const bool stalled : {false, true}) {
        SCOPED_TRACE(stalled ? "the link stalls" : "the server stopped");
        ASSERT_TRUE(test_env::empty_tables());
        add_members();
        click("按钮_会员管理_搜索");
        ASSERT_TRUE(wait_for_sums());
        member_list().set_current_row(row_of("2"));
        click("按钮_充值");
        ASSERT_TRUE(ui::panel("外形框_新增会员").visible());
        ASSERT_EQ(sums_of(member_list(), "2").back(), "-30");

        const test_env::server_kept_running keep;
        std::unique_ptr<stalling_proxy> proxy;
        std::unique_ptr<insert_lock> lock;
        if (stalled) {
            proxy = relay_for_the_program();
            ASSERT_NE(proxy, nullptr);
            // The list too would be read through the relay.
            db::reset_shared_connection();
            lock = std::make_unique<insert_lock>("userlist", "user_id", "2");
            lock->once_statement_waits("DELETE FROM `nuanzutang`.`userlist`", 0ms, [&proxy] { proxy->stall(); });
            ui::testing::push_answer(true);  // the danger box
            ui::testing::push_answer(true);  // the box that tells
        } else {
            ASSERT_TRUE(test_env::stop_server());
            deletion_test::answer_danger_box(answer::ok);
        }
        std::string said;
        const int connects = test_env::failed_connects_of([&] { delete_by(way::delete_key, row_of("2")); }, &said);
        // The one that found the server gone: the deletion's own, or the settling's.
        EXPECT_EQ(connects, 1) << said;
        if (stalled) {
            const std::vector<ui::testing::asked> told = deletion_test::boxes_besides_danger();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(u8(told[0].text), u8(unknown_text));
        } else {
            EXPECT_EQ(u8(balloon().text), u8(deletion_test::failed_text));
            EXPECT_TRUE(deletion_test::boxes_besides_danger().empty());
        }
        EXPECT_EQ(cards_of(member_list()), (std::vector<std::string>{"1", "2", "3", "4"}));
        for (const auto& l : {member_list(), backup_list()}) EXPECT_EQ(sums_of(l, "2").back(), "");
        EXPECT_EQ(ui::panel("外形框_新增会员").visible(), !stalled);

        lock.reset();
        if (stalled) {
            EXPECT_TRUE(test_env::wait_until([] {
                return members_in_db() == std::vector<std::string>{"1", "3", "4"};
            }));
        } else {
            ASSERT_TRUE(test_env::start_server());
            EXPECT_EQ(members_in_db(), (std::vector<std::string>{"1", "2", "3", "4"}));
        }
        proxy.reset();
        test_env::point_db_at_test_db();
        db::reset_shared_connection();
        ui::panel("外形框_新增会员").set_visible(false);
        ui::testing::clear();
    }
}

}  // namespace
