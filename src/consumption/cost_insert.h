#pragma once
// Writing a consumption record: the insert of its row.
#include "consumption/cost_record.h"

namespace consumption {

// Sets cost_del to "0" and inserts the row on the shared connection, which the
// caller has ensured. Returns whether the statement succeeded.
bool insert_cost_record(cost_record& record);

}  // namespace consumption
