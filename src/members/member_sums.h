#pragma once
// Columns pay_count..balance of the member list: each member's recharge and
// consumption figures and card balance, computed by the database. After every
// load a background task fills every row and copies them to the backup list;
// after a recharge, a checkout or a record deletion the selected row alone is
// recomputed on the window thread.
#include <mysql.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace members {

struct pay_sums {
    std::int64_t pay_count = 0, pay_money_sum = 0, pay_total_sum = 0;
};
struct cost_sums {
    std::int64_t cost_count = 0, cost_money_sum = 0;
};

// The member's recharges (pay_del not 1) on the given connection; nothing when
// the statement fails. Amounts count by their whole values.
std::optional<pay_sums> query_pay_sums(const std::string& card, MYSQL* connection);
// The member's consumption records (cost_del not 1), the same way.
std::optional<cost_sums> query_cost_sums(const std::string& card, MYSQL* connection);

// The passes of one sums task, on its own thread. A pass ends early, writing
// nothing more, once a later load has superseded its task or the window is
// gone. fill_pay_sums gives the figures it wrote; fill_cost_sums runs only
// then, since a balance without the recharge total would be made up, and
// writes each row's recharge figures again beside its consumption and balance.
struct sums_task {
    std::uint64_t generation = 0;  // the load it belongs to
};
struct pay_figures {
    std::unordered_map<std::int64_t, pay_sums> by_card;
    std::uint64_t computed_at = 0;  // count of selected-row recomputations before they were computed
};
std::optional<pay_figures> fill_pay_sums(const sums_task& task);
void fill_cost_sums(const sums_task& task, const pay_figures& pay);

enum class copy_rows { all, selected };
// Copies the sums of member-list rows to the first backup row with the same card
// number. On the window thread.
void copy_sums_to_backup_list(copy_rows which);

// The task's work: the pay pass, the cost pass, then the copy of all rows.
void refresh_member_sums(const sums_task& task);
// Entry routine of the task started by start_member_sums_task.
void member_sums_thread(const sums_task& task);
// What every caller of load_member_list runs right after the load; supersedes
// any task still running.
void start_member_sums_task();

// Both recomputations run after a write. When the connection or a statement
// fails, the member's old figures no longer hold: its figure cells in both
// lists are emptied (its balance too, an empty balance offering nothing) until
// a later computation fills them, and the hook is called with the balance "".

// Recomputes the selected row of the member list on the window thread. Nothing
// changes when no row is selected or its card number is 0.
void refresh_selected_member_sums();

// Recomputes the rows of the member list whose card number is `card`, and the
// first row of the backup list with it, on the window thread: after a record of
// a member who need not be the selected one was deleted. Nothing changes when
// the card number is 0. Gives the new balance when it recomputed.
std::optional<std::string> refresh_member_sums_of(const std::string& card);

// After a recharge or a checkout of `card`: the selected row and its backup row
// when they hold the member, otherwise every row of the member (refresh_member_sums_of),
// so a search that hides the member does not keep its old figures.
void refresh_member_after_write(const std::string& card);

// In place of refresh_member_after_write when the write's link went down: no
// computation is tried, the member's figures are withdrawn as after a failed
// one (emptied in both lists, the hook told the balance ""), so no money that
// may be gone stays on offer and the window answers at once.
void withdraw_member_figures(const std::string& card);

// Called at the end of every refresh_selected_member_sums that recomputed a row
// or failed to, with the new balance or ""; the checkout registers what an
// open checkout panel does.
void set_selected_sums_hook(std::function<void(const std::string& balance)> hook);

// Called at the end of every refresh_member_sums_of that recomputed a member or
// failed to, with its card number and the new balance or "": an open checkout
// panel of that member takes it also when no row of the member is current
// (after a search, say).
void set_member_sums_hook(std::function<void(const std::string& card, const std::string& balance)> hook);

namespace testing {
// Runs on the task's thread before each hand-over of results ("pay", "cost" or
// "copy", and the first row of the run), so a test can act between them.
void set_sums_task_probe(std::function<void(const char* pass, int first_row)> probe);
// Sums tasks started and not yet ended.
int running_sums_tasks();
// The task's grouped statements, for the benchmark's baseline.
std::string pay_sums_statement();
std::string cost_sums_statement();
}  // namespace testing

}  // namespace members
