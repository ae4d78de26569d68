// Draws the real window with the masked box that asks the login password again
// open over the settings panel, into a PNG file for the README. Off by
// default; scripts/screenshots.sh runs it.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

#include "operators/settings_panel_fixture.h"
#include "support/modal.h"
#include "ui/text.h"

namespace {

class PasswordBoxScreenshot : public operators_test::settings_panel_test {};

TEST_F(PasswordBoxScreenshot, DISABLED_SavesTheMaskedPasswordBox)
{
    log_in_to_settings();
    ::testing::AssertionResult saved = ::testing::AssertionFailure() << "no box was asked";
    QString title;
    test_env::when_modal([&](QWidget* modal) {
        title = modal->windowTitle();
        // Half a password typed in, so the picture shows its masked characters.
        if (auto* text = modal->findChild<QLineEdit*>()) QTest::keyClicks(text, QStringLiteral("Secr"));
        saved = app_test::save_screenshot(*window, modal);
        if (auto* box = qobject_cast<QDialog*>(modal)) box->reject();
    });
    operators_test::click("按钮_系统设置_修改密码");
    EXPECT_EQ(title, ui::to_qt("原密码二次确认"));
    EXPECT_TRUE(saved);
}

}  // namespace
