#pragma once
// The widths of the text columns of the shop's database as its server
// declares them. A shop's tables need not be those of db/schema.sql, and in
// strict mode a text longer than its column fails the statement, so what goes
// into a column is fitted to the server's own width.
#include <mysql.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace db {

struct column {
    const char* table;
    const char* name;
};

// The width of a column in characters (not bytes: a GBK character counts 1),
// from information_schema, read for all columns of the database at once at
// the first call on a connection and kept with that connection. nullopt for a
// column without a width (a number), one the database lacks, or when the
// server could not be asked, which is asked again at the next call.
std::optional<std::int64_t> column_width(MYSQL* connection, const column& c);

// The narrowest of several columns that the same text is written into;
// nullopt when none of them has a known width.
std::optional<std::int64_t> narrowest_width(MYSQL* connection, const std::vector<column>& columns);

// Forgets what was read on the connection; db::close calls it, so a new
// connection at the same address reads the widths afresh.
void forget_column_widths(MYSQL* connection);

}  // namespace db
