#pragma once
// The operator panels of the settings panel, reached as the operator reaches
// them: "Chief" logs in, the settings button shows the settings panel, and an
// opener is clicked with the re-entry box answered.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "app/main_window_fixture.h"
#include "operators/operator_identity.h"
#include "operators/password_hash.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace operators_test {

inline const std::string login_password = "Secret1";

inline void click(const char* name) { QTest::mouseClick(ui::button(name).widget(), Qt::LeftButton); }

class settings_panel_test : public app_test::main_window_test {
protected:
    // "Chief" (boss_id 1) logs in with login_password; the settings panel shows.
    void log_in_to_settings()
    {
        add_operator("Chief", "老板", operators::hash_password(login_password));
        open_window();
        log_in("Chief", login_password);
        ASSERT_TRUE(operators::logged_in());
        click("按钮_系统设置");
        ASSERT_TRUE(ui::panel("外形框_系统设置").visible());
        ui::testing::clear();
    }

    // Clicks an opener; the re-entry box is answered with `typed`, or cancelled,
    // and the box that refuses a wrong text is closed.
    static void open_panel(const char* button, const std::string& typed, bool confirmed = true)
    {
        ui::testing::push_answer(confirmed, typed);
        if (confirmed && typed != login_password) ui::testing::push_answer(true);
        click(button);
    }

    static void open_password_panel() { open_panel("按钮_系统设置_修改密码", login_password); }
    static void open_add_operator_panel() { open_panel("按钮_系统设置_新增管理员", login_password); }
};

}  // namespace operators_test
