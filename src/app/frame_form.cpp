#include "app/frame_form.h"

#include "members/member_page_form.h"

// clang-format off

namespace app {

using ui::kind;

std::span<const ui::control_decl> frame_form()
{
    static const ui::control_decl controls[] = {
        // The tab control comes first so that the top bar paints over its
        // header strip once the window moves it up: the picture buttons are
        // the way between the pages.
        {.name = "选择夹1", .k = kind::tab_control,
         .left = 32, .top = 133, .width = 952, .height = 559,
         .items = {"会员管理", "会员充值", "会员消费", "系统设置"}},

        // Top bar: one picture button per page, then the bar they stand on.
        {.name = "按钮_会员管理", .k = kind::picture_button,
         .left = 31, .top = 40, .width = 100, .height = 100, .hand_cursor = true,
         .picture = "会员管理", .accent = 0x2f7fbf, .glyph = "管"},
        {.name = "按钮_会员充值", .k = kind::picture_button,
         .left = 127, .top = 40, .width = 100, .height = 100, .hand_cursor = true,
         .picture = "会员充值", .accent = 0xd9822b, .glyph = "充"},
        {.name = "按钮_会员消费", .k = kind::picture_button,
         .left = 225, .top = 40, .width = 100, .height = 100, .hand_cursor = true,
         .picture = "会员消费", .accent = 0x3a9d5d, .glyph = "消"},
        {.name = "按钮_系统设置", .k = kind::picture_button,
         .left = 321, .top = 40, .width = 100, .height = 100, .hand_cursor = true,
         .picture = "系统设置", .accent = 0x6b6b8f, .glyph = "设"},
        {.name = "外形框1", .k = kind::panel,
         .left = 421, .top = 52, .width = 571, .height = 88},

        // Twin of the member list that the search narrows from; lies below the
        // window's visible area and is never shown.
        {.name = "超级列表框_会员管理_会员列表备用", .k = kind::list_view,
         .left = 32, .top = 704, .width = 950, .height = 160, .visible = false,
         .multi_select = true, .columns = members::member_list_columns()},

        // Page 3: the shop's picture beside the login area, and the settings panel.
        {.name = "图片框1", .k = kind::picture_box, .parent = "选择夹1", .page = 3,
         .left = 24, .top = 55, .width = 144, .height = 128,
         .picture = "暖足堂", .accent = 0xb5651d},
        {.name = "外形框_系统设置", .k = kind::panel, .parent = "选择夹1", .page = 3,
         .left = 224, .top = 53, .width = 720, .height = 464, .visible = false},
        {.name = "按钮_系统设置_修改消费项目", .k = kind::button, .parent = "外形框_系统设置",
         .text = "修改消费项目", .left = 8, .top = 4, .width = 112, .height = 32},
        {.name = "按钮_系统设置_修改密码", .k = kind::button, .parent = "外形框_系统设置",
         .text = "修改密码", .left = 124, .top = 4, .width = 80, .height = 32},
        {.name = "按钮_系统设置_新增管理员", .k = kind::button, .parent = "外形框_系统设置",
         .text = "新增管理员", .left = 208, .top = 4, .width = 80, .height = 32},
        {.name = "选择框_新纪录在最前", .k = kind::check_box, .parent = "外形框_系统设置",
         .text = "新记录显示在最前", .left = 488, .top = 4, .width = 160, .height = 32},
        // The three sub-panels; their openers move each one just below its button.
        {.name = "外形框_修改密码", .k = kind::panel, .parent = "外形框_系统设置",
         .left = 488, .top = 40, .width = 208, .height = 280, .visible = false},
        {.name = "外形框_系统设置_新增管理员", .k = kind::panel, .parent = "外形框_系统设置",
         .left = 208, .top = 40, .width = 208, .height = 374, .visible = false},
        {.name = "外形框_修改消费项目", .k = kind::panel, .parent = "外形框_系统设置",
         .left = 48, .top = 416, .width = 608, .height = 400, .visible = false},
    };
    return controls;
}

}  // namespace app
// clang-format on
