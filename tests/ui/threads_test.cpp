// Controls belong to the window thread; background routines hand work over.
#include <gtest/gtest.h>

#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/sample_window.h"
#include "support/join_worker.h"

namespace {

using UiThreads = ui_test::SampleWindow;

TEST_F(UiThreads, BackgroundWorkRunsOnTheWindowThreadAndWaits)
{
    ui::combo("组合框_登录用户名");  // exists before the thread starts
    std::atomic<bool> done{false};
    QThread* ran_on = nullptr;
    std::vector<int> counts_seen;
    std::thread worker([&] {
        for (int i = 0; i < 20; ++i) {
            ui::on_window_thread([&] {
                ran_on = QThread::currentThread();
                ui::combo("组合框_登录用户名").add_item("1380000000" + std::to_string(i % 10), i);
            });
            // The call returned, so the item is there.
            int count = 0;
            ui::on_window_thread([&] { count = ui::combo("组合框_登录用户名").count(); });
            counts_seen.push_back(count);
        }
        done = true;
    });
    EXPECT_TRUE(test_env::join_worker(worker, done));
    EXPECT_EQ(ran_on, QThread::currentThread());
    ASSERT_EQ(counts_seen.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(counts_seen[static_cast<size_t>(i)], i + 1);
}

TEST_F(UiThreads, OnTheWindowThreadItRunsAtOnce)
{
    bool ran = false;
    ui::on_window_thread([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(UiThreads, NothingRunsOnceTheWindowIsGone)
{
    window.reset();
    std::atomic<bool> done{false};
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        ui::on_window_thread([&] { ran = true; });
        done = true;
    });
    EXPECT_TRUE(test_env::join_worker(worker, done));
    EXPECT_FALSE(ran);
    bool ran_here = false;
    ui::on_window_thread([&] { ran_here = true; });
    EXPECT_FALSE(ran_here);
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
