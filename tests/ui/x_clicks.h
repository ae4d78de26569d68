#pragma once
// Real input for an X server: Xlib's names (None, Bool, ...) clash with Qt's,
// so they stay in their own source file.
#include <string>

namespace x_input {

// A left click at a screen point of the display, sent through the XTest
// extension: the X server moves the pointer there and hands the button to
// whichever window takes input at that point. False when it could not be sent.
bool click_at(const std::string& display, int x, int y);

}  // namespace x_input
