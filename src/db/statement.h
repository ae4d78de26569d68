#pragma once
// Statements with values. The SQL text marks each value with a `?` (outside
// quotes); every value enters as a quoted literal escaped by the client
// library for the gbk connection, so no value can change what the SQL does.
#include <mysql.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/record_set.h"

namespace db {

// Runs a statement. False for a null connection (no server is contacted), a
// placeholder count that differs from the number of values, or a failure.
// Within an operator action (common/deadline.h) a statement is not sent once
// the action's time is up, and one still waiting for the server at the
// deadline fails as on a lost link (its connection is of no further use).
bool execute(MYSQL* connection, const std::string& sql, const std::vector<std::string>& values = {});

// Runs a SELECT and stores its whole result. nullopt on the same failures as
// execute and for a statement that gives no result set.
std::optional<record_set> query(MYSQL* connection, const std::string& sql, const std::vector<std::string>& values = {});

// The id the server assigned at the last insert on this connection; 0 for null.
std::uint64_t last_insert_id(MYSQL* connection);

// The rows the last statement on this connection changed (an UPDATE counts
// only rows whose values differ); 0 for null or after a failure.
std::uint64_t affected_rows(MYSQL* connection);

}  // namespace db
