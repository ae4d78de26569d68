#pragma once
// Writing a consumption record: the insert of its row.
#include "consumption/cost_record.h"
#include "db/settled_insert.h"

namespace consumption {

// Sets cost_del to "0" and inserts the row on the shared connection (ensured
// there). Gives whether the row was written, also when the link
// failed after the statement was sent.
db::write_outcome insert_cost_record(cost_record& record);

}  // namespace consumption
