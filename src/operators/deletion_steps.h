#pragma once
// The steps that the three deletions share (members, recharge records and
// consumption records): the permission, the danger confirmation, the note that
// marks a deleted record, and one run from the current row of a list to the
// statement on a connection of the run's own.
#include <mysql.h>

#include <functional>
#include <string>
#include <vector>

#include "db/settled_write.h"

namespace operators {

// Only the operator whose login name is exactly "Chief" may delete: case and
// blanks count.
bool deletion_allowed();

// The danger box, OK the default. False on any other answer, after the balloon
// "未进行操作" at the mouse.
bool confirm_deletion();

// Who deleted the record and when: "管理员", the operator's name, "[", login
// name, "][", id, "]于", the current local date-time on the 24-hour clock, then
// the ending (e.g. "删除了本条充值记录").
std::string build_deletion_note(const std::string& ending);

// The cells of the row acted on, read before the confirmation and used to the
// end of the run, whatever the list shows meanwhile.
using deleted_row = std::vector<std::string>;

struct row_deletion {
    const char* list;  // form name of the list whose current row is deleted; column 0 holds the id
    // The statement on the run's private connection, its outcome settled when
    // the link fails after sending (db::settled_write).
    std::function<db::write_outcome(MYSQL* connection, const deleted_row& row)> statement;
    // What follows a deletion that is in the table (the connection is still open).
    std::function<void(const deleted_row& row)> succeeded;
    // What follows one that is not, or may be: the list and the figures it
    // touches are read again, so that nothing that may be gone stays on offer.
    std::function<void(const deleted_row& row, db::write_outcome outcome)> read_again;
    // In place of read_again when the link went down with the statement:
    // nothing more is asked of the server, and what may no longer hold (the
    // figures it touches, a records view's rows) is withdrawn.
    std::function<void(const deleted_row& row, db::write_outcome outcome)> withdraw;
    // The error box's text when the outcome could not be found out.
    const char* unknown_text;
};

// The balloon of a deletion that did not happen.
extern const char* const deletion_failed_text;

// One run: the permission, the current row (none, or an empty id: nothing),
// its cells, the confirmation; then a private connection that lives while the
// statement and what follows it run, within one action's time. A deletion
// that did not happen is told in a balloon, one whose outcome is unknown in an
// error box, each after the list and the figures were read again (or, the link
// down, withdrawn).
void delete_current_row(const row_deletion& deletion);

// The Delete key in `list` (modifiers not looked at) and the item of its pop-up
// menu run `deletion`; a right-click on a row makes it current and opens the
// menu at the mouse, for every operator.
void bind_deletion(const char* list, const char* menu, const char* item, std::function<void()> deletion);

}  // namespace operators
