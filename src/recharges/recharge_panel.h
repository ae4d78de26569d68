#pragma once
// The panel "外形框_新增会员" as the recharge panel (its name box disabled),
// the hint and the remembered method of its group "快速充值" in both modes, the
// dispatch of its link "确定" over both modes, and recording recharges.
#include "recharges/pay_insert.h"

namespace recharges {

// Handler of "按钮_充值", and of a change of the member list's current row while
// the panel is shown: the recharge panel of the selected member.
void open_recharge_panel();

// On every text change of the amount and of the gift: their whole sum.
void update_recharge_hint();

// Handler of a method chosen from the list: it becomes the default method.
void remember_recharge_method();

// Handler of the link "确定": new member with or without a first recharge, or
// a recharge of the member shown.
void confirm_new_member_panel();

// Creates a member from the panel and records its first recharge; refusals
// and failures show in message boxes.
void create_member_with_recharge();

// Records a recharge of the member the panel shows and refreshes the selected
// member's sums.
void recharge_existing_member();

// The recharge as the panel holds it, by the operator logged in.
pay_record panel_pay_record();

// Binds the handlers of the panel's recharge side.
void bind_recharge_panel();

}  // namespace recharges
