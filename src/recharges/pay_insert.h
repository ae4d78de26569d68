#pragma once
// Writing a recharge: its time text, its total and the insert of its row.
// Amount and gift are kept as typed; only the total is computed, from their
// whole values.
#include <optional>
#include <string>

#include "common/date_time.h"
#include "db/settled_insert.h"
#include "recharges/pay_record.h"

namespace recharges {

// "yyyy-MM-dd HH:mm:ss", the hour from 00 to 23.
std::string pay_time_text(common::date_time value);

// The whole amount plus the whole gift, as a whole decimal number; nothing
// when either or the sum lies beyond whole values (common::exact_whole_sum).
std::optional<std::string> pay_total_text(const std::string& money, const std::string& give);

// Sets pay_del to "0" and inserts the row on the shared connection (ensured
// there). Gives whether the row was written, also when the link
// failed after the statement was sent.
db::write_outcome insert_pay_record(pay_record& record);

}  // namespace recharges
