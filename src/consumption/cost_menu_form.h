#pragma once
// The pop-up menu of the consumption records list.
#include <span>

#include "ui/form.h"

namespace consumption {

std::span<const ui::menu_decl> cost_menu_form();

}  // namespace consumption
