// The pictures drawn here for picture buttons.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "ui/sample_window.h"
#include "ui/widgets.h"

namespace {

using UiWidgets = ui_test::SampleWindow;
using look = ui::detail::picture_button::look;

// Sums the red, green and blue of one pixel, horizontally centred and six rows above the bottom,
// so pure white gives 765 and black gives 0.
int brightness(const QPixmap& pix)
{
    const QImage img = pix.toImage();
    const QColor c = img.pixelColor(img.width() / 2, img.height() - 6);
    return c.red() + c.green() + c.blue();
}

TEST_F(UiWidgets, PictureButtonHasThreeDistinctPictures)
{
    auto* button = find<ui::detail::picture_button>(u"按钮_会员管理");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->words(), u"会员管理");
    const QPixmap normal = button->picture(look::normal);
    const QPixmap hovered = button->picture(look::hovered);
    const QPixmap pressed = button->picture(look::pressed);
    EXPECT_EQ(normal.size(), QSize(100, 100));
    // The pixmaps are compared through toImage, so the check is on the drawn pixels.
    EXPECT_NE(normal.toImage(), hovered.toImage());
    EXPECT_NE(normal.toImage(), pressed.toImage());
    EXPECT_GT(brightness(hovered), brightness(normal));
    EXPECT_LT(brightness(pressed), brightness(normal));

    EXPECT_EQ(button->current_look(), look::normal);
    // Pressing the mouse alone switches current_look to pressed; the release afterwards lets the
    // button go back.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(button->current_look(), look::pressed);
    QTest::mouseRelease(button, Qt::LeftButton);
}

}  // namespace
