// Draws the real main window on its login page into a PNG file for the README.
// Off by default; scripts/login-screenshot.sh runs it.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdlib>

#include "app/main_window_fixture.h"
#include "settings/settings.h"
#include "ui/controls.h"

namespace {

class LoginScreenshot : public app_test::main_window_test {};

TEST_F(LoginScreenshot, DISABLED_SavesTheLoginPage)
{
    add_operator("Chief", "老板", "unused");
    add_operator("13800000000", "收银", "unused");
    settings::write_value("配置", "最近登录的用户名", "Chief");
    open_window();
    ASSERT_TRUE(wait_for_login_names(2, 0));
    const char* path = std::getenv("NZT_SCREENSHOT");
    ASSERT_TRUE(path && *path) << "NZT_SCREENSHOT names the PNG file to write";
    const QPixmap shot = window->grab();
    ASSERT_TRUE(shot.save(QString::fromLocal8Bit(path), "PNG"));
}

}  // namespace
