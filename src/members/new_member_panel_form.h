#pragma once
// The new-member panel, which is also the recharge panel, with its group "快速充值".
#include <span>

#include "ui/form.h"

namespace members {

std::span<const ui::control_decl> new_member_panel_form();

}  // namespace members
