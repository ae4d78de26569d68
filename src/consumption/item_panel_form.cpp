/*
 * Declares the controls of the service-item panel as one static table: two labelled edit boxes for
 * an item's name and amount, three buttons in a row beside them and a six-column list view
 * underneath. Each entry sets its control's kind, text, size and pixel position, and all eight
 * have the panel "外形框_修改消费项目" as their parent.
 */
#include "consumption/item_panel_form.h"

// clang-format off

namespace consumption {

using ui::kind;

std::span<const ui::control_decl> item_panel_form()
{
    // Static, so the table is built once and the span returned below stays valid after the call
    // returns.
    static const ui::control_decl controls[] = {
        {.name = "透明标签5", .k = kind::transparent_label, .parent = "外形框_修改消费项目",
         .text = "消费项目名称", .left = 8, .top = 8, .width = 152, .height = 23},
        {.name = "编辑框_项目名称", .k = kind::edit, .parent = "外形框_修改消费项目",
         .left = 9, .top = 32, .width = 184, .height = 40},
        {.name = "透明标签6", .k = kind::transparent_label, .parent = "外形框_修改消费项目",
         .text = "项目金额", .left = 200, .top = 8, .width = 152, .height = 23},
        {.name = "编辑框_项目金额", .k = kind::edit, .parent = "外形框_修改消费项目",
         .left = 200, .top = 32, .width = 96, .height = 40},
        {.name = "按钮_新增项目", .k = kind::button, .parent = "外形框_修改消费项目",
         .text = "新增项目", .left = 304, .top = 32, .width = 72, .height = 40},
        {.name = "按钮_删除项目", .k = kind::button, .parent = "外形框_修改消费项目",
         .text = "删除项目", .left = 380, .top = 32, .width = 72, .height = 40},
        {.name = "按钮_项目消费重新载入", .k = kind::button, .parent = "外形框_修改消费项目",
         .text = "重新载入", .left = 456, .top = 32, .width = 64, .height = 40},
        // The last three columns are part of the form but nothing fills them.
        {.name = "超级列表框_项目设置", .k = kind::list_view, .parent = "外形框_修改消费项目",
         .left = 8, .top = 80, .width = 592, .height = 312,
         .columns = {{"ID", 60}, {"项目名称", 170}, {"项目金额", 80},
                     {"近七日次数", 110}, {"30日计", 70}, {"总计", 50}}},
    };
    // The array converts to a span over all eight entries, in the order they are declared here.
    return controls;
}

}  // namespace consumption
// clang-format on
