#pragma once
// The pop-up menu of the member list.
#include <span>

#include "ui/form.h"

namespace members {

std::span<const ui::menu_decl> member_menu_form();

}  // namespace members
