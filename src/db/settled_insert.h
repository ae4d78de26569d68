#pragma once
// Inserting one row on the shared connection so that its outcome is known
// (db/settled_write.h): an open outcome is settled by looking for the row
// above the highest id read before the insert, with exactly the written values.
#include <string>
#include <vector>

#include "db/settled_write.h"

namespace db {

struct row_insert {
    std::string table;      // the table's name, without quotes
    std::string id_column;  // its server-assigned whole-number id
    std::vector<std::string> columns;
    std::vector<std::string> values;  // one per column, each a bound value
};

// Inserts the row on the shared connection (ensured here) and settles an
// outcome that the link left open.
write_outcome insert_row(const row_insert& row);

}  // namespace db
