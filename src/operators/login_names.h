#pragma once
// The login-name list: filled from the operators table in the background when
// the window is created, with the remembered name preselected.

namespace operators {

// Starts login_names_thread as a background task of the current main window.
void start_login_names_fill();

// The routine of that task; runs fill_login_names.
void login_names_thread();

// Fills "组合框_登录用户名" from `bosslist` over a private connection and selects
// the remembered login name (the last equal row), else the first item. Every
// combo-box operation is handed to the window thread; the fill stops once the
// task's window is gone.
void fill_login_names();

}  // namespace operators
