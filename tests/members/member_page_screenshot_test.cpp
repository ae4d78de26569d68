// Draws the real member page holding sample members with their sums into a PNG
// file for the README. Off by default; scripts/screenshots.sh runs it.
#include <gtest/gtest.h>

#include "members/member_list.h"
#include "members/member_page_fixture.h"

namespace {

class MemberPageScreenshot : public members_test::member_page_test {};

TEST_F(MemberPageScreenshot, DISABLED_SavesTheMemberPage)
{
    add_member("10001", "张三", "13800001111");
    add_member("10002", "李四", "13900002222");
    add_member("10003", "王五", "13700003333");
    add_member("10004", "欧阳娜娜", "15000004444");
    add_member("10005", "赵六", "");
    add_pay("10001", "300", "350");
    add_pay("10001", "200", "240");
    add_cost("10001", "88");
    add_cost("10001", "128");
    add_pay("10002", "100", "120");
    add_cost("10003", "30");
    add_pay("10004", "1000", "1300");
    for (int i = 0; i < 4; ++i) add_cost("10004", "88");
    open_and_log_in();
    ui::check("选择框_新纪录在最前").set_checked(true);
    show_members();
    members::member_list().set_current_row(members::member_list().find_row(0, 0, "10001"));
    ASSERT_TRUE(panel_shows("10001", "张三", "374"));
    ASSERT_TRUE(app_test::save_screenshot(*window));
}

}  // namespace
