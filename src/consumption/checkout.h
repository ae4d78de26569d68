#pragma once
// Recording a checkout: one `costlist` row for the picks of the checkout panel.
#include "consumption/cost_record.h"

namespace consumption {

// Press on the link "确定结账": records the panel's total for its member, then
// refreshes the member's sums and empties the picks.
void checkout();

// Sets cost_del to "0" and inserts the row on the shared connection, which the
// caller has ensured. Returns whether the statement succeeded.
bool insert_cost_record(cost_record& record);

}  // namespace consumption
