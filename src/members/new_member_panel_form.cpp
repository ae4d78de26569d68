/*
 * Declares the controls of the panel "外形框_新增会员". The card, name and phone rows come first, then
 * the group "快速充值" with the time, the payment method and the amount and gift boxes, then the hint
 * label, the hidden reload flag and the two links. Positions are relative to each control's
 * parent. For example, the amount box at 41,9 sits inside "外形框5", which is at 8,79 inside the
 * group. The new-member side switches to recharge mode by disabling the card, name and phone boxes
 * and the proposal button. It also fits the name, phone, amount and gift boxes to their database
 * columns.
 */
#include "members/new_member_panel_form.h"

// clang-format off

namespace members {

using ui::kind;

std::span<const ui::control_decl> new_member_panel_form()
{
    // The array is static, so the returned span stays valid after the call, and every call hands
    // out the same twenty controls.
    static const ui::control_decl controls[] = {
        {.name = "透明标签9", .k = kind::transparent_label, .parent = "外形框_新增会员",
         .text = "会员卡号", .left = 32, .top = 23, .width = 72, .height = 23},
        {.name = "编辑框_新增会员_卡号", .k = kind::edit, .parent = "外形框_新增会员",
         .left = 113, .top = 17, .width = 119, .height = 40},
        {.name = "按钮_会员管理_新增会员_获取卡号", .k = kind::picture_button,
         .parent = "外形框_新增会员", .left = 239, .top = 17, .width = 60, .height = 40,
         .hand_cursor = true, .picture = "取号", .accent = 0x2f7fbf},
        {.name = "透明标签7", .k = kind::transparent_label, .parent = "外形框_新增会员",
         .text = "会员姓名", .left = 32, .top = 66, .width = 72, .height = 23},
        {.name = "编辑框_新增会员_姓名", .k = kind::edit, .parent = "外形框_新增会员",
         .left = 113, .top = 60, .width = 184, .height = 40},
        {.name = "透明标签8", .k = kind::transparent_label, .parent = "外形框_新增会员",
         .text = "手机号码", .left = 32, .top = 110, .width = 72, .height = 23},
        {.name = "编辑框_新增会员_手机号", .k = kind::edit, .parent = "外形框_新增会员",
         .left = 113, .top = 103, .width = 184, .height = 40},

        {.name = "分组框_快速充值", .k = kind::group_box, .parent = "外形框_新增会员",
         .text = "快速充值", .left = 32, .top = 150, .width = 288, .height = 154},
        {.name = "透明标签25", .k = kind::transparent_label, .parent = "分组框_快速充值",
         .text = "自定义时间 付款方式", .left = 96, .top = 24, .width = 152, .height = 16},
        // The recharge's time: the date and time of day that the record gets.
        {.name = "日期框_充值管理_自定义时间", .k = kind::date_box, .parent = "分组框_快速充值",
         .left = 8, .top = 41, .width = 170, .height = 28, .show_time = true},
        {.name = "组合框_充值管理_充值方式", .k = kind::combo_box, .parent = "分组框_快速充值",
         .left = 181, .top = 41, .width = 100, .height = 28,
         .items = {"微信", "支付宝", "现金"}},
        {.name = "外形框5", .k = kind::panel, .parent = "分组框_快速充值",
         .left = 8, .top = 79, .width = 272, .height = 62},
        {.name = "透明标签10", .k = kind::transparent_label, .parent = "外形框5",
         .text = "充", .left = 12, .top = 14, .width = 32, .height = 32},
        {.name = "编辑框_新增会员_充值金额", .k = kind::edit, .parent = "外形框5",
         .left = 41, .top = 9, .width = 88, .height = 41},
        {.name = "透明标签11", .k = kind::transparent_label, .parent = "外形框5",
         .text = "送", .left = 141, .top = 14, .width = 32, .height = 32},
        {.name = "编辑框_新增会员_充值赠送", .k = kind::edit, .parent = "外形框5",
         .left = 173, .top = 9, .width = 88, .height = 41},

        {.name = "标签_充值信息提示", .k = kind::transparent_label, .parent = "外形框_新增会员",
         .left = 173, .top = 304, .width = 144, .height = 24},
        // The reload flag: its checked state is read and written, the box is never shown.
        {.name = "选择框_关闭时刷新用户列表", .k = kind::check_box, .parent = "外形框_新增会员",
         .text = "关闭时刷新用户列表", .left = 192, .top = 310, .width = 96, .height = 24,
         .visible = false},
        {.name = "按钮_会员管理_新增会员_确定", .k = kind::link_label, .parent = "外形框_新增会员",
         .text = "确定", .left = 32, .top = 320, .width = 136, .height = 70, .hand_cursor = true},
        {.name = "按钮_会员管理_新增会员_取消", .k = kind::link_label, .parent = "外形框_新增会员",
         .text = "关闭", .left = 200, .top = 340, .width = 120, .height = 50, .hand_cursor = true},
    };
    // The array converts to a span over all of its entries.
    return controls;
}

}  // namespace members
// clang-format on
