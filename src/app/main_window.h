#pragma once
// The one main window of a run.
#include <memory>

class QWidget;

namespace app {

// Builds the main window from its form, makes it the current main window,
// binds every area's events, starts the timer "时钟1" and runs the
// window-created steps. The window is not shown yet. A new window starts a new
// run: nobody is logged in.
std::unique_ptr<QWidget> create_main_window();

}  // namespace app
