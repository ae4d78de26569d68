#include "app/main_window.h"

#include <QPointer>
#include <QWidget>

#include "app/frame_events.h"
#include "app/window_form.h"
#include "common/thread.h"
#include "operators/login.h"
#include "operators/login_names.h"
#include "operators/operator_identity.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/platform.h"
#include "ui/text.h"

namespace app {

namespace {

// Every 200 ms; the current-member panel follows the member list's selection here.
void clock_tick() {}

void bind_handlers()
{
    bind_frame_controls();
    operators::bind_login_controls();
    // The member, recharge and consumption areas bind their controls here, the
    // top buttons "按钮_会员管理", "按钮_会员充值" and "按钮_会员消费" among them.
}

void window_created(QWidget* window)
{
    ui::set_window_height(700);

    ui::tab_control tabs = ui::tabs("选择夹1");
    tabs.set_current(3);
    tabs.move(tabs.left(), 105);

    // The login name box is hidden for the whole run, yet holds the focus at start.
    ui::edit("编辑框_用户名").focus();

    ui::check("选择框_新纪录在最前")
        .set_checked(settings::read_value("列表显示配置", "新纪录在最前") == "真");

    common::start_thread([w = QPointer<QWidget>(window)] { operators::login_names_thread(w); });

    ui::list("超级列表框_会员管理_会员列表备用").set_visible(false);
}

}  // namespace

std::unique_ptr<QWidget> create_main_window()
{
    operators::reset_operator_identity();

    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(ui::to_qt("暖足堂-洗脚店管理系统"));
    window->move(50, 50);
    window->resize(1000, 887);
    ui::set_main_window(window.get());
    for (std::span<const ui::control_decl> area : window_form())
        ui::build_form(window.get(), area);
    for (std::span<const ui::menu_decl> menus : window_menus())
        ui::build_menus(window.get(), menus);

    ui::start_timer("时钟1", 200, clock_tick);
    bind_handlers();
    // The window exists before its created handler runs, so its frame counts in its height.
    window->winId();
    window_created(window.get());
    return window;
}

}  // namespace app
