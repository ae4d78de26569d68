#pragma once

namespace app {

// Creates the main window, runs the message loop and returns its exit code (0).
int program_start(int argc, char** argv);

}  // namespace app
