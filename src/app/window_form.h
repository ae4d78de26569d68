#pragma once
// The whole main window's form: every area's controls in build order (parents
// before children), and the window's pop-up menus.
#include <span>
#include <vector>

#include "ui/form.h"

namespace app {

std::vector<std::span<const ui::control_decl>> window_form();
std::vector<std::span<const ui::menu_decl>> window_menus();

}  // namespace app
