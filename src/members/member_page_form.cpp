/*
 * Declares the controls of page 0 and the top-right current-member panel as static tables the form
 * reads. The nine columns follow the order of member_list_row, so cell index balance (8) is "卡余额"
 * and card (0) is "卡号". Each child names its parent, and every parent is declared before its
 * children. The current-member panel has no parent or page, so it sits on the window itself rather
 * than on a tab page.
 */
#include "members/member_page_form.h"

// clang-format off

namespace members {

using ui::kind;

// Built once on first call; both the member list and its backup twin take this same layout. The
// widths add up to 860, which fits inside the list's width of 950.
const std::vector<ui::column>& member_list_columns()
{
    static const std::vector<ui::column> columns = {
        {"卡号", 80},     {"姓名", 100},     {"手机号", 120},
        {"充值次数", 80}, {"实付金额", 100}, {"充值总额", 100},
        {"消费次数", 80}, {"消费金额", 100}, {"卡余额", 100},
    };
    return columns;
}

std::span<const ui::control_decl> member_page_form()
{
    // Static, so the span returned below stays valid after the call; the two pop-up panels start
    // hidden until their buttons show them.
    static const ui::control_decl controls[] = {
        {.name = "透明标签", .k = kind::transparent_label, .parent = "选择夹1", .page = 0,
         .text = "请输入手机号查找", .left = 20, .top = 47, .width = 152, .height = 23},
        {.name = "编辑框_会员管理_搜索", .k = kind::edit, .parent = "选择夹1", .page = 0,
         .left = 20, .top = 69, .width = 184, .height = 40},
        {.name = "按钮_会员管理_搜索", .k = kind::picture_button, .parent = "选择夹1", .page = 0,
         .left = 206, .top = 59, .width = 77, .height = 50, .hand_cursor = true,
         .picture = "搜索", .accent = 0x2f7fbf},
        {.name = "按钮_新增会员", .k = kind::picture_button, .parent = "选择夹1", .page = 0,
         .left = 320, .top = 56, .width = 185, .height = 50, .hand_cursor = true,
         .picture = "新增会员", .accent = 0x3a9d5d},
        {.name = "按钮_充值", .k = kind::picture_button, .parent = "选择夹1", .page = 0,
         .left = 509, .top = 56, .width = 114, .height = 50, .hand_cursor = true,
         .picture = "充值", .accent = 0xd9822b},
        {.name = "按钮_消费", .k = kind::picture_button, .parent = "选择夹1", .page = 0,
         .left = 626, .top = 56, .width = 114, .height = 50, .hand_cursor = true,
         .picture = "消费", .accent = 0xc0504d},
        {.name = "超级列表框_会员管理_会员列表", .k = kind::list_view, .parent = "选择夹1",
         .page = 0, .left = 0, .top = 127, .width = 950, .height = 432,
         .columns = member_list_columns()},
        // The two pop-up panels over the list; their own controls follow in
        // their areas' forms.
        {.name = "外形框_新增会员", .k = kind::panel, .parent = "选择夹1", .page = 0,
         .left = 96, .top = 109, .width = 344, .height = 408, .visible = false},
        {.name = "外形框_快速消费", .k = kind::panel, .parent = "选择夹1", .page = 0,
         .left = 528, .top = 112, .width = 344, .height = 408, .visible = false},

        // Current-member panel over the top bar; shown by the timer while a
        // member row is selected, so its placeholders are never seen.
        {.name = "外形框_当前用户", .k = kind::panel,
         .left = 750, .top = 44, .width = 232, .height = 88, .visible = false},
        {.name = "透明标签12", .k = kind::transparent_label, .parent = "外形框_当前用户",
         .text = "当前用户", .left = 12, .top = 10, .width = 72, .height = 16},
        {.name = "编辑框_全局_卡号", .k = kind::edit, .parent = "外形框_当前用户",
         .left = 67, .top = 10, .width = 58, .height = 16},
        {.name = "外形框10", .k = kind::line, .parent = "外形框_当前用户",
         .left = 8, .top = 29, .width = 216, .height = 1},
        {.name = "标签_全局_卡余额提示", .k = kind::transparent_label, .parent = "外形框_当前用户",
         .text = "卡余额", .left = 148, .top = 32, .width = 54, .height = 16},
        {.name = "编辑框_全局_姓名", .k = kind::edit, .parent = "外形框_当前用户",
         .left = 4, .top = 38, .width = 142, .height = 40},
        {.name = "编辑框_全局_余额", .k = kind::edit, .parent = "外形框_当前用户",
         .left = 149, .top = 55, .width = 79, .height = 26},
    };
    // The span covers the whole array; its length is taken from the array, so adding an entry
    // needs no count changed.
    return controls;
}

}  // namespace members
// clang-format on
