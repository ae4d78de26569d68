#pragma once
// The main window's areas, one per subsystem, in build order (parents before
// children), and the form and menus they add up to.
#include <span>
#include <vector>

#include "ui/area.h"

namespace app {

const std::vector<ui::area>& window_areas();

std::vector<std::span<const ui::control_decl>> window_form();
std::vector<std::span<const ui::menu_decl>> window_menus();

}  // namespace app
