#pragma once
// The two records views (recharges on page 1, consumption on page 2) are
// twins: their buttons, date filter, date links, query and totals caption are
// written once here and serve both through a table of each view's names. The
// views' own entry points (show_all_pays, show_all_costs, ...) hand their
// table to these routines.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace recharges {

// The date links in their order on the date panel.
enum class date_link { today, yesterday, last_7_days, this_month, last_month, last_30_days };

struct records_view {
    int page = 0;  // of "选择夹1"
    const char* top_button = nullptr;
    const char* all_button = nullptr;
    const char* current_button = nullptr;
    const char* query_type = nullptr;  // hidden box: "所有用户", "当前用户" or empty before the first query
    const char* date_check = nullptr;
    const char* date_panel = nullptr;
    const char* start_box = nullptr;
    const char* end_box = nullptr;
    std::array<const char*, 6> links{};  // in the order of date_link
    const char* caption = nullptr;
    const char* list = nullptr;

    // The statement reads `table`, skips rows whose `deleted_column` is 1,
    // filters by `user_id` and by `time_column`, and puts the highest
    // `id_column` first on request.
    const char* table = nullptr;
    const char* id_column = nullptr;
    const char* deleted_column = nullptr;
    const char* time_column = nullptr;

    // Totals caption: caption_head, the count, then each sum after its text, then "元".
    const char* caption_head = nullptr;
    std::vector<const char*> sum_texts;

    // The view's loader (load_pay_list, load_cost_list), run by the queries.
    void (*load)(const std::string& card, bool date_filter, const std::string& start_bound,
                 const std::string& end_bound) = nullptr;
};

// Reads a 1-based row of the shared record set: the row's list cells and the
// whole value of each summed amount, one per sum text. `cells` still holds the
// previous row's cells (none at the first row): writing the new texts into
// them reuses their room, so a load allocates little per row.
using records_row_reader =
    std::function<void(std::uint64_t row, std::vector<std::string>& cells, std::vector<std::int64_t>& amounts)>;

struct day_bounds {
    std::string start;  // "yyyy-MM-dd 00:00:00" of the start box
    std::string end;    // "yyyy-MM-dd 23:59:59" of the end box
};
day_bounds date_filter_bounds(const records_view& view);

// The view's buttons and re-run (show_all_pays, show_current_member_pays,
// requery_pay_list and their consumption twins).
void show_all_records(const records_view& view);
void show_current_member_records(const records_view& view);
void requery_records(const records_view& view);

// Empties the list, runs the one statement on the shared connection, fills
// the list through one bulk append while totalling, and writes the caption.
// When the statement fails the list stays empty and the caption says that the
// records could not be read.
void load_records(const records_view& view, const std::string& card, bool date_filter, const std::string& start_bound,
                  const std::string& end_bound, const records_row_reader& read_row);

// In place of a query once the records cannot be read (the link went down
// with a deletion): the list is emptied and the caption says so, as after a
// failed read, so no row that may be gone stays listed.
void withdraw_records(const records_view& view);

std::string totals_caption(const records_view& view, std::uint64_t count, const std::vector<std::int64_t>& sums);

// The top button, the two query buttons, the check box, the date boxes and the links.
void bind_records_view(const records_view& view);
// Both date boxes start at today by the clock in use.
void start_records_view(const records_view& view);

}  // namespace recharges
