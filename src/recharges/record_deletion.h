#pragma once
// The deletion of one record of a records view, written once for both views:
// the record is marked deleted and carries a note of who deleted it and when.
#include "recharges/records_view.h"

namespace recharges {

struct record_deletion {
    const records_view& view;  // its list, table, id and deleted columns
    const char* menu;          // the list's pop-up menu and its item
    const char* item;
    const char* notes_column;
    const char* ending;        // of the note: "删除了本条充值记录"
    const char* done_text;     // the balloon before the id: "删除充值记录成功，ID为："
    const char* unknown_text;  // the error box when the outcome could not be found out
};

// Deletes the record of the view's current row: the note first, then a line
// break and the record's former notes (NULL counts as none), cut to the
// column's width as the server declares it. A record
// deleted already keeps its first note. After success the view is queried
// again and the figures of the selected member and of the record's member are
// recomputed, in the member list and the backup list. A deletion that did not
// happen, or may have, is told: while the link is up after the same reading
// again; when the link went down with it, after nothing more is asked of the
// server: the view is emptied, its caption saying that the records could not
// be read, and the figures of the record's member are withdrawn.
void delete_current_record(const record_deletion& deletion);

// The Delete key in the view's list and the item of its pop-up menu.
void bind_record_deletion(const record_deletion& deletion);

}  // namespace recharges
