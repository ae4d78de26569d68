#pragma once
// The frame of the main window: the four top buttons, the top bar, the tab
// control, the hidden backup member list and the settings panel of page 3.
#include <span>

#include "ui/form.h"

namespace app {

std::span<const ui::control_decl> frame_form();

}  // namespace app
