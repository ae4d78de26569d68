#include "ui/x_clicks.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace x_input {

bool click_at(const std::string& display_name, int x, int y)
{
    Display* display = XOpenDisplay(display_name.c_str());
    if (!display) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    const bool sent = XTestQueryExtension(display, &event, &error, &major, &minor) &&
                      XTestFakeMotionEvent(display, -1, x, y, CurrentTime) &&
                      XTestFakeButtonEvent(display, 1, True, CurrentTime) &&
                      XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}

}  // namespace x_input
