#pragma once
// The pop-up menu of the recharge records list.
#include <span>

#include "ui/form.h"

namespace recharges {

std::span<const ui::menu_decl> pay_menu_form();

}  // namespace recharges
