#pragma once
// The operators area of the main window.
#include "ui/area.h"

namespace operators {

ui::area operators_area();

}  // namespace operators
