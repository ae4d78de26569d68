// The login-name list filled in the background when the window opens.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "operators/login_names.h"
#include "settings/settings.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace {

using app_test::main_window_test;

class LoginNames : public main_window_test {};

TEST_F(LoginNames, TheRememberedNameIsSelected)
{
    struct case_ {
        const char* what;
        std::vector<std::string> tels;
        std::string remembered;
        int current;
    };
    // A database made without the unique key may hold a login name twice.
    test_env::without_login_name_key duplicates_allowed;
    const case_ cases[] = {
        {"third of five", {"a1", "a2", "Chief", "a4", "a5"}, "Chief", 2},
        {"no row equals it", {"a1", "a2", "a3", "a4", "a5"}, "Chief", 0},
        {"letter case counts", {"a1", "chief", "a3"}, "Chief", 0},
        {"nothing remembered", {"a1", "a2", "a3"}, "", 0},
        {"two rows carry it: the later", {"Chief", "Chief"}, "Chief", 1},
        {"two of four carry it: the later", {"Chief", "b", "Chief", "d"}, "Chief", 2},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_env::empty_tables());
        for (std::size_t i = 0; i < c.tels.size(); ++i) add_operator(c.tels[i], "name", "key");
        settings::write_value("配置", "最近登录的用户名", c.remembered);
        open_window();
        ASSERT_TRUE(wait_for_login_names(static_cast<int>(c.tels.size()), c.current));
        ui::item_box box = ui::combo("组合框_登录用户名");
        for (int i = 0; i < box.count(); ++i) {
            EXPECT_EQ(box.item_text(i), c.tels[static_cast<std::size_t>(i)]);
            // Item values are the operators' ids, in the server's row order.
            EXPECT_EQ(box.item_value(i), i + 1);
        }
        EXPECT_EQ(box.text(), c.tels[static_cast<std::size_t>(c.current)]);
        close_window();
    }
}

// Runs one more fill as a task of the current window, and waits for every
// task to end.
void fill_to_the_end()
{
    ui::start_thread(operators::login_names_thread);
    ASSERT_TRUE(test_env::wait_until([] { return ui::testing::running_tasks() == 0; }));
}

TEST_F(LoginNames, NoOperatorsOrNoServerGiveAnEmptyListAndAnEmptyLoginIsRefused)
{
    for (bool server : {true, false}) {
        SCOPED_TRACE(server ? "no operators" : "no server");
        if (!server) {
            // Rows that an unreachable server would hold must not show up.
            add_operator("Chief", "name", "key");
            test_env::point_db_at_nothing();
        }
        open_window();
        fill_to_the_end();
        ui::item_box box = ui::combo("组合框_登录用户名");
        EXPECT_EQ(box.count(), 0);
        EXPECT_EQ(box.current(), -1);
        EXPECT_EQ(box.text(), "");

        ui::testing::clear();
        ui::testing::push_answer(true);
        ui::edit("编辑框_密码").set_text("whatever");
        QTest::mouseClick(ui::button("按钮_登录系统").widget(), Qt::LeftButton);
        ASSERT_EQ(ui::testing::asked_dialogs().size(), 1u);
        EXPECT_EQ(ui::testing::asked_dialogs()[0].text, "您输入的用户名或密码错误");
        close_window();
    }
}

TEST_F(LoginNames, TheFillReplacesWhatTheOperatorTypedMeanwhile)
{
    add_operator("a1", "name", "key");
    add_operator("Chief", "name", "key");
    settings::write_value("配置", "最近登录的用户名", "Chief");
    open_window();
    ASSERT_TRUE(wait_for_login_names(2, 1));
    ui::combo("组合框_登录用户名").set_text("typed");
    fill_to_the_end();
    EXPECT_EQ(ui::combo("组合框_登录用户名").count(), 2);
    EXPECT_EQ(ui::combo("组合框_登录用户名").text(), "Chief");
}

// A few hundred operators arrive from the background while the window goes on
// handling the operator's events. Every combo-box operation
// runs on the window thread: the ui layer aborts otherwise.
TEST_F(LoginNames, AFewHundredOperatorsFillWhileTheWindowKeepsWorking)
{
    constexpr int operators_count = 300;
    std::string values;
    std::vector<std::string> params;
    for (int i = 0; i < operators_count; ++i) {
        values += i ? ",(?, 'n', 'k')" : "(?, 'n', 'k')";
        params.push_back("tel" + std::to_string(i));
    }
    ASSERT_TRUE(test_env::sql("INSERT INTO `bosslist` (`boss_tel`, `boss_name`, `boss_key`) VALUES " + values, params));
    settings::write_value("配置", "最近登录的用户名", "tel250");
    open_window();
    int clicks = 0;
    const bool filled = test_env::wait_until(
        [&] {
            // The tab lock keeps working during the fill.
            ui::tabs("选择夹1").set_current(clicks++ % 3);
            EXPECT_EQ(ui::tabs("选择夹1").current(), 3);
            ui::item_box box = ui::combo("组合框_登录用户名");
            return box.count() == operators_count && box.current() == 250;
        },
        20000);
    ASSERT_TRUE(filled);
    ui::item_box box = ui::combo("组合框_登录用户名");
    EXPECT_EQ(box.item_text(0), "tel0");
    EXPECT_EQ(box.item_text(operators_count - 1), "tel" + std::to_string(operators_count - 1));
    EXPECT_EQ(box.text(), "tel250");
}

// Benchmark, run by hand: --gtest_also_run_disabled_tests
// --gtest_filter=*FillTime* (NZT_BENCH_OPERATORS sets the number, 200,000 by default).
TEST_F(LoginNames, DISABLED_FillTime)
{
    const char* env = std::getenv("NZT_BENCH_OPERATORS");
    const int operators_count = env ? std::atoi(env) : 200'000;
    for (int first = 0; first < operators_count; first += 5'000) {
        std::string values;
        std::vector<std::string> params;
        for (int i = first; i < std::min(operators_count, first + 5'000); ++i) {
            values += i > first ? ",(?, 'n', 'k')" : "(?, 'n', 'k')";
            params.push_back("tel" + std::to_string(i));
        }
        ASSERT_TRUE(
            test_env::sql("INSERT INTO `bosslist` (`boss_tel`, `boss_name`, `boss_key`) VALUES " + values, params));
    }
    QElapsedTimer clock;
    clock.start();
    open_window();
    ASSERT_TRUE(
        test_env::wait_until([&] { return ui::combo("组合框_登录用户名").count() == operators_count; }, 600'000));
    std::printf("login-name fill of %d operators: %lld ms\n", operators_count, static_cast<long long>(clock.elapsed()));
}

}  // namespace
