#pragma once
// The recharges area of the main window.
#include "ui/area.h"

namespace recharges {

ui::area recharges_area();

}  // namespace recharges
