#pragma once
// The login-name list: filled from the operators table in the background when
// the window is created, with the remembered name preselected.
#include <QPointer>
#include <QWidget>

namespace operators {

// Starts login_names_thread for the current main window on a thread of its own.
void start_login_names_fill();

// The routine started when `window` is created; runs fill_login_names for it.
void login_names_thread(QPointer<QWidget> window);

// Fills "组合框_登录用户名" of `window` from `bosslist` over a private connection and
// selects the remembered login name (the last equal row), else the first item.
// Every combo-box operation runs on the window thread; once `window` is gone
// (or another main window has taken its place) the operations do nothing.
void fill_login_names(QPointer<QWidget> window);

}  // namespace operators
