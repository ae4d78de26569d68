#include "consumption/xm_catalogue.h"

#include <vector>

#include "common/whole_value.h"
#include "db/column_widths.h"
#include "db/connection.h"
#include "db/settled_insert.h"
#include "db/shared_connection.h"
#include "db/statement.h"
#include "operators/password_reentry.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace consumption {

namespace {

const char* const add_unknown_text =
    "新增项目结果未知：新增这个消费项目时与数据库的连接中断，无法确认是否已经新增。\r\n\r\n"
    "项目名称和金额已清空。请点“重新载入”核对项目列表，确认没有新增后再重新新增。";
const char* const delete_unknown_text =
    "删除项目结果未知：删除这个消费项目时与数据库的连接中断，无法确认是否已经删除。\r\n\r\n"
    "请点“重新载入”核对项目列表，如果这个项目仍在列表中，再重新删除。";

bool password_confirmed() { return operators::confirm_login_password("需要二次确认密码，请输入", "密码二次验证"); }

// An open outcome is settled by the new row above the highest id: one of that
// name with another price may be ours as the column stores it, or another
// station's, and leaves the outcome unknown.
db::write_outcome insert_item(const std::string& name, const std::string& amount)
{
    return db::insert_settled({"xmlist", "xm_id", {"xm_name", "xm_money", "xm_del"}, {name, amount, "0"}, {"xm_name"}});
}

db::write_outcome mark_item_deleted(const std::string& id)
{
    return db::settled_write(db::shared_connection_for_write(), "UPDATE `xmlist` SET `xm_del` = 1 WHERE `xm_id` = ?",
                             {id}, db::deleted_flag_lookup("xmlist", "xm_id", "xm_del", id));
}

// After a write that was not a plain success the list shows the table as it
// now is; a link that went down with the write leaves nothing to ask in this
// action, and the list stays as it was.
void read_list_again_unless_out_of_reach(bool out_of_reach)
{
    if (!out_of_reach) load_xm_list();
}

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

    const db::write_outcome outcome = insert_item(name, amount);
    // Before anything else asks the server.
    const bool out_of_reach = db::server_out_of_reach();
    if (outcome == db::write_outcome::not_written) {
        ui::show_tip_at_mouse("操作失败，错误代码[561254545]");
        read_list_again_unless_out_of_reach(out_of_reach);
        return;
    }
    // Maybe added: the boxes go as after a success, so that no second press
    // adds the item again unseen.
    name_box.set_text("");
    amount_box.set_text("");
    if (outcome == db::write_outcome::unknown) {
        ui::message_box(add_unknown_text, "错误提示", ui::box_kind::ok_error);
        read_list_again_unless_out_of_reach(out_of_reach);
        return;
    }
    ui::show_tip_at_mouse("新增成功");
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

    const db::write_outcome outcome = mark_item_deleted(id);
    const bool out_of_reach = db::server_out_of_reach();
    if (outcome == db::write_outcome::written) {
        load_xm_list();
        return;
    }
    if (outcome == db::write_outcome::not_written)
        ui::message_box("操作失败", "错误提示[56522145]", ui::box_kind::ok);
    else
        ui::message_box(delete_unknown_text, "错误提示", ui::box_kind::ok_error);
    read_list_again_unless_out_of_reach(out_of_reach);
}

void bind_xm_panel()
{
    ui::button("按钮_系统设置_修改消费项目").on_clicked(open_xm_panel);
    ui::button("按钮_新增项目").on_clicked(add_xm_item);
    ui::button("按钮_删除项目").on_clicked(delete_xm_item);
    ui::button("按钮_项目消费重新载入").on_clicked(load_xm_list);
}

}  // namespace consumption
