#include "consumption/member_row_change.h"

#include "consumption/checkout_panel.h"
#include "recharges/recharge_panel.h"
#include "ui/controls.h"

namespace consumption {

namespace {

// Recharge step: an open "外形框_新增会员", in either mode, becomes the
// recharge panel of the newly selected member.
void recharge_panel_follows_row()
{
    if (ui::panel("外形框_新增会员").visible()) recharges::open_recharge_panel();
}

}  // namespace

void member_row_changed()
{
    // Opening the checkout panel hides the new-member panel, so at most one of
    // the two steps acts.
    checkout_panel_follows_row();
    recharge_panel_follows_row();
}

}  // namespace consumption
