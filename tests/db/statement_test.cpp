#include <gtest/gtest.h>

#include <string>

#include "common/gbk.h"
#include "db/private_connection.h"
#include "db/shared_connection.h"
#include "db/statement.h"
#include "support/test_env.h"

namespace {

using Statement = test_env::db_test;

// GBK characters whose second byte is a backslash (誠 D5 5C, 運 DF 5C),
// quotes and backslashes.
const std::string awkward_texts[] = {
    "\xD5\x5C", "誠運錦", "誠'", "誠\\", "a'b\"c\\d", "'\\", "\\'", "暖足堂%_?", "",
};

TEST(GbkSamples, TrailByteIsABackslash)
{
    EXPECT_EQ(std::string("誠"), "\xD5\x5C");
    EXPECT_EQ(std::string("運"), "\xDF\x5C");
}

TEST_F(Statement, TextsGoInAndComeBackByteForByte)
{
    int id = 0;
    for (const std::string& text : awkward_texts) {
        ++id;
        const std::string card = std::to_string(id);
        ASSERT_TRUE(db::execute(db::ensure_shared_connection(),
                                "INSERT INTO userlist (user_id, user_del, user_name, user_tel) VALUES (?, ?, ?, ?)",
                                {card, "0", text, "x"}))
            << common::gbk_to_utf8(text);
        // Stored exactly as written, as another connection sees it.
        EXPECT_EQ(test_env::sql_value("SELECT HEX(user_name) FROM userlist WHERE user_id = ?", {card}),
                  test_env::sql_value("SELECT HEX(?)", {text}));

        // Found by the same text in the WHERE clause and read back unchanged.
        ASSERT_EQ(db::run_shared_select("SELECT * FROM userlist WHERE user_name = ? AND user_id = ?", {text, card}), 1u)
            << common::gbk_to_utf8(text);
        EXPECT_EQ(db::shared_record_set()->text("user_name"), text) << common::gbk_to_utf8(text);
        db::free_shared_record_set();
    }
}

TEST_F(Statement, AValueCannotChangeWhatTheStatementDoes)
{
    ASSERT_TRUE(test_env::sql("INSERT INTO bosslist (boss_tel, boss_name, boss_key) VALUES ('Chief', 'x', 'k')"));
    for (const std::string value :
         {"' OR '1'='1", "\xBF' OR '1'='1", "誠' OR '1'='1", "\\' OR 1=1 -- ", "x'; DELETE FROM bosslist; -- "}) {
        EXPECT_EQ(db::run_shared_select("SELECT * FROM bosslist WHERE boss_tel = ?", {value}), 0u)
            << common::gbk_to_utf8(value);
        db::free_shared_record_set();
        EXPECT_TRUE(db::execute(db::ensure_shared_connection(),
                                "UPDATE bosslist SET boss_key = 'new' WHERE boss_tel = ?", {value}));
    }
    EXPECT_EQ(test_env::sql_rows("SELECT boss_tel, boss_key FROM bosslist"),
              (std::vector<std::vector<std::string>>{{"Chief", "k"}}));
}

TEST_F(Statement, PlaceholdersMustMatchTheValues)
{
    MYSQL* connection = db::ensure_shared_connection();
    ASSERT_NE(connection, nullptr);
    const struct {
        const char* sql;
        std::vector<std::string> values;
        bool ok;
    } cases[] = {
        {"SELECT ? AS a, ? AS b", {"1", "2"}, true},
        {"SELECT ? AS a, ? AS b", {"1"}, false},
        {"SELECT ? AS a", {"1", "2"}, false},
        {"SELECT 1 AS a", {"1"}, false},
        // Question marks inside quotes are text, not placeholders.
        {"SELECT '?' AS a, ? AS b", {"2"}, true},
        {"SELECT 'it''s ?' AS a, \"\\\"?\" AS b, ? AS `c?`", {"3"}, true},
        // A GBK character whose trail byte is a backslash does not escape the quote.
        {"SELECT '誠' AS a, ? AS b", {"2"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db::query(connection, c.sql, c.values).has_value(), c.ok) << c.sql;
        EXPECT_EQ(db::execute(connection, c.sql, c.values), c.ok) << c.sql;
    }
    auto set = db::query(connection, "SELECT '誠' AS a, ? AS b", {"2"});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->text("a"), "誠");
    EXPECT_EQ(set->text("b"), "2");
}

TEST_F(Statement, NullConnectionFailsWithoutAServer)
{
    EXPECT_FALSE(db::execute(nullptr, "DO 1"));
    EXPECT_FALSE(db::query(nullptr, "SELECT 1").has_value());
    EXPECT_EQ(db::last_insert_id(nullptr), 0u);
}

TEST_F(Statement, FailuresAreReportedAsFalse)
{
    MYSQL* connection = db::ensure_shared_connection();
    EXPECT_FALSE(db::execute(connection, "INSERT INTO no_such_table VALUES (1)"));
    EXPECT_FALSE(db::query(connection, "SELECT * FROM no_such_table").has_value());
    // No result set: not a query.
    EXPECT_FALSE(db::query(connection, "DO 1").has_value());
    // A SELECT through execute leaves the connection ready for the next statement.
    EXPECT_TRUE(db::execute(connection, "SELECT 1"));
    EXPECT_TRUE(db::execute(connection, "DO 1"));
}

TEST_F(Statement, InsertIdIsTheServersId)
{
    MYSQL* connection = db::ensure_shared_connection();
    ASSERT_TRUE(db::execute(connection, "INSERT INTO xmlist (xm_name, xm_money, xm_del) VALUES (?, ?, ?)",
                            {"洗脚", "30", "0"}));
    const auto first = db::last_insert_id(connection);
    ASSERT_TRUE(db::execute(connection, "INSERT INTO xmlist (xm_name, xm_money, xm_del) VALUES (?, ?, ?)",
                            {"按摩", "50", "0"}));
    EXPECT_EQ(db::last_insert_id(connection), first + 1);
    EXPECT_EQ(test_env::sql_value("SELECT xm_name FROM xmlist WHERE xm_id = ?", {std::to_string(first + 1)}), "按摩");
}

TEST_F(Statement, IdComparedWithAQuotedValueComparesAsANumber)
{
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id) VALUES (9), (10)"));
    auto set = db::query(db::ensure_shared_connection(), "SELECT user_id FROM userlist WHERE user_id > ?", {"9"});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->row_count(), 1u);
    EXPECT_EQ(set->text("user_id"), "10");
}

}  // namespace

namespace {

// The test server runs in MySQL 8's default mode, the one a shop's own server
// most likely has, so every statement of every test meets it.
TEST_F(Statement, TheServerRunsInMySql8sDefaultMode)
{
    const std::string mode = test_env::sql_value("SELECT @@SESSION.sql_mode");
    for (const char* flag : {"ONLY_FULL_GROUP_BY", "STRICT_TRANS_TABLES", "NO_ZERO_IN_DATE", "NO_ZERO_DATE",
                             "ERROR_FOR_DIVISION_BY_ZERO", "NO_ENGINE_SUBSTITUTION"})
        EXPECT_NE(mode.find(flag), std::string::npos) << flag << " in " << mode;
}

}  // namespace
