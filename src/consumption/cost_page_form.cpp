/*
 * Lays out page 2 of the tab control 选择夹1 as a static control table. It holds the all-records and
 * current-member buttons, a hidden query type box, the date filter check, a panel with start and
 * end dates and quick-range links, a summary caption and the records list view. cost_records_view
 * refers to these controls by name, so an entry renamed here must be renamed there too. Only the
 * top-level entries carry page 2; the controls placed in 外形框_消费管理_指定日期 give just their parent.
 */
#include "consumption/cost_page_form.h"

// clang-format off

namespace consumption {

using ui::kind;

// The static array outlives every call, so the span returned stays valid.
std::span<const ui::control_decl> cost_page_form()
{
    // The list view's nine columns follow the nine cells load_cost_list builds per row: id, card,
    // name, time, item name, item amount, amount charged, the item summary and [boss_id]boss_name.
    // The id column is given 0 as its width, and show_cost_row_tip reads column 7, 备注, for its
    // tip.
    static const ui::control_decl controls[] = {
        {.name = "按钮_消费管理_所有用户", .k = kind::picture_button, .parent = "选择夹1", .page = 2,
         .left = 22, .top = 59, .width = 191, .height = 50, .hand_cursor = true,
         .picture = "所有记录", .accent = 0xc0392b},
        {.name = "按钮_消费管理_当前用户", .k = kind::picture_button, .parent = "选择夹1", .page = 2,
         .left = 216, .top = 59, .width = 191, .height = 50, .hand_cursor = true,
         .picture = "当前用户", .accent = 0x27ae60},
        // Holds the query type ("所有用户" or "当前用户") that every re-run repeats.
        {.name = "编辑框_消费管理_查询类型", .k = kind::edit, .parent = "选择夹1", .page = 2,
         .left = 305, .top = 35, .width = 64, .height = 24, .visible = false},
        {.name = "选择框_消费管理_指定日期", .k = kind::check_box, .parent = "选择夹1", .page = 2,
         .text = "指定日期", .left = 419, .top = 65, .width = 88, .height = 24},
        // Shown exactly while "指定日期" is checked.
        {.name = "外形框_消费管理_指定日期", .k = kind::panel, .parent = "选择夹1", .page = 2,
         .left = 503, .top = 43, .width = 440, .height = 55, .visible = false},
        {.name = "日期框_消费管理_开始日期", .k = kind::date_box, .parent = "外形框_消费管理_指定日期",
         .left = 2, .top = 24, .width = 140, .height = 24},
        {.name = "透明标签20", .k = kind::transparent_label, .parent = "外形框_消费管理_指定日期",
         .text = "—", .left = 138, .top = 24, .width = 24, .height = 24},
        {.name = "日期框_消费管理_结束日期", .k = kind::date_box, .parent = "外形框_消费管理_指定日期",
         .left = 160, .top = 24, .width = 140, .height = 24},
        {.name = "按钮_消费管理_今天", .k = kind::link_label, .parent = "外形框_消费管理_指定日期",
         .text = "今天", .left = 304, .top = 1, .width = 40, .height = 24, .hand_cursor = true},
        {.name = "按钮_消费管理_昨天", .k = kind::link_label, .parent = "外形框_消费管理_指定日期",
         .text = "昨天", .left = 343, .top = 1, .width = 40, .height = 24, .hand_cursor = true},
        {.name = "按钮_消费管理_近7天", .k = kind::link_label, .parent = "外形框_消费管理_指定日期",
         .text = "近7天", .left = 382, .top = 1, .width = 48, .height = 24, .hand_cursor = true},
        {.name = "按钮_消费管理_本月", .k = kind::link_label, .parent = "外形框_消费管理_指定日期",
         .text = "本月", .left = 304, .top = 24, .width = 40, .height = 24, .hand_cursor = true},
        {.name = "按钮_消费管理_上月", .k = kind::link_label, .parent = "外形框_消费管理_指定日期",
         .text = "上月", .left = 343, .top = 24, .width = 40, .height = 24, .hand_cursor = true},
        {.name = "按钮_消费管理_近30天", .k = kind::link_label, .parent = "外形框_消费管理_指定日期",
         .text = "近30天", .left = 382, .top = 24, .width = 48, .height = 24, .hand_cursor = true},
        {.name = "标签_消费管理_汇总信息", .k = kind::label, .parent = "选择夹1", .page = 2,
         .left = 420, .top = 95, .width = 520, .height = 24},
        {.name = "超级列表框_会员消费_消费列表", .k = kind::list_view, .parent = "选择夹1", .page = 2,
         .left = 0, .top = 127, .width = 950, .height = 432,
         .columns = {{"消费ID", 0}, {"会员卡号", 80}, {"姓名", 100}, {"消费时间", 170},
                     {"项目", 100}, {"金额", 60}, {"卡扣款", 100}, {"备注", 160},
                     {"操作员", 100}}},
    };
    return controls;
}

}  // namespace consumption
// clang-format on
