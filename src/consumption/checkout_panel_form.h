#pragma once
// The checkout panel, the pop-up beside the member list on page 0.
#include <span>

#include "ui/form.h"

namespace consumption {

std::span<const ui::control_decl> checkout_panel_form();

}  // namespace consumption
