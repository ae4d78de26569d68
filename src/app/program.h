#pragma once

namespace app {

// Creates the main window, runs the message loop and returns its exit code (0).
int program_start(int argc, char** argv);

// The part of program_start inside the application object: creates and shows
// the main window, runs the message loop until it ends, then lets the
// background tasks reach their next hand-over and stop. Returns the loop's code.
int run_main_window();

}  // namespace app
