/*
 * Helpers for the member page tests: they insert member, recharge and consumption rows with
 * parameterised SQL, log an operator in, click buttons as a user would, and read list cells.
 * Clicks on the member buttons start sums tasks in the background, so every check that follows a
 * click first waits for the running count to drop to zero. The panel checks poll instead, because
 * the panel changes some time after the selection does. Each wait returns an AssertionResult that
 * describes the state it actually found, so a failure explains itself.
 */
#include "members/member_page_fixture.h"

#include <QTest>

#include "members/member_list.h"
#include "members/member_sums.h"
#include "operators/password_hash.h"
#include "support/wait.h"

namespace members_test {

// The probe and hook are cleared before the wait, so a task held inside a probe is let go and can
// end. The base teardown runs last, so the window is only closed once no task can still write to
// it.
void member_page_test::TearDown()
{
    members::testing::set_sums_task_probe(nullptr);
    members::set_selected_sums_hook(nullptr);
    // No task of this test may reach the next one's window.
    EXPECT_TRUE(wait_for_sums());
    app_test::main_window_test::TearDown();
}

void member_page_test::add_member(const std::string& id, const std::string& name, const std::string& tel,
                                  const std::string& del)
{
    // ASSERT_TRUE in a void helper returns only from the helper; a caller that must stop wraps the
    // call in ASSERT_NO_FATAL_FAILURE, as the screenshot tests do.
    ASSERT_TRUE(test_env::sql("INSERT INTO `userlist` (`user_id`, `user_del`, `user_name`, `user_tel`) "
                              "VALUES (?, ?, ?, ?)",
                              {id, del, name, tel}));
}

void member_page_test::add_pay(const std::string& id, const std::string& money, const std::string& total,
                               const std::string& del)
{
    ASSERT_TRUE(
        test_env::sql("INSERT INTO `paylist` (`user_id`, `pay_money`, `pay_total`, `pay_del`) VALUES (?, ?, ?, ?)",
                      {id, money, total, del}));
}

void member_page_test::add_cost(const std::string& id, const std::string& money, const std::string& del)
{
    ASSERT_TRUE(test_env::sql("INSERT INTO `costlist` (`user_id`, `cost_money`, `cost_del`) VALUES (?, ?, ?)",
                              {id, money, del}));
}

void member_page_test::open_and_log_in()
{
    // The stored password is the hash of "pw", while log_in types the plain "pw".
    add_operator("Chief", "老板", operators::hash_password("pw"));
    open_window();
    ASSERT_TRUE(wait_for_login_names(1, 0));
    log_in("Chief", "pw");
}

// A real left mouse click on the button's widget, so the button's own click handler runs.
void member_page_test::click(const char* button) { QTest::mouseClick(ui::button(button).widget(), Qt::LeftButton); }

void member_page_test::show_members()
{
    click("按钮_会员管理");
    EXPECT_TRUE(wait_for_sums());
}

::testing::AssertionResult member_page_test::wait_for_sums()
{
    // Gives the tasks at most 20000 to end; on failure the message reports how many are still
    // running.
    if (test_env::wait_until([] { return members::testing::running_sums_tasks() == 0; }, 20000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << members::testing::running_sums_tasks() << " sums tasks still run";
}

::testing::AssertionResult member_page_test::panel_shows(const std::string& card, const std::string& name,
                                                         const std::string& balance)
{
    // All four must hold at the same moment: the panel is visible and the card, name and balance
    // boxes each match.
    const auto shown = [&] {
        return ui::panel("外形框_当前用户").visible() && ui::edit("编辑框_全局_卡号").text() == card &&
               ui::edit("编辑框_全局_姓名").text() == name && ui::edit("编辑框_全局_余额").text() == balance;
    };
    // The panel follows the selection on a timer tick rather than at once, so this polls for up to
    // 500 instead of reading the boxes once. The failure text shows what the boxes actually hold,
    // with the name passed through u8 so it stays readable.
    if (test_env::wait_until(shown, 500)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the panel is "
                                         << (ui::panel("外形框_当前用户").visible() ? "shown" : "hidden") << " with \""
                                         << ui::edit("编辑框_全局_卡号").text() << "\", \""
                                         << app_test::u8(ui::edit("编辑框_全局_姓名").text()) << "\", \""
                                         << ui::edit("编辑框_全局_余额").text() << "\"";
}

::testing::AssertionResult member_page_test::panel_hidden()
{
    if (test_env::wait_until([] { return !ui::panel("外形框_当前用户").visible(); }, 500))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the current-member panel stays shown";
}

// Copies the whole grid, so comparing two lists checks every cell of every row, sums included.
std::vector<std::vector<std::string>> member_page_test::rows_of(const ui::list_view& list)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < list.row_count(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < list.column_count(); ++c) cells.push_back(list.cell(r, c));
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<std::string> member_page_test::sums_of(const ui::list_view& list, const std::string& card)
{
    // A missing card gives the one-cell vector "no row <card>", so an EXPECT_EQ fails with
    // readable text instead of reading row -1.
    const int r = list.find_row(0, members::member_list_row::card, card);
    if (r < 0) return {"no row " + card};
    std::vector<std::string> cells;
    // The bound is inclusive: pay_count through balance, balance included.
    for (int c = members::member_list_row::pay_count; c <= members::member_list_row::balance; ++c)
        cells.push_back(list.cell(r, c));
    return cells;
}

}  // namespace members_test
