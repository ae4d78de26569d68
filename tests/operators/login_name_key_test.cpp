// The start script's step that gives an operators table made before the
// unique key on the login name its key, run against the test database.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/test_env.h"

namespace {

struct run_result {
    int code = -1;
    std::string output;  // standard output and error
};

// Runs scripts/login-name-key.sh with a client option file naming the test database.
run_result run_key_script(const std::string& config_dir)
{
    const std::string options = config_dir + "/client.cnf";
    {
        std::ofstream out(options);
        out << "[client]\nhost=" << std::getenv("NZT_TEST_DB_HOST") << "\nport=17002\nprotocol=tcp\n"
            << "user=nuanzutang\npassword=" << std::getenv("NZT_TEST_DB_PASSWORD") << "\n";
    }
    const std::string command =
        "bash '" NZT_SOURCE_DIR "/scripts/login-name-key.sh' --defaults-file='" + options + "' 2>&1";
    run_result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

bool has_key()
{
    return test_env::sql_value("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = 'nuanzutang' "
                               "AND TABLE_NAME = 'bosslist' AND INDEX_NAME = 'bosslist_boss_tel'") != "0";
}

void add(const std::string& tel)
{
    ASSERT_TRUE(
        test_env::sql("INSERT INTO `bosslist` (`boss_tel`, `boss_name`, `boss_key`) VALUES (?, 'n', 'k')", {tel}));
}

class LoginNameKey : public test_env::db_test {};

TEST_F(LoginNameKey, AnOldTableGetsTheKeyOnceNoTwoLoginNamesAreEqualAndIsToldWhichRowsStandInTheWay)
{
    const std::string config_dir = std::getenv("XDG_CONFIG_HOME");
    test_env::without_login_name_key old_table;
    add("Chief");
    add("cashier");
    add("chief ");

    run_result r = run_key_script(config_dir);
    // The shop can still start; the warning names both rows of the one name.
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("NOT added"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("1\tChief"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("3\tchief "), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("cashier"), std::string::npos) << r.output;
    EXPECT_FALSE(has_key());
    EXPECT_EQ(test_env::sql_value("SELECT COUNT(*) FROM `bosslist`"), "3");

    ASSERT_TRUE(test_env::sql("UPDATE `bosslist` SET `boss_tel` = 'chief2' WHERE `boss_id` = 3"));
    r = run_key_script(config_dir);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("made unique"), std::string::npos) << r.output;
    EXPECT_TRUE(has_key());
    EXPECT_FALSE(test_env::sql("INSERT INTO `bosslist` (`boss_tel`) VALUES ('CHIEF')"));

    // Once there, every later start leaves it alone without a word.
    r = run_key_script(config_dir);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.output, "");
    EXPECT_TRUE(has_key());
}

}  // namespace
