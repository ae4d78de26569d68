// Draws the real item panel and the real checkout panel, as it opens for a
// member and with picks, filled from a database, into PNG files for the README.
// Off by default; scripts/screenshots.sh runs them.
#include <gtest/gtest.h>

#include "common/date_time.h"
#include "consumption/checkout_fixture.h"
#include "ui/controls.h"

namespace {

class CheckoutScreenshot : public consumption_test::checkout_test {
protected:
    void SetUp() override
    {
        checkout_test::SetUp();
        // A fixed clock: a redrawn picture changes only where the drawing does.
        common::set_clock([] { return common::make_date_time(2024, 12, 20, 14, 5, 9); });
        add_item("3", "足疗", "88");
        add_item("5", "修脚", "40");
        add_item("6", "刮痧", "60");
        add_item("8", "中药泡脚", "38");
        add_item("9", "足疗[加长]", "128");
        add_member("10001", "张三", "13800001111");
        add_member("10002", "李四", "13900002222");
        add_member("10003", "王五", "13700003333");
        add_pay("10001", "300", "350");
        add_pay("10002", "100", "120");
        add_cost("10001", "88");
    }

    void save() { ASSERT_TRUE(app_test::save_screenshot(*window)); }
};

TEST_F(CheckoutScreenshot, DISABLED_SavesTheItemPanel)
{
    open_member_page();
    click("按钮_系统设置");
    click("按钮_系统设置_修改消费项目");
    ui::edit("编辑框_项目名称").set_text("拔罐");
    ui::edit("编辑框_项目金额").set_text("50");
    save();
}

TEST_F(CheckoutScreenshot, DISABLED_SavesTheCheckoutPanelOfAMember)
{
    open_member_page();
    open_for("10001");
    app_test::hide_balloon();
    save();
}

TEST_F(CheckoutScreenshot, DISABLED_SavesTheCheckoutPanelWithPicks)
{
    open_member_page();
    open_for("10001");
    pick("足疗[88]");
    pick("修脚[40]");
    pick("修脚[40]");
    app_test::hide_balloon();
    save();
}

}  // namespace
