#pragma once
// The member page on the real window: members, recharges and consumption rows
// in the test database, a logged-in operator, and waits for the sums task.
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "ui/controls.h"

namespace members_test {

class member_page_test : public app_test::main_window_test {
protected:
    void TearDown() override;

    static void add_member(const std::string& id, const std::string& name, const std::string& tel,
                           const std::string& del = "0");
    static void add_pay(const std::string& id, const std::string& money, const std::string& total,
                        const std::string& del = "0");
    static void add_cost(const std::string& id, const std::string& money, const std::string& del = "0");

    // Opens the window and logs in as an operator made here.
    void open_and_log_in();
    static void click(const char* button);
    // Clicks "按钮_会员管理" and waits for the sums task it starts.
    static void show_members();

    // Waits until no sums task runs any more.
    static ::testing::AssertionResult wait_for_sums();
    // Waits (a tick of "时钟1" and some) until the current-member panel shows
    // these texts, or is hidden.
    static ::testing::AssertionResult panel_shows(const std::string& card, const std::string& name,
                                                  const std::string& balance);
    static ::testing::AssertionResult panel_hidden();

    // Every cell of every row.
    static std::vector<std::vector<std::string>> rows_of(const ui::list_view& list);
    // Cells pay_count..balance of the row holding card in the list.
    static std::vector<std::string> sums_of(const ui::list_view& list, const std::string& card);
};

}  // namespace members_test
