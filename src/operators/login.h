#pragma once
// The login on page 3: the attempt, the lookup of the login name and the key
// handling of the two login boxes.
namespace operators {

// The attempt, from "按钮_登录系统" or Enter in "编辑框_密码".
void login();

// Looks up the login name of "编辑框_用户名" on the shared connection, takes the
// row's identity texts, and says whether the stored password matches the
// typed one.
bool check_operator_login();

// Binds the login controls' events; called once when the window is built.
void bind_login_controls();

}  // namespace operators
