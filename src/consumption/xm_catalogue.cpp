#include "consumption/xm_catalogue.h"

#include <vector>

#include "common/whole_value.h"
#include "db/column_widths.h"
#include "db/shared_connection.h"
#include "db/statement.h"
#include "operators/password_reentry.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace consumption {

namespace {

bool password_confirmed() { return operators::confirm_login_password("需要二次确认密码，请输入", "密码二次验证"); }

}  // namespace

void read_xm_row(xm_record& record, db::record_set& set, std::uint64_t row)
{
    set.seek(row - 1);
    record.xm_id = set.text("xm_id");
    record.xm_name = set.text("xm_name");
    record.xm_money = set.text("xm_money");
    record.xm_del = set.text("xm_del");
    record.xm_notes = set.text("xm_notes");
}

void open_xm_panel()
{
    ui::panel("外形框_修改密码").set_visible(false);
    ui::panel("外形框_系统设置_新增管理员").set_visible(false);
    ui::control panel = ui::panel("外形框_修改消费项目");
    panel.set_visible(false);
    ui::process_events();
    // A checkout of one item writes its name into the record too.
    MYSQL* connection = db::ensure_shared_connection();
    ui::set_max_lengths({
        {"编辑框_项目名称", db::narrowest_width(connection, {{"xmlist", "xm_name"}, {"costlist", "xm_name"}})},
        {"编辑框_项目金额", db::column_width(connection, {"xmlist", "xm_money"})},
    });
    ui::control button = ui::button("按钮_系统设置_修改消费项目");
    panel.move(button.left(), button.top() + button.height() + 5);
    panel.set_visible(true);
    load_xm_list();
}

void load_xm_list()
{
    ui::list_view list = ui::list("超级列表框_项目设置");
    list.delete_all();
    db::ensure_shared_connection();
    const std::uint64_t n = db::run_shared_select(active_items_statement);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(n);
    xm_record record;
    for (std::uint64_t row = 1; row <= n; ++row) {
        read_xm_row(record, *db::shared_record_set(), row);
        rows.push_back({record.xm_id, record.xm_name, record.xm_money});
    }
    list.append_rows(std::move(rows));
    db::free_shared_record_set();
}

void add_xm_item()
{
    ui::control name_box = ui::edit("编辑框_项目名称");
    ui::control amount_box = ui::edit("编辑框_项目金额");
    const std::string name = name_box.text();
    const std::string amount = amount_box.text();
    if (name.empty() || common::whole_value(amount) == 0) {
        ui::message_box("项目名称和金额不能同时为空", "错误提示", ui::box_kind::ok);
        return;
    }
    // A price beyond whole values would make every checkout of the item a capped figure.
    if (!common::exact_whole_value(amount)) {
        ui::message_box("项目金额超出系统可计算的范围，请重新输入", "错误提示", ui::box_kind::ok);
        return;
    }
    if (!password_confirmed()) return;

    const bool added =
        db::execute(db::ensure_shared_connection(),
                    "INSERT INTO `xmlist` (`xm_name`, `xm_money`, `xm_del`) VALUES (?, ?, ?)", {name, amount, "0"});
    if (!added) {
        ui::show_tip_at_mouse("操作失败，错误代码[561254545]");
        return;
    }
    ui::show_tip_at_mouse("新增成功");
    name_box.set_text("");
    amount_box.set_text("");
    load_xm_list();
}

void delete_xm_item()
{
    ui::list_view list = ui::list("超级列表框_项目设置");
    const int row = list.current_row();
    if (row < 0) return;
    const std::string id = list.cell(row, 0);
    if (id.empty()) return;
    if (!password_confirmed()) return;

    if (!db::execute(db::ensure_shared_connection(), "UPDATE `xmlist` SET `xm_del` = 1 WHERE `xm_id` = ?", {id})) {
        ui::message_box("操作失败", "错误提示[56522145]", ui::box_kind::ok);
        return;
    }
    load_xm_list();
}

void bind_xm_panel()
{
    ui::button("按钮_系统设置_修改消费项目").on_clicked(open_xm_panel);
    ui::button("按钮_新增项目").on_clicked(add_xm_item);
    ui::button("按钮_删除项目").on_clicked(delete_xm_item);
    ui::button("按钮_项目消费重新载入").on_clicked(load_xm_list);
}

}  // namespace consumption
