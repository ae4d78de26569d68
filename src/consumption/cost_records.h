#pragma once
// The consumption records view, page 2 of "选择夹1": the twin of the recharge
// records view, with one sum and the items of a checkout in a balloon.
#include <cstdint>
#include <string>

#include "consumption/cost_record.h"
#include "recharges/records_view.h"

namespace consumption {

// The view's names, table and caption.
const recharges::records_view& cost_records_view();

void show_all_costs();
void show_current_member_costs();
// card "" lists every member; the bounds count only with date_filter.
void load_cost_list(const std::string& card, bool date_filter, const std::string& start_bound,
                    const std::string& end_bound);
// Reads the 1-based row of the shared record set into record.
void read_cost_row(std::uint64_t row, cost_record& record);
// Runs the last query again ("所有用户" or "当前用户"); nothing before the first.
void requery_cost_list();

// Column 7 of a record: the number of items (or the one item), a run of 20
// blanks and the notes that list the items.
std::string cost_item_summary(const cost_record& record);
// The same written into `into`, whose room is reused (a load writes one per row).
void cost_item_summary(const cost_record& record, std::string& into);
// The current row's summary in the balloon, each run of 20 blanks a rule.
void show_cost_row_tip();

}  // namespace consumption
