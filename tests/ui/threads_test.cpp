// Controls belong to the window thread; background tasks hand work over and
// hear "gone" once their window is.
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <memory>
#include <thread>

#include "support/join_worker.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/sample_window.h"

namespace {

using UiThreads = ui_test::SampleWindow;

bool tasks_ended()
{
    return test_env::wait_until([] { return ui::testing::running_tasks() == 0; });
}

// What a task that hands over until it hears "gone" saw; shared, so that it
// outlives the test should the task outlive it.
struct hand_over_log {
    std::atomic<int> handed{0};
    std::atomic<bool> heard_gone{false};
};

// Starts a task that adds an item to the login-name box per hand-over until it hears "gone".
std::shared_ptr<hand_over_log> start_adding_items()
{
    auto log = std::make_shared<hand_over_log>();
    ui::start_thread([log] {
        while (ui::on_window_thread([] { ui::combo("组合框_登录用户名").add_item("x"); })) ++log->handed;
        log->heard_gone = true;
    });
    return log;
}

TEST_F(UiThreads, BackgroundWorkRunsOnTheWindowThreadAndWaits)
{
    ui::combo("组合框_登录用户名");  // exists before the task starts
    std::atomic<bool> done{false};
    QThread* ran_on = nullptr;
    std::vector<int> counts_seen;
    bool all_ran = true;
    ui::start_thread([&] {
        for (int i = 0; i < 20; ++i) {
            all_ran &= ui::on_window_thread([&] {
                ran_on = QThread::currentThread();
                ui::combo("组合框_登录用户名").add_item("1380000000" + std::to_string(i % 10), i);
            });
            // The call returned, so the item is there.
            int count = 0;
            all_ran &= ui::on_window_thread([&] { count = ui::combo("组合框_登录用户名").count(); });
            counts_seen.push_back(count);
        }
        done = true;
    });
    ASSERT_TRUE(test_env::wait_until([&] { return done.load(); }));
    EXPECT_TRUE(tasks_ended());
    EXPECT_TRUE(all_ran);
    EXPECT_EQ(ran_on, QThread::currentThread());
    ASSERT_EQ(counts_seen.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(counts_seen[static_cast<size_t>(i)], i + 1);
}

TEST_F(UiThreads, OnTheWindowThreadItRunsAtOnce)
{
    bool ran = false;
    EXPECT_TRUE(ui::on_window_thread([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST_F(UiThreads, ATaskHearsGoneOnceItsWindowIsClosedOrReplaced)
{
    for (bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "replaced by another main window" : "closed");
        std::atomic<bool> go{false};
        std::atomic<bool> ran{false};
        std::atomic<int> answer{-1};
        std::atomic<int> inner_answer{-1};
        ui::start_thread([&] {
            while (!go) std::this_thread::yield();
            answer = ui::on_window_thread([&] { ran = true; });
            // A task started by the task holds the same ticket.
            ui::start_thread([&] { inner_answer = ui::on_window_thread([&] { ran = true; }); });
        });
        QWidget* old = window.get();
        if (replaced) {
            ui::set_main_window(new QWidget(window.get()));  // a window that lives on
        } else {
            window.reset();
        }
        go = true;
        ASSERT_TRUE(tasks_ended());
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(inner_answer, 0);
        EXPECT_FALSE(ran);
        if (replaced) ui::set_main_window(old);
    }
}

TEST_F(UiThreads, OutsideATaskTheCurrentMainWindowCounts)
{
    window.reset();
    std::atomic<bool> done{false};
    std::atomic<bool> ran{false};
    std::atomic<bool> answer{true};
    std::thread worker([&] {
        answer = ui::on_window_thread([&] { ran = true; });
        done = true;
    });
    EXPECT_TRUE(test_env::join_worker(worker, done));
    EXPECT_FALSE(answer);
    EXPECT_FALSE(ran);
    bool ran_here = false;
    EXPECT_FALSE(ui::on_window_thread([&] { ran_here = true; }));
    EXPECT_FALSE(ran_here);
}

// Windows destroyed while their tasks hand work over, again and again: every
// task hears "gone" and ends; nothing reaches a destroyed control.
TEST_F(UiThreads, WindowsGoWhileTheirTasksHandOver)
{
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        if (!window) SetUp();
        std::vector<std::shared_ptr<hand_over_log>> logs;
        for (int i = 0; i < 3; ++i) logs.push_back(start_adding_items());
        ASSERT_TRUE(test_env::wait_until([&] { return logs.back()->handed >= round; }));
        window.reset();
        ASSERT_TRUE(tasks_ended());
        for (const auto& log : logs) EXPECT_TRUE(log->heard_gone);
    }
}

// Ending the program's background work while tasks hand over: end_tasks
// returns once every task has heard "gone" and ended; tasks started later work.
TEST_F(UiThreads, EndingTasksWaitsUntilEachHeardGone)
{
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::shared_ptr<hand_over_log>> logs;
        for (int i = 0; i < 3; ++i) logs.push_back(start_adding_items());
        ASSERT_TRUE(test_env::wait_until([&] { return logs.back()->handed >= round; }));
        ui::end_tasks();
        EXPECT_EQ(ui::testing::running_tasks(), 0);
        for (const auto& log : logs) EXPECT_TRUE(log->heard_gone);
    }
    std::atomic<bool> answer{false};
    ui::start_thread([&] { answer = ui::on_window_thread([] {}); });
    ASSERT_TRUE(tasks_ended());
    EXPECT_TRUE(answer);
}

using UiThreadsDeath = ui_test::SampleWindow;

TEST_F(UiThreadsDeath, AControlUsedOffTheWindowThreadStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ui::control box = ui::edit("编辑框_密码");
    EXPECT_DEATH(std::thread([&] { (void)box.text(); }).join(), "off the window thread");
    EXPECT_DEATH(std::thread([] { ui::edit("编辑框_密码"); }).join(), "off the window thread");
    EXPECT_DEATH(std::thread([] { ui::show_balloon("x", 0, 0, -1, true); }).join(), "off the window thread");
}

}  // namespace
