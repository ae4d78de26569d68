/*
 * Declares the controls inside the two settings panels as one static table handed out as a span.
 * The password panel holds two masked boxes and a button. The add-operator panel holds the name,
 * login name, password and confirmation boxes and a button. operator_panels.cpp shows and places
 * these panels, binds their buttons and Enter keys, and puts the focus in each panel's first box.
 */
#include "operators/operator_panels_form.h"

// clang-format off

namespace operators {

using ui::kind;

// Unlike the login controls, none carries a page; they belong to the two panels, which open_panel
// moves below their buttons before showing them.
std::span<const ui::control_decl> operator_panels_form()
{
    // Static, so the returned span points at storage that lasts the whole run. Each box sits 22
    // below its label, and each label-box pair sits 64 below the previous one (labels at 8, 72,
    // 136 and 200).
    static const ui::control_decl controls[] = {
        {.name = "透明标签3", .k = kind::transparent_label, .parent = "外形框_修改密码",
         .text = "请输入新密码", .left = 8, .top = 8, .width = 152, .height = 23},
        {.name = "编辑框_输入新密码", .k = kind::edit, .parent = "外形框_修改密码",
         .left = 9, .top = 30, .width = 184, .height = 40, .masked = true},
        {.name = "透明标签4", .k = kind::transparent_label, .parent = "外形框_修改密码",
         .text = "确认新密码", .left = 8, .top = 72, .width = 152, .height = 23},
        {.name = "编辑框_新密码确认", .k = kind::edit, .parent = "外形框_修改密码",
         .left = 9, .top = 94, .width = 184, .height = 40, .masked = true},
        {.name = "按钮_修改密码确认", .k = kind::button, .parent = "外形框_修改密码",
         .text = "确定修改", .left = 16, .top = 160, .width = 176, .height = 56},

        {.name = "透明标签21", .k = kind::transparent_label, .parent = "外形框_系统设置_新增管理员",
         .text = "姓名", .left = 8, .top = 8, .width = 152, .height = 23},
        {.name = "编辑框_新增管理员_姓名", .k = kind::edit, .parent = "外形框_系统设置_新增管理员",
         .left = 9, .top = 30, .width = 184, .height = 40},
        {.name = "透明标签22", .k = kind::transparent_label, .parent = "外形框_系统设置_新增管理员",
         .text = "登录用户名(手机号)", .left = 8, .top = 72, .width = 152, .height = 23},
        {.name = "编辑框_新增管理员_手机号", .k = kind::edit, .parent = "外形框_系统设置_新增管理员",
         .left = 9, .top = 94, .width = 184, .height = 40},
        {.name = "透明标签23", .k = kind::transparent_label, .parent = "外形框_系统设置_新增管理员",
         .text = "管理员密码", .left = 8, .top = 136, .width = 152, .height = 23},
        {.name = "编辑框_新增管理员_密码", .k = kind::edit, .parent = "外形框_系统设置_新增管理员",
         .left = 9, .top = 158, .width = 184, .height = 40, .masked = true},
        {.name = "透明标签24", .k = kind::transparent_label, .parent = "外形框_系统设置_新增管理员",
         .text = "密码确认", .left = 8, .top = 200, .width = 152, .height = 23},
        {.name = "编辑框_新增管理员_密码确认", .k = kind::edit, .parent = "外形框_系统设置_新增管理员",
         .left = 9, .top = 222, .width = 184, .height = 40, .masked = true},
        {.name = "按钮_系统设置_新增管理员_确认", .k = kind::button, .parent = "外形框_系统设置_新增管理员",
         .text = "确定", .left = 16, .top = 288, .width = 176, .height = 56},
    };
    // Only the password boxes are masked. fit_operator_boxes caps the name and login-name boxes at
    // their columns' widths each time the add-operator panel opens.
    return controls;
}

}  // namespace operators
// clang-format on
