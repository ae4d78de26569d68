#pragma once
// Writing so that the outcome is known. When the link fails after a write was
// sent (a read timeout, a lost connection), the write may have landed, may
// land later (still on its way, or waiting on the server) or may never land,
// and a second try by the operator could record it twice. Such an outcome is
// settled on a fresh connection before anyone is told: the statement is given
// a short while to end, then its connection is ended on the server and seen
// gone, so that nothing of it can land any more, and only then is the table
// looked at.
#include <mysql.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace db {

enum class write_outcome {
    written,      // the write is in the table
    not_written,  // it is not, and will not be
    unknown,      // it could not be found out: the records must be checked
};

// What a write keeps of its action's time for settling it: the statements
// before and of the write end this much before the action's deadline.
inline constexpr std::chrono::milliseconds settle_reserve{4000};

// Looks on the fresh connection whether the write is in the table, once
// nothing of it can land any more.
using write_lookup = std::function<write_outcome(MYSQL* fresh)>;

// The look-up of a write that marks a row deleted: once nothing of it can land
// any more, the row whose `id_column` is `id` with `flag_column` = 1 is what
// the write was for, whoever marked it. Names are the program's own.
write_lookup deleted_flag_lookup(const std::string& table, const std::string& id_column, const std::string& flag_column,
                                 const std::string& id);

// Runs the write statement `sql` with `values` on `connection`. A failure that
// left the link in place (the server refused the statement) is not_written; a
// link that failed after sending is settled, `look` telling the outcome.
write_outcome settled_write(MYSQL* connection, const std::string& sql, const std::vector<std::string>& values,
                            const write_lookup& look);

// The shared connection for a settled write, ensured within the action's
// time less what the write keeps for its settling.
MYSQL* shared_connection_for_write();

// How long the settling lets a statement still running on the server go on
// before its connection is ended; 0 restores the default (3000 ms). Tests
// shorten it.
void set_settle_wait(std::chrono::milliseconds wait);

}  // namespace db
