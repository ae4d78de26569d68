#include "db/column_widths.h"

#include <map>
#include <mutex>
#include <string>

#include "db/connection.h"
#include "db/statement.h"

namespace db {

namespace {

using widths = std::map<std::string, std::int64_t>;  // "table.column" -> characters

std::mutex guard;
std::map<MYSQL*, widths>& by_connection()
{
    static std::map<MYSQL*, widths> cache;  // under guard: private connections live on task threads too
    return cache;
}

std::string key(const std::string& table, const std::string& column) { return table + "." + column; }

std::optional<widths> read_widths(MYSQL* connection)
{
    std::optional<record_set> set =
        query(connection,
              "SELECT `TABLE_NAME` AS `t`, `COLUMN_NAME` AS `c`, `CHARACTER_MAXIMUM_LENGTH` AS `w` "
              "FROM `information_schema`.`COLUMNS` WHERE `TABLE_SCHEMA` = ? AND `CHARACTER_MAXIMUM_LENGTH` IS NOT NULL",
              {database});
    if (!set) return std::nullopt;
    widths read;
    for (std::uint64_t i = 0; i < set->row_count(); ++i) {
        set->seek(i);
        read[key(set->text("t"), set->text("c"))] = set->number("w");
    }
    return read;
}

}  // namespace

std::optional<std::int64_t> column_width(MYSQL* connection, const column& c)
{
    if (!connection) return std::nullopt;
    {
        const std::lock_guard lock(guard);
        const auto found = by_connection().find(connection);
        if (found != by_connection().end()) {
            const auto w = found->second.find(key(c.table, c.name));
            return w == found->second.end() ? std::nullopt : std::optional<std::int64_t>(w->second);
        }
    }
    // Read outside the lock: a connection serves one task at a time, so no
    // other thread reads on this one meanwhile.
    std::optional<widths> read = read_widths(connection);
    if (!read) return std::nullopt;
    const auto w = read->find(key(c.table, c.name));
    const std::optional<std::int64_t> width = w == read->end() ? std::nullopt : std::optional<std::int64_t>(w->second);
    const std::lock_guard lock(guard);
    by_connection()[connection] = std::move(*read);
    return width;
}

std::optional<std::int64_t> narrowest_width(MYSQL* connection, const std::vector<column>& columns)
{
    std::optional<std::int64_t> narrowest;
    for (const column& c : columns) {
        const std::optional<std::int64_t> w = column_width(connection, c);
        if (w && (!narrowest || *w < *narrowest)) narrowest = w;
    }
    return narrowest;
}

void forget_column_widths(MYSQL* connection)
{
    const std::lock_guard lock(guard);
    by_connection().erase(connection);
}

}  // namespace db
