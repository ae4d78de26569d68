#pragma once
// The definitions of the columns of the shop's database as its server declares
// them: data type, character set and width. A shop's tables need not be those
// of db/schema.sql: in strict mode a text longer than its column fails the
// statement, so what goes into a column is fitted to the server's own width,
// and a value is looked for in the table as that column stores it.
#include <mysql.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace db {

struct column {
    const char* table;
    const char* name;
};

struct column_definition {
    std::string data_type;      // as the server names it, in lower case: "varchar", "tinytext", "int"
    std::string character_set;  // the server's name of it; "" for a column without one (a number)
    // How many characters the column holds (a GBK character counts 1):
    // nullopt for a column without a width (a number).
    std::optional<std::int64_t> width;
};

// The column's definition, from information_schema, read for all columns of
// the database at once (one statement) at the first call on a connection and
// kept with that connection. nullopt for a column the database lacks, or when
// the server could not be asked, which is asked again at the next call.
std::optional<column_definition> column_definition_of(MYSQL* connection, const column& c);

// The width of a column in characters, not bytes, also for the TEXT types,
// whose width the server gives in bytes. nullopt for a column without a width,
// one the database lacks, or when the server could not be asked.
std::optional<std::int64_t> column_width(MYSQL* connection, const column& c);

// The narrowest of several columns that the same text is written into;
// nullopt when none of them has a known width.
std::optional<std::int64_t> narrowest_width(MYSQL* connection, const std::vector<column>& columns);

// Forgets what was read on the connection; db::close calls it, so a new
// connection at the same address reads the definitions afresh.
void forget_column_widths(MYSQL* connection);

}  // namespace db
