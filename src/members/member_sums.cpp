#include "members/member_sums.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/whole_value.h"
#include "db/connection.h"
#include "db/private_connection.h"
#include "db/statement.h"
#include "members/member_list.h"
#include "ui/platform.h"

namespace members {

namespace {

using row = member_list_row;

// Raised by every task start; a task whose number is no longer the latest stops.
std::atomic<std::uint64_t> latest_task{0};

std::atomic<int> running_tasks{0};

// Raised by every recomputation of a selected row. The window thread notes, per
// card number, the count at which the row was recomputed; a task drops figures
// it computed before that.
std::atomic<std::uint64_t> recomputations{0};
std::unordered_map<std::string, std::uint64_t>& recomputed_at()
{
    static std::unordered_map<std::string, std::uint64_t> cards;  // window thread only
    return cards;
}

std::function<void(const std::string&)>& selected_sums_hook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<void(const std::string&, const std::string&)>& member_sums_hook()
{
    static std::function<void(const std::string&, const std::string&)> hook;
    return hook;
}

std::function<void(const char*, int)>& task_probe()
{
    static std::function<void(const char*, int)> probe;
    return probe;
}

// Rows written per hand-over: the window stays responsive and 10,000 members
// cost some 150 hand-overs a pass, not one per row or cell.
constexpr int rows_per_hand_over = 64;

// The whole value of a text column as common::whole_value takes it: leading
// blanks, a sign and digits; whatever follows is cut off, and a text that does
// not begin so counts 0. (The server's own text-to-number conversion would add
// "0.5" + "0.5" as 1 and read "1e3" as 1000.) Exact decimals, not 64-bit
// integers, which the server wraps; the reader saturates the sum.
std::string whole_value_of(std::string_view column)
{
    const std::string c(column);
    return "CAST(REGEXP_SUBSTR(REGEXP_SUBSTR(" + c + ", '^[ \\t\\r\\n]*[-+]?[0-9]+'), '[-+]?[0-9]+') AS DECIMAL(65,0))";
}

// The figures of one table, of one member or of every member. The grouped
// statement alone selects `user_id`: a server with ONLY_FULL_GROUP_BY refuses
// a plain column beside aggregates without a GROUP BY.
enum class members_of { one, all };

constexpr const char* one_member = " AND `user_id` = ?";
constexpr const char* by_member = " GROUP BY `user_id`";

std::string sums_sql(members_of which, const std::string& aggregates, const char* table, const char* deleted)
{
    const bool all = which == members_of::all;
    return std::string("SELECT ") + (all ? "`user_id`, " : "") + aggregates + " FROM `nuanzutang`.`" + table +
           "` WHERE `" + deleted + "` <> 1" + (all ? by_member : one_member);
}

std::string pay_sums_sql(members_of which)
{
    return sums_sql(which,
                    "COUNT(`pay_money`) AS `pay_count`, SUM(" + whole_value_of("`pay_money`") +
                        ") AS `pay_money_sum`, SUM(" + whole_value_of("`pay_total`") + ") AS `pay_total_sum`",
                    "paylist", "pay_del");
}

std::string cost_sums_sql(members_of which)
{
    return sums_sql(
        which, "COUNT(`cost_money`) AS `cost_count`, SUM(" + whole_value_of("`cost_money`") + ") AS `cost_money_sum`",
        "costlist", "cost_del");
}

pay_sums read_pay_sums(const db::record_set& set)
{
    return {set.number("pay_count"), set.number("pay_money_sum"), set.number("pay_total_sum")};
}

cost_sums read_cost_sums(const db::record_set& set) { return {set.number("cost_count"), set.number("cost_money_sum")}; }

// A figure as a cell shows it: empty for 0.
std::string figure(std::int64_t value) { return value == 0 ? std::string() : std::to_string(value); }

// The recharge total minus the consumption sum, clamped instead of wrapping.
std::int64_t balance_of(std::int64_t total, std::int64_t spent) { return common::subtract_whole(total, spent); }

bool superseded(const sums_task& task) { return latest_task.load() != task.generation; }

bool recomputed_since(const std::string& card, std::uint64_t computed_at)
{
    const auto& cards = recomputed_at();
    const auto it = cards.find(card);
    return it != cards.end() && it->second > computed_at;
}

// The figures of every member from one grouped statement, by card number.
template <class sums, class reader>
std::optional<std::unordered_map<std::int64_t, sums>> query_all(MYSQL* connection, const std::string& sql, reader read)
{
    std::optional<db::record_set> set = db::query(connection, sql);
    if (!set) return std::nullopt;
    std::unordered_map<std::int64_t, sums> all;
    all.reserve(set->row_count());
    for (std::uint64_t i = 0; i < set->row_count(); ++i) {
        set->seek(i);
        all.emplace(set->number("user_id"), read(*set));
    }
    return all;
}

// One pass over the rows of the member list: computes every member's figures
// with `query` on a private connection, then hands them over run by run, and
// `write` puts one row's into its cells (on the window thread), unless the row
// was recomputed after `computed_at`. The figures it wrote; nothing when the
// pass could not compute them or was cut short.
template <class sums>
std::optional<std::unordered_map<std::int64_t, sums>>
run_pass(const sums_task& task, const char* pass, std::uint64_t computed_at,
         const std::function<std::optional<std::unordered_map<std::int64_t, sums>>(MYSQL*)>& query,
         const std::function<void(ui::list_view&, int, std::int64_t, const sums&)>& write)
{
    int n = 0;
    if (superseded(task) || !ui::on_window_thread([&] { n = member_list().row_count(); }) || n == 0)
        return std::nullopt;
    std::optional<std::unordered_map<std::int64_t, sums>> all;
    {
        db::private_connection connection;
        if (!connection.get()) return std::nullopt;
        all = query(connection.get());
    }
    if (!all) return std::nullopt;
    const sums none{};
    for (int first = 0; first < n; first += rows_per_hand_over) {
        if (task_probe()) task_probe()(pass, first);
        if (superseded(task)) return std::nullopt;
        const int end = std::min(n, first + rows_per_hand_over);
        const bool there = ui::on_window_thread([&] {
            ui::list_view list = member_list();
            const int rows = std::min(end, list.row_count());
            for (int r = first; r < rows; ++r) {
                // The check and the write in one go: no search falls between them.
                const std::string card = list.cell(r, row::card);
                const std::int64_t id = common::whole_value(card);
                if (id == 0 || recomputed_since(card, computed_at)) continue;
                const auto it = all->find(id);
                write(list, r, id, it == all->end() ? none : it->second);
            }
        });
        if (!there) return std::nullopt;
    }
    return all;
}

void write_pay_sums(ui::list_view& list, int r, std::int64_t, const pay_sums& s)
{
    list.set_cells(r, row::pay_count, {figure(s.pay_count), figure(s.pay_money_sum), figure(s.pay_total_sum)});
}

// The recharge figures of the pay pass again with the consumption and the
// balance: a search between the passes rebuilds the rows from the backup
// list, whose recharge cells are still empty, and a balance read back from
// them would leave out every recharge.
void write_cost_sums(ui::list_view& list, int r, const pay_sums& pay, const cost_sums& s)
{
    list.set_cells(r, row::pay_count,
                   {figure(pay.pay_count), figure(pay.pay_money_sum), figure(pay.pay_total_sum), figure(s.cost_count),
                    figure(s.cost_money_sum), std::to_string(balance_of(pay.pay_total_sum, s.cost_money_sum))});
}

}  // namespace

std::optional<pay_sums> query_pay_sums(const std::string& card, MYSQL* connection)
{
    std::optional<db::record_set> set = db::query(connection, pay_sums_sql(members_of::one), {card});
    if (!set) return std::nullopt;
    return read_pay_sums(*set);
}

std::optional<cost_sums> query_cost_sums(const std::string& card, MYSQL* connection)
{
    std::optional<db::record_set> set = db::query(connection, cost_sums_sql(members_of::one), {card});
    if (!set) return std::nullopt;
    return read_cost_sums(*set);
}

std::optional<pay_figures> fill_pay_sums(const sums_task& task)
{
    const std::uint64_t computed_at = recomputations.load();
    std::optional<std::unordered_map<std::int64_t, pay_sums>> by_card = run_pass<pay_sums>(
        task, "pay", computed_at,
        [](MYSQL* c) { return query_all<pay_sums>(c, pay_sums_sql(members_of::all), read_pay_sums); }, write_pay_sums);
    if (!by_card) return std::nullopt;
    return pay_figures{std::move(*by_card), computed_at};
}

void fill_cost_sums(const sums_task& task, const pay_figures& pay)
{
    const pay_sums none{};
    // The rows carry the pay pass's figures too, so a row recomputed since then keeps its own.
    run_pass<cost_sums>(
        task, "cost", pay.computed_at,
        [](MYSQL* c) { return query_all<cost_sums>(c, cost_sums_sql(members_of::all), read_cost_sums); },
        [&](ui::list_view& list, int r, std::int64_t id, const cost_sums& s) {
            const auto it = pay.by_card.find(id);
            write_cost_sums(list, r, it == pay.by_card.end() ? none : it->second, s);
        });
}

void copy_sums_to_backup_list(copy_rows which)
{
    ui::list_view shown = member_list();
    ui::list_view backup = backup_list();
    const auto copy_row = [&](int r, int b) {
        std::vector<std::string> sums;
        for (int c = row::pay_count; c <= row::balance; ++c) sums.push_back(shown.cell(r, c));
        backup.set_cells(b, row::pay_count, sums);
    };
    if (which == copy_rows::selected) {
        const int r = shown.current_row();
        if (r < 0) return;
        const int b = backup.find_row(0, row::card, shown.cell(r, row::card));
        if (b >= 0) copy_row(r, b);
        return;
    }
    // The first backup row of each card number, found in one sweep.
    std::unordered_map<std::string, int> first_of;
    const int backup_rows = backup.row_count();
    first_of.reserve(static_cast<std::size_t>(backup_rows));
    for (int b = 0; b < backup_rows; ++b) first_of.emplace(backup.cell(b, row::card), b);
    const int rows = shown.row_count();
    for (int r = 0; r < rows; ++r) {
        const auto it = first_of.find(shown.cell(r, row::card));
        if (it != first_of.end()) copy_row(r, it->second);
    }
}

void refresh_member_sums(const sums_task& task)
{
    if (const std::optional<pay_figures> pay = fill_pay_sums(task)) fill_cost_sums(task, *pay);
    if (task_probe()) task_probe()("copy", 0);
    if (!superseded(task)) ui::on_window_thread([] { copy_sums_to_backup_list(copy_rows::all); });
}

void member_sums_thread(const sums_task& task) { refresh_member_sums(task); }

void start_member_sums_task()
{
    const sums_task task{++latest_task};
    ++running_tasks;
    ui::start_thread([task] {
        {
            const db::client_thread client;
            member_sums_thread(task);
        }
        --running_tasks;
    });
}

namespace {

// Cells pay_count..balance of one member from a private connection of their
// own; nothing when it or a statement fails, since figures that failed to come
// are not made up.
std::optional<std::vector<std::string>> member_figures(const std::string& card)
{
    std::optional<pay_sums> pay;
    std::optional<cost_sums> cost;
    {
        db::private_connection connection;
        if (!connection.get()) return std::nullopt;
        pay = query_pay_sums(card, connection.get());
        cost = query_cost_sums(card, connection.get());
    }
    if (!pay || !cost) return std::nullopt;
    return std::vector<std::string>{
        figure(pay->pay_count),       figure(pay->pay_money_sum),
        figure(pay->pay_total_sum),   figure(cost->cost_count),
        figure(cost->cost_money_sum), std::to_string(balance_of(pay->pay_total_sum, cost->cost_money_sum))};
}

// The figures of `card` after a write could not be recomputed: the old ones no
// longer hold, so every row of the member in both lists shows none (empty
// cells, an empty balance), and no sums task computed before may bring the
// old ones back.
void forget_member_figures(const std::string& card)
{
    const std::vector<std::string> none(row::balance - row::pay_count + 1);
    for (ui::list_view list : {member_list(), backup_list()})
        for (int r = list.find_row(0, row::card, card); r >= 0; r = list.find_row(r + 1, row::card, card))
            list.set_cells(r, row::pay_count, none);
    recomputed_at()[card] = ++recomputations;
}

}  // namespace

void refresh_selected_member_sums()
{
    ui::list_view list = member_list();
    const int r = list.current_row();
    if (r < 0) return;
    const std::string card = list.cell(r, row::card);
    if (common::whole_value(card) == 0) return;

    const std::optional<std::vector<std::string>> cells = member_figures(card);
    if (!cells) {
        forget_member_figures(card);
        // An open checkout panel takes the empty balance, so it refuses every pick.
        if (selected_sums_hook()) selected_sums_hook()("");
        return;
    }
    list.set_cells(r, row::pay_count, *cells);
    recomputed_at()[card] = ++recomputations;
    if (selected_sums_hook()) selected_sums_hook()(cells->back());
}

std::optional<std::string> refresh_member_sums_of(const std::string& card)
{
    if (common::whole_value(card) == 0) return std::nullopt;
    const std::optional<std::vector<std::string>> cells = member_figures(card);
    if (!cells) {
        forget_member_figures(card);
        if (member_sums_hook()) member_sums_hook()(card, "");
        return std::nullopt;
    }
    ui::list_view shown = member_list();
    for (int r = shown.find_row(0, row::card, card); r >= 0; r = shown.find_row(r + 1, row::card, card))
        shown.set_cells(r, row::pay_count, *cells);
    // Also when a search hides the member: the next search shows it from the backup list.
    ui::list_view backup = backup_list();
    const int b = backup.find_row(0, row::card, card);
    if (b >= 0) backup.set_cells(b, row::pay_count, *cells);
    recomputed_at()[card] = ++recomputations;
    if (member_sums_hook()) member_sums_hook()(card, cells->back());
    return cells->back();
}

void refresh_member_after_write(const std::string& card)
{
    const ui::list_view list = member_list();
    const int r = list.current_row();
    if (r >= 0 && list.cell(r, row::card) == card) {
        refresh_selected_member_sums();
        copy_sums_to_backup_list(copy_rows::selected);
    } else {
        refresh_member_sums_of(card);
    }
}

void withdraw_member_figures(const std::string& card)
{
    if (common::whole_value(card) == 0) return;
    forget_member_figures(card);
    const ui::list_view list = member_list();
    const int r = list.current_row();
    if (r >= 0 && list.cell(r, row::card) == card) {
        if (selected_sums_hook()) selected_sums_hook()("");
    } else if (member_sums_hook()) {
        member_sums_hook()(card, "");
    }
}

void set_selected_sums_hook(std::function<void(const std::string& balance)> hook)
{
    selected_sums_hook() = std::move(hook);
}

void set_member_sums_hook(std::function<void(const std::string& card, const std::string& balance)> hook)
{
    member_sums_hook() = std::move(hook);
}

namespace testing {
void set_sums_task_probe(std::function<void(const char* pass, int first_row)> probe)
{
    task_probe() = std::move(probe);
}

int running_sums_tasks() { return running_tasks.load(); }

std::string pay_sums_statement() { return pay_sums_sql(members_of::all); }

std::string cost_sums_statement() { return cost_sums_sql(members_of::all); }
}  // namespace testing

}  // namespace members
