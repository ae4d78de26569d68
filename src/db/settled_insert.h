#pragma once
// Inserting one row on the shared connection so that its outcome is known
// (db/settled_write.h): an open outcome is settled by looking for the row
// above the highest id read before the insert (or, for a row whose key the
// program gives, by that key alone), each value compared as its column stores
// it.
#include <string>
#include <vector>

#include "db/settled_write.h"

namespace db {

// What insert_settled writes.
struct new_row {
    std::string table;  // the table's name, without quotes
    // Its server-assigned whole-number id; empty when the program gives the
    // row its key (a member's card number): nothing is read before the insert.
    std::string id_column;
    std::vector<std::string> columns;
    std::vector<std::string> values;  // one per column, each a bound value
    // Columns that tell the row from another station's rows (the member, the
    // operator, the time; a key the program gives). A row above the highest
    // id (any row, without an id column) that matches in these
    // but not in every column may be ours, stored otherwise than we compare:
    // the outcome is then unknown. None given: only a row that matches in
    // every column counts.
    std::vector<std::string> key_columns;
};

// Inserts the row on the shared connection (ensured here) and settles an
// outcome that the link left open.
write_outcome insert_settled(const new_row& row);

}  // namespace db
