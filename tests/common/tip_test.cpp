// The balloon tip at the mouse.
#include <gtest/gtest.h>

#include <QCursor>

#include "app/main_window_fixture.h"
#include "common/tip.h"

namespace {

class TipAtMouse : public app_test::main_window_test {};

TEST_F(TipAtMouse, ShowsTheTextTenPixelsAboveTheMouseAndTheGreetingForNoText)
{
    open_window();
    QCursor::setPos(300, 400);
    // Checked back, so a cursor that did not move fails here, not at the tip's point.
    ASSERT_EQ(QCursor::pos(), QPoint(300, 400));

    common::show_tip_at_mouse("充值成功");
    app_test::balloon_state tip = app_test::balloon();
    EXPECT_TRUE(tip.shown);
    EXPECT_EQ(app_test::u8(tip.text), app_test::u8("充值成功"));
    // Cursor (300, 400) gives (300, 390): ten pixels up.
    EXPECT_EQ(tip.point, QPoint(300, 390));

    // Empty text shows the greeting instead, at the same point.
    common::show_tip_at_mouse("");
    tip = app_test::balloon();
    EXPECT_EQ(app_test::u8(tip.text), app_test::u8("感谢你使用青柠软件"));
    EXPECT_EQ(tip.point, QPoint(300, 390));
}

}  // namespace
