// Balloon tip, pop-up menus, timers, the window's frame and the mouse.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/sample_window.h"

using namespace Qt::StringLiterals;

namespace {

using UiPlatform = ui_test::SampleWindow;

// Clicks through the balloon are the window system's to hand out: they are
// tested with real input in real_input_test.cpp.

TEST_F(UiPlatform, BalloonPointsAtThePointWithItsBodyBesideIt)
{
    show_window();
    ui::show_balloon("登录成功", 170, 500, 0, true);
    auto* tip = find<QLabel>(u"气球提示框1");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_TRUE(tip->windowFlags().testFlag(Qt::ToolTip));
    EXPECT_EQ(tip->text(), u"登录成功");
    EXPECT_EQ(tip->property("point").toPoint(), QPoint(170, 500));
    // Above the point where there is room: the pointer's tip on the point's row.
    EXPECT_EQ(tip->geometry().bottom(), 500);
    EXPECT_LT(tip->x(), 170);
    EXPECT_GT(tip->geometry().right(), 170);

    // The next call replaces it; there is one balloon per window. Near the
    // screen's top it hangs below the point.
    ui::show_balloon("充值错误\r\n\r\n请你检查网络", 300, 40, -1, true);
    EXPECT_EQ(window->findChildren<QLabel*>(u"气球提示框1"_s).size(), 1);
    EXPECT_EQ(tip->text(), u"充值错误\n\n请你检查网络");
    EXPECT_EQ(tip->property("point").toPoint(), QPoint(300, 40));
    EXPECT_EQ(tip->y(), 40);
    EXPECT_LT(tip->x(), 300);
    EXPECT_GT(tip->geometry().right(), 300);

    // At the screen's right edge the body stays on the screen.
    const QRect screen = tip->screen()->availableGeometry();
    ui::show_balloon("删除用户成功", screen.right(), 300, -1, true);
    EXPECT_EQ(tip->geometry().right(), screen.right());
    EXPECT_EQ(tip->geometry().bottom(), 300);

    // It goes after a few seconds.
    auto* hide = tip->findChild<QTimer*>();
    ASSERT_NE(hide, nullptr);
    EXPECT_TRUE(hide->isActive());
    EXPECT_GE(hide->interval(), 3000);
    EXPECT_LE(hide->interval(), 6000);
    hide->setInterval(0);  // instead of waiting the seconds out
    hide->start();
    EXPECT_TRUE(test_env::wait_until([&] { return !tip->isVisible(); }, 2000));
}

// Where the balloon's drawing comes closest to the screen row it points at (its
// bottom row above the point, its top row below it): the middle of what is
// drawn in that row, in screen coordinates.
QPoint drawn_tip(QLabel* tip, bool below)
{
    QImage drawn(tip->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    tip->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());  // no window background
    const int y = below ? 0 : drawn.height() - 1;
    int first = -1, last = -1;
    for (int x = 0; x < drawn.width(); ++x)
        if (qAlpha(drawn.pixel(x, y)) > 0) {
            if (first < 0) first = x;
            last = x;
        }
    if (first < 0) return {-1, -1};
    return tip->pos() + QPoint((first + last) / 2, y);
}

TEST_F(UiPlatform, ThePointersTipIsAtThePointForEveryText)
{
    show_window();
    const struct {
        const char* text;
        int x, y;
        bool below;  // near the screen's top
    } cases[] = {
        {"", 300, 500, false},  // the count box's empty list of picks
        {"", 300, 10, true},
        {"1", 300, 500, false},
        {"成功", 300, 10, true},
        {"登录成功", 170, 500, false},
        {"足疗[88]\r\n修脚[40]\r\n按摩[120]", 400, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << c.x << "," << c.y);
        ui::show_balloon(c.text, c.x, c.y, 1, true);
        auto* tip = find<QLabel>(u"气球提示框1");
        ASSERT_TRUE(tip && tip->isVisible());
        EXPECT_EQ(tip->property("point").toPoint(), QPoint(c.x, c.y));
        EXPECT_EQ(drawn_tip(tip, c.below), QPoint(c.x, c.y));
        // The body lies beside the point, not away from it.
        EXPECT_LE(tip->x(), c.x);
        EXPECT_GE(tip->geometry().right(), c.x);
    }
}

TEST_F(UiPlatform, TipAtMousePointsTenPixelsAboveTheMouseAlsoFromATask)
{
    show_window();
    QCursor::setPos(300, 400);
    ASSERT_EQ(QCursor::pos(), QPoint(300, 400));

    ui::show_tip_at_mouse("充值成功");
    auto* tip = find<QLabel>(u"气球提示框1");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), u"充值成功");
    EXPECT_EQ(tip->property("point").toPoint(), QPoint(300, 390));
    EXPECT_EQ(tip->geometry().bottom(), 390);

    ui::show_tip_at_mouse("");
    EXPECT_EQ(tip->text(), u"感谢你使用青柠软件");
    EXPECT_EQ(tip->property("point").toPoint(), QPoint(300, 390));

    // A task's tip is handed over to the window thread (the balloon aborts otherwise).
    ui::start_thread([] { ui::show_tip_at_mouse("删除用户成功"); });
    ASSERT_TRUE(test_env::wait_until([] { return ui::testing::running_tasks() == 0; }));
    EXPECT_EQ(tip->text(), u"删除用户成功");
}

