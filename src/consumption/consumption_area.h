#pragma once
// The consumption area of the main window.
#include "ui/area.h"

namespace consumption {

ui::area consumption_area();

}  // namespace consumption
