#include "operators/login_form.h"

// clang-format off

namespace operators {

using ui::kind;

std::span<const ui::control_decl> login_form()
{
    static const ui::control_decl controls[] = {
        {.name = "透明标签1", .k = kind::transparent_label, .parent = "选择夹1", .page = 3,
         .text = "请输入登录用户名", .left = 24, .top = 194, .width = 152, .height = 23},
        // Filled from the operators table in the background; the operator may also type.
        {.name = "组合框_登录用户名", .k = kind::combo_box, .parent = "选择夹1", .page = 3,
         .left = 25, .top = 218, .width = 184, .height = 40, .editable = true},
        {.name = "透明标签2", .k = kind::transparent_label, .parent = "选择夹1", .page = 3,
         .text = "请输入登录密码", .left = 24, .top = 264, .width = 152, .height = 23},
        {.name = "编辑框_密码", .k = kind::edit, .parent = "选择夹1", .page = 3,
         .left = 25, .top = 286, .width = 184, .height = 40, .masked = true},
        {.name = "按钮_登录系统", .k = kind::button, .parent = "选择夹1", .page = 3,
         .text = "登录系统", .left = 40, .top = 355, .width = 144, .height = 56},
        // Keeps the login name that was looked up; hidden for the whole run.
        {.name = "编辑框_用户名", .k = kind::edit, .parent = "选择夹1", .page = 3,
         .left = 25, .top = 430, .width = 184, .height = 40, .visible = false},
    };
    return controls;
}

}  // namespace operators
// clang-format on
