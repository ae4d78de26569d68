// A failed statement or connect is said on standard error, in one line: the
// client library's error number and text and the statement's first words,
// never a bound value or the password.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "common/gbk.h"
#include "db/connection.h"
#include "db/error_log.h"
#include "db/shared_connection.h"
#include "db/statement.h"
#include "settings/settings.h"
#include "support/test_env.h"

namespace {

using ErrorLog = test_env::db_test;

// What the routine wrote to standard error, shown in the test's output too.
template <class Routine>
std::string standard_error_of(Routine routine)
{
    ::testing::internal::CaptureStderr();
    routine();
    const std::string said = ::testing::internal::GetCapturedStderr();
    std::cout << "standard error: " << common::gbk_to_utf8(said);
    return said;
}

TEST_F(ErrorLog, AFailedStatementIsSaidWithItsErrorAndFirstWordsButNoValue)
{
    const std::string value = "s3cret'誠\\value";
    std::string long_value;  // the server quotes it cut short
    for (int i = 0; i < 20; ++i) long_value += "s3cret-" + std::to_string(i);
    ASSERT_TRUE(test_env::sql("INSERT INTO `bosslist` (`boss_tel`) VALUES (?)", {value}));
    const struct {
        const char* sql;
        std::vector<std::string> values;
        const char* error;  // number and SQL state
        const char* head;   // the statement's first words
    } cases[] = {
        {"SELECT * FROM `nuanzutang`.`no_such_table` WHERE `a` = ?",
         {value},
         "1146 (42S02)",
         "[SELECT * FROM `nuanzutang`.`no_such_tabl...]"},
        // The server quotes the value in its own text.
        {"INSERT INTO `bosslist` (`boss_tel`) VALUES (?)",
         {value},
         "1062 (23000)",
         "[INSERT INTO `bosslist` (`boss_tel`) VALU...]"},
        {"INSERT INTO `userlist` (`user_id`) VALUES (?)",
         {long_value},
         "1366 (22007)",
         "[INSERT INTO `userlist` (`user_id`) VALUE...]"},
        // Refused by ONLY_FULL_GROUP_BY.
        {"SELECT `user_id`, COUNT(*) FROM `paylist` WHERE `user_id` = ?",
         {value},
         "1140 (42000)",
         "[SELECT `user_id`, COUNT(*) FROM `paylist...]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const std::string said =
            standard_error_of([&] { EXPECT_FALSE(db::execute(db::ensure_shared_connection(), c.sql, c.values)); });
        EXPECT_EQ(said.rfind(std::string("nzt: database error ") + c.error + ": ", 0), 0u) << said;
        EXPECT_NE(said.find(c.head), std::string::npos) << said;
        EXPECT_EQ(said.find("s3cret"), std::string::npos) << said;
        EXPECT_EQ(said.back(), '\n');
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line";
    }
    // A query that fails says it the same way.
    const std::string said = standard_error_of(
        [&] { EXPECT_FALSE(db::query(db::ensure_shared_connection(), cases[0].sql, {value}).has_value()); });
    EXPECT_NE(said.find("1146"), std::string::npos) << said;
    EXPECT_EQ(said.find("s3cret"), std::string::npos) << said;
}

TEST_F(ErrorLog, AFailedConnectIsSaidWithoutThePassword)
{
    const char* host = std::getenv("NZT_TEST_DB_HOST");
    ASSERT_NE(host, nullptr);
    const std::string file = db::option_file_path();
    {
        std::ofstream cnf(file, std::ios::trunc);
        cnf << "[nuanzutang]\nhost=" << host << "\npassword=wrong-s3cret\n";
    }
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    const std::string said = standard_error_of([] { EXPECT_EQ(db::connect(), nullptr); });
    EXPECT_EQ(said.rfind("nzt: database error 1045 (28000): Access denied", 0), 0u) << said;
    EXPECT_NE(said.find("[connect]"), std::string::npos) << said;
    EXPECT_EQ(said.find("s3cret"), std::string::npos) << said;
}

TEST(ErrorLogText, TheHeadKeepsWholeCharactersAndValuesLeaveTheLibrarysText)
{
    const std::string ascii39(39, 'a');
    EXPECT_EQ(db::statement_head("SELECT 1"), "SELECT 1");
    EXPECT_EQ(db::statement_head(std::string(40, 'a')), std::string(40, 'a'));
    // The 40th byte would be the first half of a two-byte character.
    EXPECT_EQ(db::statement_head(ascii39 + "足b"), ascii39 + "...");
    EXPECT_EQ(db::statement_head(std::string(38, 'a') + "足b"), std::string(38, 'a') + "足...");

    const struct {
        const char* error;
        std::vector<std::string> values;
        const char* said;
    } cases[] = {
        {"Duplicate entry 'Chief' for key 'bosslist_boss_tel'",
         {"Chief"},
         "Duplicate entry '?' for key 'bosslist_boss_tel'"},
        {"Incorrect integer value: 'abcdef...' for column `nuanzutang`.`userlist`.`user_id` at row 1",
         {"abcdefghij"},
         "Incorrect integer value: '?' for column `nuanzutang`.`userlist`.`user_id` at row 1"},
        // A quote inside the value: taken out where it stands.
        {"Duplicate entry 'it's mine' for key 'k'", {"it's mine"}, "Duplicate entry '?' for key 'k'"},
        // A short value is left in the words of the message, not in quotes.
        {"Duplicate entry '1' for key 'PRIMARY' at row 1", {"1"}, "Duplicate entry '?' for key 'PRIMARY' at row 1"},
        {"Table 'nuanzutang.x' doesn't exist", {"other"}, "Table 'nuanzutang.x' doesn't exist"},
    };
    for (const auto& c : cases) EXPECT_EQ(db::without_values(c.error, c.values), c.said) << c.error;
}

}  // namespace
