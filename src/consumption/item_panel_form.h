#pragma once
// The service-item panel inside the settings panel.
#include <span>

#include "ui/form.h"

namespace consumption {

std::span<const ui::control_decl> item_panel_form();

}  // namespace consumption
