#pragma once
// The members area of the main window.
#include "ui/area.h"

namespace members {

ui::area members_area();

}  // namespace members
