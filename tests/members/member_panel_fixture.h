#pragma once
// A logged-in main window on the member page, for the tests of the panel
// "外形框_新增会员" in both its modes.
#include <string>
#include <vector>

#include "members/member_page_fixture.h"
#include "ui/platform.h"

namespace members_test {

// The panel's boxes and links.
inline const char* const card_box = "编辑框_新增会员_卡号";
inline const char* const name_box = "编辑框_新增会员_姓名";
inline const char* const phone_box = "编辑框_新增会员_手机号";
inline const char* const amount_box = "编辑框_新增会员_充值金额";
inline const char* const gift_box = "编辑框_新增会员_充值赠送";
inline const char* const confirm = "按钮_会员管理_新增会员_确定";

class member_panel_test : public member_page_test {
protected:
    void SetUp() override;

    // Loads the member list afresh from the database and waits for the sums task.
    static void load_members();
    // Makes a row of the member list current, as a click does.
    static void select_member(int row);

    // The left mouse button pressed on a link label.
    static void press(const char* link);
    // A text written into a box raises its change just as typing does.
    static void type(const char* box, const std::string& gbk);

    // The card, name and phone boxes and the proposal button are all enabled
    // (new-member mode) or all disabled (recharge mode).
    static bool member_boxes_enabled(bool on);

    // The balloon shows the text 10 pixels above the mouse.
    static ::testing::AssertionResult balloon_says(const std::string& text);
    // The dialogs asked since the last ui::testing::clear(), in order.
    static ::testing::AssertionResult asked(const std::vector<ui::testing::asked>& expected);

    // Makes every insert into `table` fail until the guard goes.
    struct refused_inserts {
        explicit refused_inserts(const char* table);
        ~refused_inserts();
        std::string trigger;
    };
};

// A message box with the OK button and the error icon, and the question after a creation.
ui::testing::asked error_box(const std::string& text, const std::string& title);
ui::testing::asked go_on_question();

}  // namespace members_test
