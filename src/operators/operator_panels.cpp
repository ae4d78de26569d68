#include "operators/operator_panels.h"

#include "db/column_widths.h"
#include "db/shared_connection.h"
#include "operators/add_operator.h"
#include "operators/change_password.h"
#include "operators/password_reentry.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

namespace {

struct panel_opening {
    const char* button;
    const char* panel;
    const char* prompt;
    const char* title;
    const char* first_box;
    void (*fit_boxes)();  // to the columns their texts are written into as they are, or nullptr
};

// The operator's name goes into every record the operator writes. Passwords
// are stored as hashes of a fixed length, whatever their own.
void fit_operator_boxes()
{
    MYSQL* connection = db::ensure_shared_connection();
    ui::set_max_lengths({
        {"编辑框_新增管理员_姓名",
         db::narrowest_width(connection,
                             {{"bosslist", "boss_name"}, {"paylist", "boss_name"}, {"costlist", "boss_name"}})},
        {"编辑框_新增管理员_手机号", db::column_width(connection, {"bosslist", "boss_tel"})},
    });
}

const panel_opening password_panel = {
    "按钮_系统设置_修改密码", "外形框_修改密码",   "修改密码需要二次确认原密码，请输入",
    "原密码二次确认",         "编辑框_输入新密码", nullptr};
const panel_opening add_operator_panel = {"按钮_系统设置_新增管理员",
                                          "外形框_系统设置_新增管理员",
                                          "新增管理员需要二次确认密码，请输入",
                                          "密码二次确认",
                                          "编辑框_新增管理员_姓名",
                                          fit_operator_boxes};

void open_panel(const panel_opening& o)
{
    // At most one panel of the settings panel shows; a refused re-entry leaves none.
    ui::panel("外形框_修改密码").set_visible(false);
    ui::panel("外形框_系统设置_新增管理员").set_visible(false);
    ui::panel("外形框_修改消费项目").set_visible(false);
    ui::process_events();

    if (!confirm_login_password(o.prompt, o.title)) return;

    if (o.fit_boxes) o.fit_boxes();
    ui::control button = ui::button(o.button);
    ui::control panel = ui::panel(o.panel);
    panel.move(button.left(), button.top() + button.height() + 5);
    panel.set_visible(true);
    ui::edit(o.first_box).focus();
}

}  // namespace

void open_password_panel() { open_panel(password_panel); }

void open_add_operator_panel() { open_panel(add_operator_panel); }

void bind_operator_panels()
{
    ui::button("按钮_系统设置_修改密码").on_clicked(open_password_panel);
    ui::button("按钮_系统设置_新增管理员").on_clicked(open_add_operator_panel);

    ui::button("按钮_修改密码确认").on_clicked(change_password);
    ui::edit("编辑框_输入新密码").on_key_pressed([](int key) {
        if (key == ui::key_enter) ui::edit("编辑框_新密码确认").focus();
    });
    ui::edit("编辑框_新密码确认").on_key_pressed([](int key) {
        if (key == ui::key_enter) change_password();
    });

    ui::button("按钮_系统设置_新增管理员_确认").on_clicked(add_operator);
}

}  // namespace operators
