#include "operators/deletion_steps.h"

#include <utility>

#include "common/date_time.h"
#include "common/deadline.h"
#include "db/connection.h"
#include "db/private_connection.h"
#include "operators/operator_identity.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators {

const char* const deletion_failed_text = "删除失败，请检查网络及数据库";

bool deletion_allowed() { return op_boss_tel() == "Chief"; }

bool confirm_deletion()
{
    const bool ok = ui::message_box(
        "本操作非常危险，请您务必小心操作，如有疑问请首先致电开发者10012345678，切记，你的数据务必重要\r\n"
        "————————————\r\n你可以点击取消终止操作",
        "危险提示！！！", ui::box_kind::ok_cancel);
    if (!ok) ui::show_tip_at_mouse("未进行操作");
    return ok;
}

std::string build_deletion_note(const std::string& ending)
{
    // The 24-hour clock: on the 12-hour clock without a marker 00:30 and 12:30 read alike.
    return "管理员" + op_boss_name() + "[" + op_boss_tel() + "][" + op_boss_id() + "]于" +
           common::format_date_time(common::now(), "yyyy-MM-dd ", "HH:mm:ss") + ending;
}

void delete_current_row(const row_deletion& deletion)
{
    if (!deletion_allowed()) return;
    ui::list_view list = ui::list(deletion.list);
    const int r = list.current_row();
    if (r < 0) return;
    deleted_row row;
    for (int c = 0; c < list.column_count(); ++c) row.push_back(list.cell(r, c));
    if (row.empty() || row[0].empty()) return;
    if (!confirm_deletion()) return;

    db::write_outcome outcome = db::write_outcome::unknown;
    {
        // The box was the window answering; the deletion's own work is bounded from here to the telling.
        const common::action_time action;
        const db::private_connection connection;  // closed when this work ends, on every path
        outcome = deletion.statement(connection.get(), row);
        // Before anything else asks the server: reads after a link that went
        // down with the statement would only wait out the action's time.
        const bool out_of_reach = db::server_out_of_reach();
        if (outcome == db::write_outcome::written) {
            deletion.succeeded(row);
            return;
        }
        // Not written, or maybe written and maybe later: what the list and the
        // figures show may no longer hold either way.
        if (out_of_reach)
            deletion.withdraw(row, outcome);
        else
            deletion.read_again(row, outcome);
    }
    if (outcome == db::write_outcome::not_written)
        ui::show_tip_at_mouse(deletion_failed_text);
    else
        ui::message_box(deletion.unknown_text, "错误提示", ui::box_kind::ok_error);
}

void bind_deletion(const char* list, const char* menu, const char* item, std::function<void()> deletion)
{
    ui::list_view view = ui::list(list);
    view.on_key_pressed([deletion](int key) {
        if (key == ui::key_delete) deletion();
    });
    view.on_row_right_clicked([menu](int) { ui::popup_menu(menu); });
    ui::on_menu_item(menu, item, std::move(deletion));
}

}  // namespace operators
