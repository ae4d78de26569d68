/*
 * Declares the checkout panel 外形框_快速消费 as one static table of control_decl entries, each with its
 * parent, kind and position, returned as a span that consumption_area lists among its forms.
 * checkout_panel.cpp reads and writes these controls by name, so an entry renamed here must be
 * renamed there too. Two hidden controls carry the checkout's state: the card box holds the
 * member's card number, and the pick list holds the accepted picks. The panels 外形框6 and 外形框7 group
 * the count and total, and the notes.
 */
#include "consumption/checkout_panel_form.h"

// clang-format off

namespace consumption {

using ui::kind;

// The array is static, so the returned span stays valid after the call, and every call gives the
// same entries.
std::span<const ui::control_decl> checkout_panel_form()
{
    // The name and balance boxes are disabled, so they show only what open_checkout_panel writes
    // into them. That function also writes the card number over the hidden card box's initial text
    // when it shows a member. The date box shows the time of day as well, because checkout formats
    // both the date and the time of its value into cost_date.
    static const ui::control_decl controls[] = {
        {.name = "透明标签16", .k = kind::transparent_label, .parent = "外形框_快速消费",
         .text = "会员姓名", .left = 12, .top = 25, .width = 48, .height = 40},
        {.name = "编辑框_快速消费_姓名", .k = kind::edit, .parent = "外形框_快速消费",
         .left = 62, .top = 17, .width = 122, .height = 48, .enabled = false},
        // Lies over the name box; shown only for a member without a name.
        {.name = "编辑框_快速消费_手机号", .k = kind::edit, .parent = "外形框_快速消费",
         .left = 69, .top = 24, .width = 107, .height = 36, .multi_line = true},
        {.name = "透明标签13", .k = kind::transparent_label, .parent = "外形框_快速消费",
         .text = "余额", .left = 201, .top = 25, .width = 24, .height = 40},
        {.name = "编辑框_快速消费_现有余额", .k = kind::edit, .parent = "外形框_快速消费",
         .left = 228, .top = 17, .width = 98, .height = 48, .enabled = false},
        // Holds the member's card number for the checkout; never shown.
        {.name = "编辑框_快速消费_卡号", .k = kind::edit, .parent = "外形框_快速消费",
         .text = "手机号：", .left = 224, .top = 69, .width = 80, .height = 24, .visible = false},
        {.name = "透明标签19", .k = kind::transparent_label, .parent = "外形框_快速消费",
         .text = "双击选择消费项目", .left = 16, .top = 69, .width = 128, .height = 30},
        {.name = "外形框9", .k = kind::line, .parent = "外形框_快速消费",
         .left = 144, .top = 82, .width = 195, .height = 1},
        {.name = "列表框_快速消费_消费项目清单", .k = kind::list_box, .parent = "外形框_快速消费",
         .left = 12, .top = 95, .width = 181, .height = 172},
        {.name = "外形框6", .k = kind::panel, .parent = "外形框_快速消费",
         .left = 207, .top = 95, .width = 120, .height = 70},
        {.name = "透明标签17", .k = kind::transparent_label, .parent = "外形框6",
         .text = "消费项目", .left = 9, .top = 1, .width = 56, .height = 20},
        {.name = "编辑框_快速消费_消费项目数", .k = kind::edit, .parent = "外形框6",
         .left = 67, .top = 1, .width = 46, .height = 20},
        {.name = "编辑框_快速消费_消费总金额", .k = kind::edit, .parent = "外形框6",
         .left = 8, .top = 24, .width = 105, .height = 41},
        // The accepted picks; never shown.
        {.name = "列表框_快速消费_结账清单", .k = kind::list_box, .parent = "外形框_快速消费",
         .left = 49, .top = 160, .width = 103, .height = 75, .visible = false},
        {.name = "透明标签14", .k = kind::transparent_label, .parent = "外形框_快速消费",
         .text = "余额", .left = 205, .top = 168, .width = 32, .height = 16},
        {.name = "编辑框_快速消费_消费后余额", .k = kind::edit, .parent = "外形框_快速消费",
         .text = "0", .left = 244, .top = 168, .width = 84, .height = 16},
        {.name = "外形框8", .k = kind::line, .parent = "外形框_快速消费",
         .left = 208, .top = 186, .width = 120, .height = 1},
        {.name = "按钮_快速消费_确定结账", .k = kind::link_label, .parent = "外形框_快速消费",
         .text = "确定结账", .left = 207, .top = 196, .width = 120, .height = 70, .hand_cursor = true},
        // The checkout's time: the date and time of day that the record gets.
        {.name = "日期框_消费管理_自定义时间", .k = kind::date_box, .parent = "外形框_快速消费",
         .left = 12, .top = 267, .width = 181, .height = 28, .show_time = true},
        {.name = "外形框7", .k = kind::panel, .parent = "外形框_快速消费",
         .left = 12, .top = 295, .width = 181, .height = 99},
        {.name = "透明标签18", .k = kind::transparent_label, .parent = "外形框7",
         .text = "备注", .left = 5, .top = 2, .width = 50, .height = 16},
        {.name = "编辑框_快速消费_备注", .k = kind::edit, .parent = "外形框7",
         .left = 0, .top = 20, .width = 181, .height = 79, .multi_line = true},
        {.name = "按钮_快速消费_清空", .k = kind::link_label, .parent = "外形框_快速消费",
         .text = "清空", .left = 208, .top = 295, .width = 120, .height = 47, .hand_cursor = true},
        {.name = "按钮_快速消费_关闭", .k = kind::link_label, .parent = "外形框_快速消费",
         .text = "关闭窗口", .left = 208, .top = 347, .width = 120, .height = 47, .hand_cursor = true},
    };
    // 外形框6 and 外形框7 appear in the table before the controls placed in them. The balance after box
    // starts as "0" until set_balance_after writes the first difference.
    return controls;
}

}  // namespace consumption
// clang-format on
