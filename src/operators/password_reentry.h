#pragma once
// The second look at the login password before a change to the shop's
// settings: a masked input box whose entry must equal, byte for byte, the
// password typed at login (held by the disabled "编辑框_密码").
#include <string>

namespace operators {

enum class reentry { cancelled, wrong, right };

reentry ask_password_again(const std::string& prompt, const std::string& title);

// ask_password_again, with the refusal every guarded action shows: true when
// right; false without a word when cancelled, after the message box
// "密码验证错误，不能修改" when wrong.
bool confirm_login_password(const std::string& prompt, const std::string& title);

}  // namespace operators
