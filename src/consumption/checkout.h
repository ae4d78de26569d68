#pragma once
// Recording a checkout: one `costlist` row for the picks of the checkout panel.
namespace consumption {

// Press on the link "确定结账": records the panel's total for its member, then
// refreshes the member's sums and empties the picks.
void checkout();

}  // namespace consumption
