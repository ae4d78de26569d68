/*
 * Shared logic of a records view: the all-members and current-member queries, the optional day
 * range with its quick links, and loading the table's undeleted rows into the list with totals in
 * the caption. The query type box holds which of the two queries ran last, so requery_records can
 * repeat it when the date check, a date box or a link changes. Each view's load function builds
 * its rows through load_records, which calls a row reader once per row. bind_records_view attaches
 * the handlers, and start_records_view sets the dates without querying.
 */
#include "recharges/records_view.h"

#include <utility>

#include "common/date_time.h"
#include "common/whole_value.h"
#include "db/connection.h"
#include "db/shared_connection.h"
#include "members/member_list.h"
#include "operators/operator_identity.h"
#include "ui/controls.h"

namespace recharges {

namespace {

// Written into the query type box and compared with it by requery_records, so each text serves as
// both label and key.
const char* const all_members = "所有用户";
const char* const current_member = "当前用户";
const char* const read_failed_caption = "记录读取失败，请检查网络及数据库";

// Set while a link writes the date boxes: their date-changed events then
// leave the one query to the link.
bool writing_dates = false;

// The card number of the member selected now, or false when none is. The
// panel is brought up to date first instead of lagging a tick behind the
// member list.
bool current_member_card(std::string& card)
{
    members::mirror_current_member();
    if (!members::has_current_member()) return false;
    card = members::current_member_card();
    return true;
}

// A text that does not parse gives a default date_time instead of failing.
common::date_time month_day(const std::string& text) { return common::parse_date(text).value_or(common::date_time{}); }

// The start and end day of a link, from one reading of the clock so that
// both ends belong to the same day.
std::pair<common::date_time, common::date_time> link_days(date_link link, common::date_time now)
{
    // Both ends are whole days, since date_filter_bounds widens them to 00:00:00 and 23:59:59. If
    // add_days moves by calendar days, now on the 15th makes last_7_days span the 8th to the 15th
    // inclusive.
    switch (link) {
    case date_link::today: return {now, now};
    case date_link::yesterday: return {common::add_days(now, -1), common::add_days(now, -1)};
    case date_link::last_7_days: return {common::add_days(now, -7), now};
    case date_link::this_month:
        return {month_day(common::this_month_first_day(now)), month_day(common::this_month_last_day(now))};
    case date_link::last_month:
        return {month_day(common::last_month_first_day(now)), month_day(common::last_month_last_day(now))};
    case date_link::last_30_days: return {common::add_days(now, -30), now};
    }
    // Only a value outside the enum reaches this line, as a link index beyond the declared cases
    // would be; it then falls back to today.
    return {now, now};
}

void press_date_link(const records_view& view, date_link link)
{
    const auto [start, end] = link_days(link, common::now());
    // Both writes are bracketed so their date-changed events query nothing. The one query below
    // then runs with both bounds set, not once with a stale end.
    writing_dates = true;
    ui::date(view.start_box).set_value(start);
    ui::date(view.end_box).set_value(end);
    writing_dates = false;
    requery_records(view);
}

void show_records_page(const records_view& view)
{
    if (!operators::logged_in()) return;
    ui::tabs("选择夹1").set_current(view.page);
    // Emptied first so the rows of an earlier query never stay on view while no member is
    // selected.
    ui::list(view.list).delete_all();
    std::string card;
    if (current_member_card(card))
        show_current_member_records(view);
    else
        ui::label(view.caption).set_text("");  // no totals of rows that are gone
}

}  // namespace

day_bounds date_filter_bounds(const records_view& view)
{
    // Only the day of each box counts: the start goes from 00:00:00, the end runs to 23:59:59, so
    // one chosen day covers that whole day.
    return {common::format_date_time(ui::date(view.start_box).value(), "yyyy-MM-dd") + " 00:00:00",
            common::format_date_time(ui::date(view.end_box).value(), "yyyy-MM-dd") + " 23:59:59"};
}

void show_all_records(const records_view& view)
{
    // The type is set before loading so that a later requery repeats this query. The caption is
    // cleared so old totals never stand beside new rows.
    ui::edit(view.query_type).set_text(all_members);
    ui::label(view.caption).set_text("");
    const bool date_filter = ui::check(view.date_check).checked();
    // Without the filter the bounds stay empty, and load_records adds no time condition.
    const day_bounds bounds = date_filter ? date_filter_bounds(view) : day_bounds{};
    view.load("", date_filter, bounds.start, bounds.end);
}

void show_current_member_records(const records_view& view)
{
    ui::edit(view.query_type).set_text(current_member);
    ui::label(view.caption).set_text("");
    std::string card;
    // With no member selected, no query runs. The type is still set, so a later requery tries the
    // current member again.
    if (!current_member_card(card)) {
        ui::list(view.list).delete_all();
        return;
    }
    const bool date_filter = ui::check(view.date_check).checked();
    const day_bounds bounds = date_filter ? date_filter_bounds(view) : day_bounds{};
    view.load(card, date_filter, bounds.start, bounds.end);
}

void requery_records(const records_view& view)
{
    const std::string type = ui::edit(view.query_type).text();
    // Any other text, such as the empty box before the first query, runs nothing.
    if (type == all_members)
        show_all_records(view);
    else if (type == current_member)
        show_current_member_records(view);
}

void load_records(const records_view& view, const std::string& card, bool date_filter, const std::string& start_bound,
                  const std::string& end_bound, const records_row_reader& read_row)
{
    ui::list_view list = ui::list(view.list);
    list.delete_all();
    db::ensure_shared_connection();

    // Fixed pieces only; the card and the bounds are bound values. Both day
    // bounds belong to the range.
    const std::string quoted_table = std::string("`") + db::database + "`.`" + view.table + "`";
    // Only rows whose deleted column is 1 are left out, so the "0" written by an insert is listed.
    std::string sql = "SELECT * FROM " + quoted_table + " WHERE `" + view.deleted_column + "` <> 1";
    std::vector<std::string> values;
    // An empty card adds no member condition, listing every member.
    if (!card.empty()) {
        sql += " AND `user_id` = ?";
        values.push_back(card);
    }
    if (date_filter) {
        sql += std::string(" AND `") + view.time_column + "` >= ? AND `" + view.time_column + "` <= ?";
        values.push_back(start_bound);
        values.push_back(end_bound);
    }
    // Without this check, no ORDER BY is added and the order is the server's.
    if (ui::check("选择框_新纪录在最前").checked()) sql += std::string(" ORDER BY `") + view.id_column + "` DESC";
    const std::uint64_t n = db::run_shared_select(sql, values);
    // A missing record set, not the count, marks a failed select. The list is already empty and no
    // totals are shown.
    if (!db::shared_record_set()) {
        // No figures of rows that could not be read: totals of nothing would
        // pass for a result.
        ui::label(view.caption).set_text(read_failed_caption);
        return;
    }

    // One slot per caption sum. The row reader overwrites amounts for each row, and add_whole
    // accumulates them into sums.
    std::vector<std::int64_t> sums(view.sum_texts.size(), 0);
    std::vector<std::int64_t> amounts(view.sum_texts.size(), 0);
    std::vector<ui::packed_row> rows;
    rows.reserve(n);
    std::vector<std::string> cells;  // one for the whole load; each row is packed from it
    // Rows are handed to read_row numbered from 1 to n, the numbering read_pay_row expects.
    for (std::uint64_t i = 1; i <= n; ++i) {
        read_row(i, cells, amounts);
        for (std::size_t k = 0; k < sums.size(); ++k) sums[k] = common::add_whole(sums[k], amounts[k]);
        rows.emplace_back(cells);
    }
    db::free_shared_record_set();
    // All rows go to the list in one call after the record set is freed.
    list.append_rows(std::move(rows));
    ui::label(view.caption).set_text(totals_caption(view, n, sums));
}

void withdraw_records(const records_view& view)
{
    ui::list(view.list).delete_all();
    ui::label(view.caption).set_text(read_failed_caption);
}

std::string totals_caption(const records_view& view, std::uint64_t count, const std::vector<std::int64_t>& sums)
{
    // With 3 rows and sums 100, 20 and 120, the recharge view gives
    // 当前统计：总计充值3次，实际付款100元，赠送20元，合计总额120元.
    std::string text = view.caption_head + std::to_string(count);
    // Stops at the shorter list, so missing sums drop only the trailing parts.
    for (std::size_t k = 0; k < view.sum_texts.size() && k < sums.size(); ++k)
        text += view.sum_texts[k] + std::to_string(sums[k]);
    return text + "元";
}

void bind_records_view(const records_view& view)
{
    // The lambdas capture the view by reference, so every view bound here must outlive its
    // handlers.
    ui::button(view.top_button).on_clicked([&view] { show_records_page(view); });
    ui::button(view.all_button).on_clicked([&view] { show_all_records(view); });
    ui::button(view.current_button).on_clicked([&view] { show_current_member_records(view); });
    ui::check(view.date_check).on_clicked([&view] {
        ui::panel(view.date_panel).set_visible(ui::check(view.date_check).checked());
        requery_records(view);
    });
    for (const char* box : {view.start_box, view.end_box})
        ui::date(box).on_date_changed([&view] {
            // A change typed or picked in either box requeries; writes made by a link or at start
            // do not.
            if (!writing_dates) requery_records(view);
        });
    for (std::size_t i = 0; i < view.links.size(); ++i)
        ui::button(view.links[i]).on_left_button_down([&view, link = static_cast<date_link>(i)] {
            press_date_link(view, link);
        });
}

void start_records_view(const records_view& view)
{
    const common::date_time today = common::now();
    // Both boxes are set without a query; the query type box is still empty at this point, so
    // requery_records would run nothing anyway.
    writing_dates = true;
    ui::date(view.start_box).set_value(today);
    ui::date(view.end_box).set_value(today);
    writing_dates = false;
}

}  // namespace recharges
