// Draws the real panel "外形框_新增会员" filled in, in new-member mode and in
// recharge mode, into PNG files for the README. Off by default;
// scripts/screenshots.sh runs them.
#include <gtest/gtest.h>

#include "common/date_time.h"
#include "members/member_list.h"
#include "members/member_panel_fixture.h"
#include "settings/settings.h"
#include "ui/controls.h"

namespace {

using namespace members_test;

class MemberPanelScreenshot : public member_panel_test {
protected:
    void SetUp() override
    {
        member_panel_test::SetUp();
        // A fixed clock: a redrawn picture changes only where the drawing does.
        common::set_clock([] { return common::make_date_time(2024, 12, 20, 14, 5, 9); });
        add_member("10001", "张三", "13800001111");
        add_member("10002", "李四", "13900002222");
        add_member("10003", "王五", "13700003333");
        add_pay("10001", "300", "350");
        add_cost("10001", "88");
        add_pay("10002", "100", "120");
        settings::write_value("充值", "默认充值方式", "微信");
        load_members();
    }

    void save() { ASSERT_TRUE(app_test::save_screenshot(*window)); }
};

TEST_F(MemberPanelScreenshot, DISABLED_SavesTheNewMemberPanel)
{
    click("按钮_新增会员");
    type(name_box, "赵六");
    type(phone_box, "15000004444");
    type(amount_box, "200");
    type(gift_box, "50");
    save();
}

TEST_F(MemberPanelScreenshot, DISABLED_SavesTheRechargePanel)
{
    select_member(members::member_list().find_row(0, 0, "10001"));
    click("按钮_充值");
    type(amount_box, "500");
    type(gift_box, "100");
    save();
}

}  // namespace
