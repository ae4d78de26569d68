/*
 * Fills the shown member list and its hidden backup twin from the shared record set, opens page 0
 * and mirrors the selected row into the current-member panel. A load reads only card, name and
 * phone; the figure columns stay empty until the sums task, started right after by
 * show_member_page and reload_member_list, writes them. has_current_member and current_member_card
 * read the panel back, so they reflect the list as of the last mirror_current_member tick.
 */
#include "members/member_list.h"

#include <utility>
#include <vector>

#include "common/whole_value.h"
#include "db/shared_connection.h"
#include "members/member_sums.h"
#include "operators/operator_identity.h"

namespace members {

ui::list_view member_list() { return ui::list("超级列表框_会员管理_会员列表"); }

ui::list_view backup_list() { return ui::list("超级列表框_会员管理_会员列表备用"); }

void read_user_row(user_record& record, std::uint64_t i)
{
    db::record_set* set = db::shared_record_set();
    // Rows count from 1, so row 1 seeks position 0; a row of 0 or a missing record set leaves
    // every field of record empty.
    if (!set || i == 0) {
        record = {};
        return;
    }
    set->seek(i - 1);
    set->read("user_id", record.user_id);
    set->read("user_del", record.user_del);
    set->read("user_name", record.user_name);
    set->read("user_tel", record.user_tel);
    set->read("user_key", record.user_key);
    set->read("user_add", record.user_add);
    set->read("user_wxid", record.user_wxid);
    set->read("user_notes", record.user_notes);
}

void load_member_list()
{
    ui::list_view shown = member_list();
    ui::list_view backup = backup_list();
    // Both lists are emptied before the select, so no row of an earlier load survives, whatever
    // the select returns.
    shown.delete_all();
    backup.delete_all();

    std::string sql = "SELECT * FROM `nuanzutang`.`userlist` WHERE `user_del` <> 1";
    if (ui::check("选择框_新纪录在最前").checked()) sql += " ORDER BY `user_id` DESC";
    const std::uint64_t n = db::run_shared_select(sql);

    // Both lists in one append each: a load of thousands lays the views out once.
    // Only the three columns the lists show are read; one set of texts serves every row.
    std::vector<ui::packed_row> rows;
    rows.reserve(n);
    std::string cells[3];
    db::record_set* set = db::shared_record_set();
    // Without a record set nothing is appended, and both lists stay empty.
    for (std::uint64_t i = 0; set && i < n; ++i) {
        set->seek(i);
        set->read("user_id", cells[0]);
        set->read("user_name", cells[1]);
        set->read("user_tel", cells[2]);
        rows.emplace_back(cells, std::size(cells));
    }
    db::free_shared_record_set();
    // The backup list is filled from rows before the shown list takes them by move; the other
    // order would leave the backup list empty.
    backup.append_rows(rows);
    shown.append_rows(std::move(rows));
}

void show_member_page()
{
    if (!operators::logged_in()) return;
    ui::tabs("选择夹1").set_current(0);
    // An empty search box with an empty list means nothing is loaded yet, since an emptied search
    // also clears the list; a search that matched no one keeps its text and is not reloaded over.
    if (ui::edit("编辑框_会员管理_搜索").text().empty() && member_list().row_count() == 0) {
        load_member_list();
        start_member_sums_task();
    }
}

void reload_member_list()
{
    // Emptied first, so the full list just loaded is not shown narrowed by an old search text.
    ui::edit("编辑框_会员管理_搜索").set_text("");
    load_member_list();
    start_member_sums_task();
}

namespace {

// Writes only a changed text, so a tick over a standing selection costs nothing.
void write_if_changed(const char* box, const std::string& text)
{
    ui::control edit = ui::edit(box);
    if (edit.text() != text) edit.set_text(text);
}

}  // namespace

void mirror_current_member()
{
    ui::list_view list = member_list();
    ui::control panel = ui::panel("外形框_当前用户");
    // A row of -1 means nothing is selected, and the panel is hidden.
    const int r = list.current_row();
    if (r < 0) {
        if (panel.visible()) panel.set_visible(false);
        return;
    }
    if (!panel.visible()) panel.set_visible(true);
    write_if_changed("编辑框_全局_姓名", list.cell(r, member_list_row::name));
    write_if_changed("编辑框_全局_卡号", list.cell(r, member_list_row::card));
    // The balance cell is shown as a whole number: "120" stays 120, and an empty cell, before the
    // sums task fills it, shows 0.
    write_if_changed("编辑框_全局_余额", std::to_string(common::whole_value(list.cell(r, member_list_row::balance))));
}

bool has_current_member() { return ui::panel("外形框_当前用户").visible(); }

std::string current_member_card() { return ui::edit("编辑框_全局_卡号").text(); }

}  // namespace members
