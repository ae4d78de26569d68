// Column widths as the server declares them, in characters, read once per connection.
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

}  // namespace
