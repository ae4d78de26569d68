#pragma once
// The recharge records view, page 1 of "选择夹1": recharges of all members or
// of the current member, optionally of a range of days, with their totals.
#include <cstdint>
#include <string>

#include "recharges/pay_record.h"
#include "recharges/records_view.h"

namespace recharges {

// The view's names, table and caption.
const records_view& pay_records_view();

void show_all_pays();
void show_current_member_pays();
// card "" lists every member; the bounds count only with date_filter.
void load_pay_list(const std::string& card, bool date_filter, const std::string& start_bound,
                   const std::string& end_bound);
// Reads the 1-based row of the shared record set into record.
void read_pay_row(std::uint64_t row, pay_record& record);
// Runs the last query again ("所有用户" or "当前用户"); nothing before the first.
void requery_pay_list();

}  // namespace recharges
