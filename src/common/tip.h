#pragma once
// The balloon tip "气球提示框1" near the mouse, for short confirmations.
#include <string>

namespace common {

// Shows text 10 pixels above the mouse; an empty text shows the greeting.
void show_tip_at_mouse(const std::string& text);

}  // namespace common
