#pragma once
// Deleting a consumption record from the consumption records view.
namespace consumption {

// Delete key in "超级列表框_会员消费_消费列表" and "删除消费记录" of the menu "消费操作".
void delete_current_cost_record();

// Binds the Delete key, the right-click menu and its item.
void bind_cost_record_deletion();

}  // namespace consumption
