#pragma once
// The two panels of the settings panel that change the own password and add
// an operator: their openers and the binding of their controls.
namespace operators {

// Openers of "外形框_修改密码" and "外形框_系统设置_新增管理员": each hides the three
// panels of the settings panel, asks for the login password again, then shows
// its panel below its button with the focus in its first box.
void open_password_panel();
void open_add_operator_panel();

// Binds the settings panel's two buttons and the controls of both panels.
void bind_operator_panels();

}  // namespace operators
