// The main window's frame on the real window: how it opens, the tab lock
// before login, the settings button and the newest-first preference.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

#include "app/main_window_fixture.h"
#include "app/program.h"
#include "operators/login_names.h"
#include "operators/operator_identity.h"
#include "settings/settings.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/text.h"

namespace {

using app_test::main_window_test;

class MainWindow : public main_window_test {};

// Clicks the header of tab `page` as the operator does.
void click_tab(int page)
{
    auto* tabs = qobject_cast<QTabWidget*>(ui::tabs("选择夹1").widget());
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void click(const char* name) { QTest::mouseClick(ui::button(name).widget(), Qt::LeftButton); }

TEST_F(MainWindow, OpensOnTheSettingsPageWithTheFocusInTheHiddenNameBox)
{
    open_window();
    EXPECT_EQ(window->windowTitle(), u"暖足堂-洗脚店管理系统");
    EXPECT_EQ(ui::window_height(), 700);
    EXPECT_EQ(ui::tabs("选择夹1").current(), 3);
    EXPECT_EQ(ui::tabs("选择夹1").top(), 105);
    EXPECT_FALSE(ui::edit("编辑框_用户名").visible());
    EXPECT_TRUE(ui::edit("编辑框_用户名").has_focus());
    EXPECT_FALSE(ui::list("超级列表框_会员管理_会员列表备用").visible());
    EXPECT_FALSE(ui::panel("外形框_系统设置").visible());
    // No settings file: the newest-first box starts unchecked.
    EXPECT_FALSE(ui::check("选择框_新纪录在最前").checked());
    EXPECT_FALSE(operators::logged_in());
}

TEST_F(MainWindow, NewestFirstBoxIsCheckedOnlyForExactlyTrue)
{
    struct case_ {
        const char* value;
        bool checked;
    };
    const case_ cases[] = {{"真", true}, {"真 ", false}, {" 真", false}, {"", false}, {"假", false}, {"1", false}};
    for (const case_& c : cases) {
        SCOPED_TRACE(app_test::u8(c.value));
        settings::write_value("列表显示配置", "新纪录在最前", c.value);
        open_window();
        EXPECT_EQ(ui::check("选择框_新纪录在最前").checked(), c.checked);
        // Opening writes nothing back.
        EXPECT_EQ(settings::read_value("列表显示配置", "新纪录在最前"), c.value);
        close_window();
    }
}

TEST_F(MainWindow, BeforeLoginTheTabsSnapBackAndTheTopButtonsDoNothing)
{
    open_window();
    for (int page : {0, 1, 2}) {
        click_tab(page);
        EXPECT_EQ(ui::tabs("选择夹1").current(), 3) << page;
        ui::tabs("选择夹1").set_current(page);
        EXPECT_EQ(ui::tabs("选择夹1").current(), 3) << page;
    }
    for (const char* button : {"按钮_会员管理", "按钮_会员充值", "按钮_会员消费", "按钮_系统设置"}) {
        click(button);
        EXPECT_EQ(ui::tabs("选择夹1").current(), 3);
        EXPECT_FALSE(ui::panel("外形框_系统设置").visible());
    }
}

TEST_F(MainWindow, AfterLoginTheTabsChangeAndTheSettingsButtonShowsThePanelWithItsSubPanelsClosed)
{
    add_operator("Chief", "老板", "pw");
    open_window();
    log_in("Chief", "pw");
    ASSERT_TRUE(operators::logged_in());

    click_tab(1);
    EXPECT_EQ(ui::tabs("选择夹1").current(), 1);
    // The page header alone shows the panel as it was left: hidden so far.
    click_tab(3);
    EXPECT_EQ(ui::tabs("选择夹1").current(), 3);
    EXPECT_FALSE(ui::panel("外形框_系统设置").visible());

    click_tab(0);
    click("按钮_系统设置");
    EXPECT_EQ(ui::tabs("选择夹1").current(), 3);
    EXPECT_TRUE(ui::panel("外形框_系统设置").visible());

    for (const char* sub : {"外形框_修改密码", "外形框_系统设置_新增管理员", "外形框_修改消费项目"})
        ui::panel(sub).set_visible(true);
    click_tab(2);
    click("按钮_系统设置");
    EXPECT_EQ(ui::tabs("选择夹1").current(), 3);
    EXPECT_TRUE(ui::panel("外形框_系统设置").visible());
    for (const char* sub : {"外形框_修改密码", "外形框_系统设置_新增管理员", "外形框_修改消费项目"})
        EXPECT_FALSE(ui::panel(sub).visible()) << app_test::u8(sub);
}

TEST_F(MainWindow, NewestFirstBoxWritesTrueThenFalse)
{
    add_operator("Chief", "老板", "pw");
    open_window();
    log_in("Chief", "pw");
    click("按钮_系统设置");
    QWidget* box = ui::check("选择框_新纪录在最前").widget();
    const QPoint indicator(8, box->height() / 2);

    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    EXPECT_TRUE(ui::check("选择框_新纪录在最前").checked());
    EXPECT_EQ(settings::read_value("列表显示配置", "新纪录在最前"), "真");

    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    EXPECT_FALSE(ui::check("选择框_新纪录在最前").checked());
    EXPECT_EQ(settings::read_value("列表显示配置", "新纪录在最前"), "假");
}

// A window that is gone takes its background fill with it: the fill of a
// closed window touches nothing of the next one, however quickly windows come
// and go.
TEST_F(MainWindow, WindowsComeAndGoWithoutTheirBackgroundWorkMixingIn)
{
    for (int i = 0; i < 40; ++i) add_operator("op" + std::to_string(i), "x", "k");
    for (int round = 0; round < 5; ++round) {
        open_window();
        close_window();
    }
    open_window();
    // A fill of this window, held back until the next window is up.
    std::atomic<bool> go = false;
    ui::start_thread([&] {
        while (!go) std::this_thread::yield();
        operators::login_names_thread();
    });
    QPointer<QWidget> old_window = window.get();
    close_window();
    EXPECT_TRUE(old_window.isNull());
    open_window();
    ASSERT_TRUE(wait_for_login_names(40, 0));

    add_operator("late", "x", "k");
    ui::combo("组合框_登录用户名").set_text("typed");
    go = true;
    ASSERT_TRUE(test_env::wait_until([] { return ui::testing::running_tasks() == 0; }));
    EXPECT_EQ(ui::combo("组合框_登录用户名").count(), 40);
    EXPECT_EQ(ui::combo("组合框_登录用户名").text(), "typed");
}

// The program ends (its window is closed and the loop left) while tasks hand
// work over, again and again: the run returns once each task heard "gone" and
// ended, and nothing reaches a destroyed window or application.
TEST_F(MainWindow, TheProgramEndsWhileTasksHandWorkOver)
{
    for (int i = 0; i < 200; ++i) add_operator("op" + std::to_string(i), "x", "k");
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        auto handed = std::make_shared<std::atomic<int>>(0);
        auto heard_gone = std::make_shared<std::atomic<int>>(0);
        QTimer::singleShot(0, [=] {
            for (int i = 0; i < 3; ++i) {
                ui::start_thread([=] {
                    while (ui::on_window_thread([] { ui::combo("组合框_登录用户名").count(); })) ++*handed;
                    ++*heard_gone;
                });
            }
            // The operator closes the window after a varying number of hand-overs.
            auto* closer = new QTimer(ui::main_window());
            QObject::connect(closer, &QTimer::timeout, [=] {
                if (*handed >= round * 5) ui::main_window()->close();
            });
            closer->start(0);
        });
        EXPECT_EQ(app::run_main_window(), 0);
        EXPECT_EQ(ui::testing::running_tasks(), 0);
        EXPECT_EQ(*heard_gone, 3);
    }
}

}  // namespace
