// Opening the password panel and the add-operator panel: the login password
// asked again, the panel placed below its button.
#include <gtest/gtest.h>

#include <string>

#include "operators/settings_panel_fixture.h"

namespace {

using app_test::u8;
using operators_test::login_password;

// All three panels take part in the checks, including the third, which no opener in this file
// opens, so opening one panel must hide it too.
const char* const settings_panels[] = {"外形框_修改密码", "外形框_系统设置_新增管理员", "外形框_修改消费项目"};

// One panel's opening: its button, the panel, the expected prompt and title of the re-entry box,
// the box that must get the focus, and the panel's expected left and top.
struct opener {
    const char* button;
    const char* panel;
    const char* prompt;
    const char* title;
    const char* first_box;
    int left, top;
};

const opener openers[] = {
    {"按钮_系统设置_修改密码", "外形框_修改密码", "修改密码需要二次确认原密码，请输入", "原密码二次确认",
     "编辑框_输入新密码", 124, 41},
    {"按钮_系统设置_新增管理员", "外形框_系统设置_新增管理员", "新增管理员需要二次确认密码，请输入", "密码二次确认",
     "编辑框_新增管理员_姓名", 208, 41},
};

// Shows every panel first, so a test can see that opening one hides the others.
void show_all_settings_panels()
{
    for (const char* p : settings_panels) ui::panel(p).set_visible(true);
}

class OperatorPanels : public operators_test::settings_panel_test {};

// For each opener, the correct login password must bring up exactly one masked input box with the
// opener's prompt and title, then show only that panel, at its position, with the focus in its
// first box.
TEST_F(OperatorPanels, TheLoginPasswordTypedAgainOpensThePanelBelowItsButtonAloneWithTheFocusInItsFirstBox)
{
    log_in_to_settings();
    for (const opener& o : openers) {
        SCOPED_TRACE(u8(o.panel));
        show_all_settings_panels();
        ui::testing::clear();
        open_panel(o.button, login_password);

        ASSERT_EQ(ui::testing::asked_dialogs().size(), 1u);
        const ui::testing::asked& box = ui::testing::asked_dialogs()[0];
        EXPECT_TRUE(box.input);
        EXPECT_TRUE(box.masked);
        EXPECT_EQ(u8(box.text), u8(o.prompt));
        EXPECT_EQ(u8(box.title), u8(o.title));

        for (const char* p : settings_panels) EXPECT_EQ(ui::panel(p).visible(), std::string(p) == o.panel) << u8(p);
        EXPECT_EQ(ui::panel(o.panel).left(), o.left);
        EXPECT_EQ(ui::panel(o.panel).top(), o.top);
        EXPECT_TRUE(ui::edit(o.first_box).has_focus());
    }
}

// Cancelling asks only the input box; a confirmed wrong entry adds an OK box refusing the change;
// either way all three panels end hidden and the settings panel stays shown.
TEST_F(OperatorPanels, ACancelledOrWrongReentryLeavesAllThreePanelsHidden)
{
    struct case_ {
        const char* what;
        bool confirmed;
        std::string typed;
        bool refused_aloud;
    };
    log_in_to_settings();
    const case_ cases[] = {
        {"cancelled", false, "", false},
        {"cancelled with the right text typed", false, login_password, false},
        {"empty", true, "", true},
        {"other letter case", true, "secret1", true},
        {"trailing blank", true, login_password + " ", true},
        // The reference is the password typed at login, not the stored key.
        {"the stored key itself", true, test_env::sql_value("SELECT `boss_key` FROM `bosslist`"), true},
    };
    for (const opener& o : openers) {
        for (const case_& c : cases) {
            SCOPED_TRACE(u8(o.panel) + ", " + c.what);
            show_all_settings_panels();
            ui::testing::clear();
            open_panel(o.button, c.typed, c.confirmed);

            const auto& asked = ui::testing::asked_dialogs();
            ASSERT_EQ(asked.size(), c.refused_aloud ? 2u : 1u);
            if (c.refused_aloud) {
                EXPECT_FALSE(asked[1].input);
                EXPECT_EQ(u8(asked[1].text), u8("密码验证错误，不能修改"));
                EXPECT_EQ(u8(asked[1].title), u8("温馨提示"));
                EXPECT_EQ(asked[1].kind, ui::box_kind::ok);
            }
            for (const char* p : settings_panels) EXPECT_FALSE(ui::panel(p).visible()) << u8(p);
            EXPECT_TRUE(ui::panel("外形框_系统设置").visible());
        }
    }
}

// Texts typed into the six boxes must survive both a refused re-entry and a second opening of each
// panel.
TEST_F(OperatorPanels, ASecondOpeningShowsTheTextsTypedBefore)
{
    log_in_to_settings();
    const char* const boxes[] = {"编辑框_输入新密码",        "编辑框_新密码确认",      "编辑框_新增管理员_姓名",
                                 "编辑框_新增管理员_手机号", "编辑框_新增管理员_密码", "编辑框_新增管理员_密码确认"};
    open_password_panel();
    open_add_operator_panel();
    for (const char* b : boxes) ui::edit(b).set_text(std::string("typed in ") + b);
    // A refused re-entry in between hides them, and clears nothing either.
    open_panel("按钮_系统设置_修改密码", "wrong");
    open_password_panel();
    open_add_operator_panel();
    EXPECT_TRUE(ui::panel("外形框_系统设置_新增管理员").visible());
    for (const char* b : boxes) EXPECT_EQ(u8(ui::edit(b).text()), u8(std::string("typed in ") + b));
}

}  // namespace
