/*
 * Builds the main window from every area's declared form and menus, then starts the 200 ms clock,
 * binds each area's events and runs the created steps. An area without a tick, bind or created
 * handler is skipped at that stage. The created steps run only after the native window exists, so
 * height settings there include the frame.
 */
#include "app/main_window.h"

#include <QWidget>

#include "app/window_form.h"
#include "operators/operator_identity.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/text.h"

namespace app {

namespace {

void clock_tick()
{
    for (const ui::area& a : window_areas())
        if (a.tick) a.tick();
}

void window_created()
{
    ui::set_window_height(700);

    ui::tab_control tabs = ui::tabs("选择夹1");
    // The tab control opens on index 3 and is moved down to y 105, keeping its left edge.
    tabs.set_current(3);
    tabs.move(tabs.left(), 105);

    // Only the exact stored text "真" checks the box; a missing or different value leaves it
    // unchecked.
    ui::check("选择框_新纪录在最前").set_checked(settings::read_value("列表显示配置", "新纪录在最前") == "真");

    for (const ui::area& a : window_areas())
        if (a.created) a.created();
}

}  // namespace

std::unique_ptr<QWidget> create_main_window()
{
    operators::reset_operator_identity();
    ui::use_shop_look();

    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(ui::to_qt("暖足堂-洗脚店管理系统"));
    window->move(50, 50);
    window->resize(1000, 887);
    ui::set_main_window(window.get());
    for (std::span<const ui::control_decl> form : window_form()) ui::build_form(window.get(), form);
    for (std::span<const ui::menu_decl> menus : window_menus()) ui::build_menus(window.get(), menus);

    ui::start_timer("时钟1", 200, clock_tick);
    for (const ui::area& a : window_areas())
        if (a.bind) a.bind();
    // The window exists before its created handler runs, so its frame counts in its height.
    window->winId();
    window_created();
    return window;
}

}  // namespace app
