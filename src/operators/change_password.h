#pragma once
// Changing the own password: the new one replaces the key of the logged-in
// login name, and the program ends so that the next login needs it.
namespace operators {

// From "按钮_修改密码确认" and Enter in "编辑框_新密码确认".
void change_password();

}  // namespace operators
