#pragma once
// Inserting one row on the shared connection so that its outcome is known:
// when the link fails after the statement was sent (a read timeout, a lost
// connection), the row may have landed or not, and a second try by the
// operator could record it twice. Such an outcome is settled on a fresh
// connection before anyone is told: the old connection's server thread is
// awaited (killed at a bound), then the row is looked for above the highest
// id read before the insert, with exactly the written values.
#include <chrono>
#include <string>
#include <vector>

namespace db {

enum class write_outcome {
    written,      // the row is in the table
    not_written,  // it is not, and will not be
    unknown,      // it could not be found out: the records must be checked
};

struct row_insert {
    std::string table;      // the table's name, without quotes
    std::string id_column;  // its server-assigned whole-number id
    std::vector<std::string> columns;
    std::vector<std::string> values;  // one per column, each a bound value
};

// Inserts the row on the shared connection (ensured here) and settles an
// outcome that the link left open.
write_outcome insert_row(const row_insert& row);

// How long the settling waits for the old connection's server thread to end,
// before it kills it and again after; 0 restores the default (3000 ms). Tests
// shorten it.
void set_settle_wait(std::chrono::milliseconds wait);

}  // namespace db
