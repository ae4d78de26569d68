#include "recharges/record_deletion.h"

#include <cstdint>
#include <optional>
#include <string>

#include "db/column_widths.h"
#include "db/settled_write.h"
#include "db/statement.h"
#include "members/member_list.h"
#include "members/member_sums.h"
#include "operators/deletion_steps.h"
#include "ui/platform.h"

namespace recharges {

namespace {

// Cells of a records view's row that the deletion reads.
enum column : int { record_id = 0, member_card = 1, member_name = 2 };

// The note goes first and the former notes follow, so a checkout's item lines
// survive; a record deleted already is left as it is. NULL former notes, which
// a shop's own table may allow, count as empty: CONCAT with NULL would give
// NULL and lose the note. The whole is cut to the column's width as the server
// declares it, in characters, so a narrow column takes the note too.
db::write_outcome mark_deleted(const record_deletion& d, MYSQL* connection, const std::string& id,
                               const std::string& note)
{
    const std::string table = std::string("`nuanzutang`.`") + d.view.table + "`";
    const std::string former = std::string("COALESCE(`") + d.notes_column + "`, '')";
    const std::string deleted = std::string("`") + d.view.deleted_column + "`";
    std::string notes = "IF(CHAR_LENGTH(" + former + ") = 0, ?, CONCAT(?, " + former + "))";
    if (const std::optional<std::int64_t> width = db::column_width(connection, {d.view.table, d.notes_column}))
        notes = "LEFT(" + notes + ", " + std::to_string(*width) + ")";
    return db::settled_write(connection,
                             "UPDATE " + table + " SET " + deleted + " = 1, `" + d.notes_column + "` = " + notes +
                                 " WHERE `" + d.view.id_column + "` = ? AND " + deleted + " <> 1",
                             {note, note + "\r\n", id},
                             db::deleted_flag_lookup(d.view.table, d.view.id_column, d.view.deleted_column, id));
}

// The view lists the record or not as the table now has it, and the figures of
// the selected member and of the record's member are recomputed (or withdrawn
// when they cannot be), in the member list and the backup list.
void read_again(const record_deletion& d, const operators::deleted_row& row)
{
    requery_records(d.view);
    members::refresh_selected_member_sums();
    members::copy_sums_to_backup_list(members::copy_rows::selected);
    // The record's member need not be the selected one.
    ui::list_view list = members::member_list();
    const int selected = list.current_row();
    if (selected < 0 || list.cell(selected, members::member_list_row::card) != row[member_card])
        members::refresh_member_sums_of(row[member_card]);
}

}  // namespace

void delete_current_record(const record_deletion& d)
{
    operators::delete_current_row({
        .list = d.view.list,
        .statement =
            [&d](MYSQL* connection, const operators::deleted_row& row) {
                return mark_deleted(d, connection, row[record_id], operators::build_deletion_note(d.ending));
            },
        .succeeded =
            [&d](const operators::deleted_row& row) {
                ui::show_tip_at_mouse(d.done_text + row[record_id] + "、用户姓名为：" + row[member_name]);
                read_again(d, row);
            },
        .read_again = [&d](const operators::deleted_row& row, db::write_outcome) { read_again(d, row); },
        // Nothing can be read now: the view lists nothing that may be gone, and
        // the member's balance, which may have lost the record, is offered no more.
        .withdraw =
            [&d](const operators::deleted_row& row, db::write_outcome) {
                withdraw_records(d.view);
                members::withdraw_member_figures(row[member_card]);
            },
        .unknown_text = d.unknown_text,
    });
}

void bind_record_deletion(const record_deletion& deletion)
{
    operators::bind_deletion(deletion.view.list, deletion.menu, deletion.item,
                             [&deletion] { delete_current_record(deletion); });
}

}  // namespace recharges