TEST_F(UiPlatform, MenusAndTheirItems)
{
    auto* menu = window->findChild<QMenu*>(u"充值操作"_s);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->objectName(), u"删除充值记录");
    EXPECT_EQ(menu->actions()[0]->text(), u"删除充值记录");

    int first = 0, second = 0;
    ui::on_menu_item("充值操作", "删除充值记录", [&] { ++first; });
    ui::on_menu_item("充值操作", "删除充值记录", [&] { ++second; });
    menu->actions()[0]->trigger();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    show_window();
    QCursor::setPos(window->mapToGlobal(QPoint(200, 150)));
    ui::popup_menu("会员操作");
    auto* members = window->findChild<QMenu*>(u"会员操作"_s);
    EXPECT_TRUE(test_env::wait_until([&] { return members->isVisible(); }, 2000));
    members->close();
}

TEST_F(UiPlatform, TimerTicksOnTheWindowThreadAndRestartReplacesTheHandler)
{
    int ticks = 0, other = 0;
    ui::start_timer("时钟1", 5, [&] { ++ticks; });
    auto* timer = window->findChild<QTimer*>(u"时钟1"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 5);
    EXPECT_TRUE(test_env::wait_until([&] { return ticks >= 2; }, 5000));

    ui::start_timer("时钟1", 200, [&] { ++other; });
    EXPECT_EQ(window->findChildren<QTimer*>(u"时钟1"_s).size(), 1);
    EXPECT_EQ(timer->interval(), 200);
    const int ticks_before = ticks;
    EXPECT_TRUE(test_env::wait_until([&] { return other >= 1; }, 5000));
    EXPECT_EQ(ticks, ticks_before);
    ui::stop_timer("时钟1");
    EXPECT_FALSE(timer->isActive());
}

TEST_F(UiPlatform, WindowFrameAndMouse)
{
    show_window();
    EXPECT_EQ(ui::main_window(), window.get());
    EXPECT_EQ(ui::window_left(), window->frameGeometry().x());
    EXPECT_EQ(ui::window_top(), window->frameGeometry().y());
    ui::set_window_height(700);
    EXPECT_EQ(ui::window_height(), 700);
    EXPECT_EQ(window->frameGeometry().height(), 700);

    QCursor::setPos(321, 234);
    EXPECT_EQ(ui::mouse_x(), 321);
    EXPECT_EQ(ui::mouse_y(), 234);
}

}  // namespace
