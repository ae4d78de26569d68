#include "db/settled_insert.h"

#include "common/deadline.h"
#include "db/shared_connection.h"
#include "db/statement.h"

namespace db {

namespace {

std::string quoted_name(const std::string& name) { return "`" + name + "`"; }

std::string insert_sql(const row_insert& row)
{
    std::string names, marks;
    for (const std::string& column : row.columns) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += quoted_name(column);
        marks += "?";
    }
    return "INSERT INTO " + quoted_name(row.table) + " (" + names + ") VALUES (" + marks + ")";
}

// Whether the row is in the table above the highest id read before the insert.
write_outcome look_for_row(MYSQL* fresh, const row_insert& row, const std::string& highest_id)
{
    // Compared byte for byte, not by the collation, which ignores letter case and trailing blanks.
    std::string sql = "SELECT " + quoted_name(row.id_column) + " FROM " + quoted_name(row.table) + " WHERE " +
                      quoted_name(row.id_column) + " > ?";
    std::vector<std::string> values{highest_id};
    for (std::size_t i = 0; i < row.columns.size(); ++i) {
        sql += " AND " + quoted_name(row.columns[i]) + " = CAST(? AS BINARY)";
        values.push_back(row.values[i]);
    }
    const auto found = query(fresh, sql + " LIMIT 1", values);
    if (!found) return write_outcome::unknown;
    return found->row_count() > 0 ? write_outcome::written : write_outcome::not_written;
}

}  // namespace

write_outcome insert_row(const row_insert& row)
{
    MYSQL* connection = nullptr;
    std::optional<record_set> top;
    {
        const common::action_reserve for_settling(settle_reserve);
        connection = ensure_shared_connection();
        // What "above" means for the row looked for, should the outcome be open.
        top =
            query(connection, "SELECT MAX(" + quoted_name(row.id_column) + ") AS `top` FROM " + quoted_name(row.table));
    }
    // Nothing was sent that could write.
    if (!top) return write_outcome::not_written;
    const std::string highest = top->text("top").empty() ? "0" : top->text("top");
    return settled_write(connection, insert_sql(row), row.values,
                         [&](MYSQL* fresh) { return look_for_row(fresh, row, highest); });
}

}  // namespace db
