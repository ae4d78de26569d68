/*
 * Connects three frame controls, found by name, to handlers. Before login any tab change is pushed
 * back to page 3, the settings button opens the settings panel with its three sub-panels hidden,
 * and the newest-first box saves its state in the settings.
 */
#include "app/frame_events.h"

#include "operators/operator_identity.h"
#include "settings/settings.h"
#include "ui/controls.h"

namespace app {

void on_tab_changed()
{
    if (!operators::logged_in()) ui::tabs("选择夹1").set_current(3);
}

void on_settings_button()
{
    if (!operators::logged_in()) return;
    ui::tabs("选择夹1").set_current(3);
    ui::panel("外形框_系统设置").set_visible(true);
    ui::panel("外形框_修改密码").set_visible(false);
    ui::panel("外形框_系统设置_新增管理员").set_visible(false);
    ui::panel("外形框_修改消费项目").set_visible(false);
}

void on_newest_first_clicked()
{
    settings::write_value("列表显示配置", "新纪录在最前", ui::check("选择框_新纪录在最前").checked() ? "真" : "假");
}

void bind_frame_controls()
{
    ui::tabs("选择夹1").on_tab_changed(on_tab_changed);
    ui::button("按钮_系统设置").on_clicked(on_settings_button);
    ui::check("选择框_新纪录在最前").on_clicked(on_newest_first_clicked);
}

}  // namespace app
