#include "db/settled_insert.h"

#include <algorithm>
#include <optional>

#include "common/deadline.h"
#include "db/column_widths.h"
#include "db/shared_connection.h"
#include "db/statement.h"

namespace db {

namespace {

std::string quoted_name(const std::string& name) { return "`" + name + "`"; }

std::string insert_sql(const new_row& row)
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

// The server's name of a character set goes into the statement's text: it
// comes from the server's own tables, yet only a plain name is taken.
bool plain_name(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool binary_string(const std::string& data_type)
{
    return data_type == "binary" || data_type == "varbinary" || data_type.ends_with("blob");
}

// One column's test of a value, as the column stores it: a text converted to
// the column's character set and compared byte for byte, not by a collation
// that ignores letter case or trailing blanks (nor by one that, NO PAD, counts
// them); a number compared as a number. A CHAR column keeps no trailing blanks
// and hands the value back padded with them when the server's mode says
// PAD_CHAR_TO_FULL_LENGTH; a BINARY column pads it with zero bytes to its
// width: the value is compared as stored, padding aside or added. Nothing when
// the column is not known.
struct comparison {
    std::string sql;
    std::string value;
};
std::optional<comparison> compared(MYSQL* fresh, const new_row& row, std::size_t i)
{
    const std::optional<column_definition> d = column_definition_of(fresh, {row.table.c_str(), row.columns[i].c_str()});
    if (!d) return std::nullopt;
    const std::string column = quoted_name(row.columns[i]);
    std::string value = row.values[i];
    if (!d->character_set.empty()) {
        if (!plain_name(d->character_set)) return std::nullopt;
        std::string stored = column;
        if (d->data_type == "char") {
            value.erase(value.find_last_not_of(' ') + 1);
            stored = "TRIM(TRAILING ' ' FROM " + column + ")";
        }
        return comparison{"CAST(" + stored + " AS BINARY) = CAST(CONVERT(? USING " + d->character_set + ") AS BINARY)",
                          value};
    }
    // The width is the server's own number, no outside text.
    if (d->data_type == "binary" && d->width)
        return comparison{"CAST(" + column + " AS BINARY) = CAST(? AS BINARY(" + std::to_string(*d->width) + "))",
                          value};
    if (binary_string(d->data_type)) return comparison{"CAST(" + column + " AS BINARY) = CAST(? AS BINARY)", value};
    return comparison{column + " = ?", value};
}

// Whether the row is in the table above the highest id read before the insert,
// or, for a row without a server-assigned id, anywhere.
write_outcome look_for_row(MYSQL* fresh, const new_row& row, const std::string& highest_id)
{
    // The key columns pick the rows that may be ours; `whole` tells whether a
    // row is ours in every column.
    std::string whole = "1", picked;
    std::vector<std::string> whole_values, picked_values;
    for (std::size_t i = 0; i < row.columns.size(); ++i) {
        const std::optional<comparison> c = compared(fresh, row, i);
        if (!c) return write_outcome::unknown;
        const bool key = row.key_columns.empty() || std::find(row.key_columns.begin(), row.key_columns.end(),
                                                              row.columns[i]) != row.key_columns.end();
        (key ? picked : whole) += " AND " + c->sql;
        (key ? picked_values : whole_values).push_back(c->value);
    }
    std::string above = "1";
    std::vector<std::string> values = whole_values;
    if (!row.id_column.empty()) {
        above = quoted_name(row.id_column) + " > ?";
        values.push_back(highest_id);
    }
    values.insert(values.end(), picked_values.begin(), picked_values.end());
    const auto found = query(fresh,
                             "SELECT (" + whole + ") AS `whole` FROM " + quoted_name(row.table) + " WHERE " + above +
                                 picked + " ORDER BY `whole` DESC LIMIT 1",
                             values);
    if (!found) return write_outcome::unknown;
    if (found->row_count() == 0) return write_outcome::not_written;
    return found->number("whole") == 1 ? write_outcome::written : write_outcome::unknown;
}

}  // namespace

write_outcome insert_settled(const new_row& row)
{
    MYSQL* connection = nullptr;
    std::string highest;
    {
        const common::action_reserve for_settling(settle_reserve);
        connection = ensure_shared_connection();
        // What "above" means for the row looked for, should the outcome be
        // open; a row whose key the program gives has no "above".
        if (!row.id_column.empty()) {
            const std::optional<record_set> top = query(connection, "SELECT MAX(" + quoted_name(row.id_column) +
                                                                        ") AS `top` FROM " + quoted_name(row.table));
            // Nothing was sent that could write.
            if (!top) return write_outcome::not_written;
            highest = top->text("top").empty() ? "0" : top->text("top");
        }
    }
    return settled_write(connection, insert_sql(row), row.values,
                         [&](MYSQL* fresh) { return look_for_row(fresh, row, highest); });
}

}  // namespace db
