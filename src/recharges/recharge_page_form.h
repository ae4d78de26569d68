#pragma once
// Page 1 of the tab control: the recharge records view.
#include <span>

#include "ui/form.h"

namespace recharges {

std::span<const ui::control_decl> recharge_page_form();

}  // namespace recharges
