#pragma once
// Deleting a recharge record from the recharge records view.
namespace recharges {

// Delete key in "超级列表框_会员充值_充值列表" and "删除充值记录" of the menu "充值操作".
void delete_current_pay_record();

// Binds the Delete key, the right-click menu and its item.
void bind_pay_record_deletion();

}  // namespace recharges
