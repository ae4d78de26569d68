// Column definitions as the server declares them, widths in characters, read once per connection.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "db/column_widths.h"
#include "db/connection.h"
#include "db/private_connection.h"
#include "db/statement.h"
#include "support/test_env.h"

namespace {

using ColumnWidths = test_env::db_test;

TEST_F(ColumnWidths, TheServersWidthsInCharactersOncePerConnection)
{
    MYSQL* connection = db::connect();
    ASSERT_NE(connection, nullptr);
    const struct {
        db::column column;
        std::optional<std::int64_t> width;
    } cases[] = {
        {{"paylist", "pay_notes"}, 2000},  // VARCHAR(2000) of gbk: 4000 bytes, 2000 characters
        {{"costlist", "cost_notes"}, 4000},
        {{"userlist", "user_name"}, 255},
        {{"userlist", "user_id"}, std::nullopt},  // a number has no width
        {{"userlist", "no_such_column"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(db::column_width(connection, c.column), c.width) << c.column.name;
    EXPECT_EQ(db::narrowest_width(connection,
                                  {{"userlist", "user_id"}, {"costlist", "cost_notes"}, {"paylist", "pay_notes"}}),
              2000);

    {
        // A change of the table is seen by a new connection; the open one keeps what it read.
        const test_env::altered_column narrow("paylist", "pay_notes", "VARCHAR(255) NOT NULL DEFAULT ''");
        EXPECT_EQ(db::column_width(connection, {"paylist", "pay_notes"}), 2000);
        const db::private_connection other;
        EXPECT_EQ(db::column_width(other.get(), {"paylist", "pay_notes"}), 255);
    }
    db::close(connection);
    EXPECT_EQ(db::column_width(nullptr, {"paylist", "pay_notes"}), std::nullopt);
}

// A shop's own columns: the TEXT types, whose width the server gives in bytes,
// hold that many bytes' worth of their character set's longest character.
TEST_F(ColumnWidths, AShopsOwnColumnsInTheirCharacterSetsAndWidthsInCharacters)
{
    const struct {
        db::column column;
        const char* definition;
        db::column_definition read;
    } cases[] = {
        {{"costlist", "cost_notes"}, "TINYTEXT NOT NULL", {"tinytext", "gbk", 127}},
        {{"paylist", "pay_notes"}, "TEXT CHARACTER SET utf8mb4 NULL", {"text", "utf8mb4", 16383}},
        {{"paylist", "pay_notes"}, "MEDIUMTEXT CHARACTER SET latin1 NULL", {"mediumtext", "latin1", 16777215}},
        {{"paylist", "user_name"}, "CHAR(20) CHARACTER SET utf8mb4 NOT NULL DEFAULT ''", {"char", "utf8mb4", 20}},
        {{"paylist", "user_id"}, "BIGINT NOT NULL", {"bigint", "", std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        const test_env::altered_column altered(c.column.table, c.column.name, c.definition);
        const db::private_connection connection;
        const std::optional<db::column_definition> read = db::column_definition_of(connection.get(), c.column);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->data_type, c.read.data_type);
        EXPECT_EQ(read->character_set, c.read.character_set);
        EXPECT_EQ(read->width, c.read.width);
        EXPECT_EQ(db::column_width(connection.get(), c.column), c.read.width);
    }
}

}  // namespace
