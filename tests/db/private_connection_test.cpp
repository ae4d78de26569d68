#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <optional>

#include "db/connection.h"
#include "db/private_connection.h"
#include "db/server_threads.h"
#include "db/stalling_proxy.h"
#include "db/statement.h"
#include "support/test_env.h"

namespace {

using PrivateConnection = test_env::db_test;

TEST_F(PrivateConnection, ClosedWhenTheTaskEnds)
{
    unsigned long id = 0;
    {
        db::private_connection connection;
        ASSERT_NE(connection.get(), nullptr);
        id = mysql_thread_id(connection.get());
        auto set = db::query(connection.get(), "SELECT @@character_set_connection AS cs, DATABASE() AS db");
        ASSERT_TRUE(set);
        EXPECT_EQ(set->text("cs"), "gbk");
        EXPECT_EQ(set->text("db"), "nuanzutang");
        EXPECT_TRUE(server_thread_alive(id));
    }
    EXPECT_TRUE(server_thread_ends(id));
}

TEST_F(PrivateConnection, FailedConnectLeavesStatementsFailing)
{
    test_env::point_db_at_nothing();
    db::private_connection connection;
    EXPECT_EQ(connection.get(), nullptr);
    EXPECT_FALSE(db::execute(connection.get(), "DO 1"));
}

TEST_F(PrivateConnection, SettingsComeFromTheOptionFileOfTheMoment)
{
    // Another configuration folder, chosen after the first connect, is honoured.
    const std::string first = std::getenv("XDG_CONFIG_HOME");
    EXPECT_EQ(db::option_file_path(), first + "/nzt/db.cnf");
    const std::string second = test_env::fresh_config_dir();
    EXPECT_EQ(db::option_file_path(), second + "/nzt/db.cnf");
    EXPECT_NE(db::private_connection().get(), nullptr);

    // No option file: nothing to connect to.
    std::filesystem::remove(second + "/nzt/db.cnf");
    EXPECT_EQ(db::private_connection().get(), nullptr);

    // The password is the file's: a wrong one is refused.
    std::ofstream(second + "/nzt/db.cnf")
        << "[nuanzutang]\nhost=" << std::getenv("NZT_TEST_DB_HOST") << "\npassword=wrong\n";
    EXPECT_EQ(db::private_connection().get(), nullptr);
}

TEST_F(PrivateConnection, StatementOnAStalledServerFailsInBoundedTime)
{
    // The server stops answering after the connect: the statement fails after
    // the read timeout instead of waiting without end.
    auto proxy = relay_for_the_program();
    ASSERT_TRUE(proxy);
    db::set_read_write_timeout(1);
    db::private_connection connection;
    ASSERT_NE(connection.get(), nullptr);
    ASSERT_TRUE(db::execute(connection.get(), "DO 1"));
    proxy->stall();
    const auto start = std::chrono::steady_clock::now();
    auto statement = std::async(std::launch::async, [&] {
        const bool failed = !db::query(connection.get(), "SELECT 1");
        db::thread_end();
        return failed;
    });
    if (statement.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        proxy.reset();  // the link closes, so the statement ends and the test fails instead of hanging
        statement.wait();
        FAIL() << "a statement on a stalled server still waited after 5 s";
    }
    EXPECT_TRUE(statement.get());
    std::cout << "statement on a stalled server failed after "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()
              << " ms\n";
}

TEST_F(PrivateConnection, OptionFileOthersMayWriteIsRefusedAndOneTheyMayReadIsWarnedOf)
{
    // A file others may write could make the client library load code of the
    // writer's choice; one they may read gives them the password.
    const char* const refused = "group or others may write";
    const char* const warned = "chmod 600";
    const struct {
        mode_t mode;
        const char* said;  // nullptr: nothing
    } cases[] = {{0600, nullptr}, {0400, nullptr}, {0640, warned}, {0604, warned},
                 {0620, refused}, {0602, refused}, {0666, refused}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode);
        test_env::fresh_config_dir();  // a reason is said once per file
        const std::string file = db::option_file_path();
        ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
        testing::internal::CaptureStderr();
        db::private_connection connection;
        db::private_connection again;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(connection.get() != nullptr, c.said != refused);
        EXPECT_EQ(again.get() != nullptr, c.said != refused);
        if (!c.said) {
            EXPECT_EQ(said, "");
            continue;
        }
        // One line however many connects, naming the file.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(file), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        if (c.said == refused) {
            EXPECT_NE(connection.error().find(file), std::string::npos) << connection.error();
        } else {
            EXPECT_NE(said.find("readable by its owner only"), std::string::npos) << said;
        }
    }

    // A file of another user: only root can make one here.
    if (geteuid() == 0) {
        test_env::fresh_config_dir();
        const std::string file = db::option_file_path();
        ASSERT_EQ(chmod(file.c_str(), 0600), 0);
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(db::private_connection().get(), nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("does not belong to the user"), std::string::npos) << said;
    }
}

TEST(OptionFilePath, FollowsTheXdgRule)
{
    const bool had_xdg = std::getenv("XDG_CONFIG_HOME") != nullptr;
    const std::string saved = had_xdg ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(db::option_file_path(), "/tmp/cfg/nzt/db.cnf");
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(db::option_file_path(), home + "/.config/nzt/db.cnf");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(db::option_file_path(), home + "/.config/nzt/db.cnf");
    if (had_xdg) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
