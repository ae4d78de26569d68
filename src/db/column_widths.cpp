/*
 * Reads the definition of every column in the database with one information_schema statement,
 * keyed "table.column", and keeps the resulting map per connection in a connection_cache.
 * column_definition_of looks a column up in the cached map. column_width and narrowest_width
 * reduce a definition to a width in characters. forget_column_widths drops the map of a connection
 * being closed.
 */
#include "db/column_widths.h"

#include <map>
#include <string>

#include "db/connection.h"
#include "db/connection_cache.h"
#include "db/statement.h"

namespace db {

namespace {

using definitions = std::map<std::string, column_definition>;  // "table.column" -> definition

connection_cache<definitions>& by_connection()
{
    // A function-local static, so the cache is created on first use.
    static connection_cache<definitions> cache;
    return cache;
}

std::string key(const std::string& table, const std::string& column) { return table + "." + column; }

// The TEXT types' widths are given in bytes; the others' in characters.
bool width_in_bytes(const std::string& data_type)
{
    // data_type is compared in lower case, because the query applies LOWER to it.
    return data_type == "tinytext" || data_type == "text" || data_type == "mediumtext" || data_type == "longtext";
}

// A gbk TEXT column of 65535 bytes with MAXLEN 2 becomes 65535 / 2 = 32767 characters, since the
// division rounds down. varchar(20) keeps its CHARACTER_MAXIMUM_LENGTH of 20.
std::optional<definitions> read_definitions(MYSQL* connection)
{
    // The longest character of the column's character set turns a width in
    // bytes into the characters it surely holds.
    std::optional<record_set> set =
        query(connection,
              "SELECT c.`TABLE_NAME` AS `t`, c.`COLUMN_NAME` AS `c`, LOWER(c.`DATA_TYPE`) AS `type`, "
              "c.`CHARACTER_SET_NAME` AS `charset`, c.`CHARACTER_MAXIMUM_LENGTH` AS `w`, "
              "c.`CHARACTER_OCTET_LENGTH` AS `bytes`, s.`MAXLEN` AS `longest` "
              "FROM `information_schema`.`COLUMNS` c LEFT JOIN `information_schema`.`CHARACTER_SETS` s "
              "ON s.`CHARACTER_SET_NAME` = c.`CHARACTER_SET_NAME` WHERE c.`TABLE_SCHEMA` = ?",
              {database});
    // A failed statement yields no map at all, never a partial one.
    if (!set) return std::nullopt;
    definitions read;
    for (std::uint64_t i = 0; i < set->row_count(); ++i) {
        set->seek(i);
        // The width starts as nullopt and stays so for a column with neither usable value, such as
        // a number.
        column_definition d{set->text("type"), set->text("charset"), std::nullopt};
        // longest > 0 guards the division. A TEXT column whose character set is not found falls
        // back to its CHARACTER_MAXIMUM_LENGTH.
        if (width_in_bytes(d.data_type) && set->number("longest") > 0)
            d.width = set->number("bytes") / set->number("longest");
        else if (!set->text("w").empty())
            d.width = set->number("w");
        // Built like key(), for example "xmlist.xm_name", so the lookups below find it.
        read[key(set->text("t"), set->text("c"))] = std::move(d);
    }
    return read;
}

}  // namespace

std::optional<column_definition> column_definition_of(MYSQL* connection, const column& c)
{
    // read_definitions is passed as the reader of the connection's map. A null map means no
    // definitions, and so nullopt.
    const std::shared_ptr<const definitions> all = by_connection().get(connection, read_definitions);
    if (!all) return std::nullopt;
    const auto d = all->find(key(c.table, c.name));
    return d == all->end() ? std::nullopt : std::optional<column_definition>(d->second);
}

std::optional<std::int64_t> column_width(MYSQL* connection, const column& c)
{
    const std::optional<column_definition> d = column_definition_of(connection, c);
    return d ? d->width : std::nullopt;
}

std::optional<std::int64_t> narrowest_width(MYSQL* connection, const std::vector<column>& columns)
{
    std::optional<std::int64_t> narrowest;
    for (const column& c : columns) {
        const std::optional<std::int64_t> w = column_width(connection, c);
        // Columns without a known width are skipped. Widths 30 and 20 give 20; an empty list, or
        // one with no known widths, gives nullopt.
        if (w && (!narrowest || *w < *narrowest)) narrowest = w;
    }
    return narrowest;
}

void forget_column_widths(MYSQL* connection) { by_connection().forget(connection); }

}  // namespace db
