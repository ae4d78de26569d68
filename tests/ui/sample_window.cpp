/*
 * Builds the fixture window that the ui tests share: SetUp makes an 800x720 widget at (40, 30),
 * registers it as the main window, then builds the controls of sample_form and the menus of
 * sample_menus onto it and calls ui::testing::clear. TearDown calls clear again, destroys the
 * window and only then waits until no background task is running. show_window shows the window and
 * waits until it is exposed. Tests find the built controls by their form names.
 */
#include "ui/sample_window.h"

#include <QTest>

#include "support/wait.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/platform.h"

// clang-format off

namespace ui_test {

namespace {

using ui::kind;

// Each parent named here is declared earlier in the array, e.g. 外形框_面板 before 透明标签1 and 选择夹1
// before both list views. The list tests rely on 超级列表框_备用 being hidden and multi-select, and on
// 超级列表框_列表 being single-select with three columns.
const ui::control_decl sample_form[] = {
    {.name = "编辑框_用户名", .k = kind::edit, .left = 25, .top = 430, .width = 184, .height = 40, .visible = false},
    {.name = "编辑框_密码", .k = kind::edit, .left = 25, .top = 286, .width = 184, .height = 40, .masked = true},
    {.name = "外形框_面板", .k = kind::panel, .left = 10, .top = 10, .width = 300, .height = 200},
    {.name = "透明标签1", .k = kind::transparent_label, .parent = "外形框_面板", .text = "请输入登录用户名",
     .left = 8, .top = 8, .width = 152, .height = 23},
    {.name = "分组框_快速充值", .k = kind::group_box, .parent = "外形框_面板", .text = "快速充值", .left = 20,
     .top = 40, .width = 260, .height = 120},
    {.name = "日期框_自定义时间", .k = kind::date_box, .parent = "分组框_快速充值", .left = 8, .top = 41,
     .width = 170, .height = 28},
    {.name = "外形框10", .k = kind::line, .parent = "外形框_面板", .left = 8, .top = 29, .width = 216, .height = 1},
    {.name = "选择夹1", .k = kind::tab_control, .left = 320, .top = 10, .width = 450, .height = 300,
     .items = {"会员管理", "会员充值"}},
    {.name = "超级列表框_列表", .k = kind::list_view, .parent = "选择夹1", .page = 1, .left = 0, .top = 40,
     .width = 440, .height = 200, .columns = {{"ID", 0}, {"姓名", 100}, {"电话", 120}}},
    {.name = "编辑框_页内", .k = kind::edit, .parent = "选择夹1", .page = 1, .left = 4, .top = 4, .width = 100,
     .height = 24},
    {.name = "超级列表框_备用", .k = kind::list_view, .left = 10, .top = 600, .width = 400, .height = 100,
     .visible = false, .multi_select = true, .columns = {{"卡号", 60}, {"姓名", 100}}},
    {.name = "组合框_方式", .k = kind::combo_box, .left = 10, .top = 220, .width = 100, .height = 28,
     .items = {"微信", "支付宝", "现金"}},
    {.name = "组合框_登录用户名", .k = kind::combo_box, .left = 120, .top = 220, .width = 184, .height = 40,
     .editable = true},
    {.name = "列表框_清单", .k = kind::list_box, .left = 10, .top = 330, .width = 181, .height = 90},
    {.name = "选择框_指定日期", .k = kind::check_box, .text = "指定日期", .left = 320, .top = 320, .width = 88,
     .height = 24},
    {.name = "按钮_确定", .k = kind::button, .text = "确定", .left = 420, .top = 320, .width = 80, .height = 32},
    {.name = "按钮_会员管理", .k = kind::picture_button, .left = 520, .top = 320, .width = 100, .height = 100,
     .hand_cursor = true, .picture = "会员管理", .accent = 0xc0392b},
    {.name = "按钮_今天", .k = kind::link_label, .text = "今天", .left = 640, .top = 320, .width = 40,
     .height = 24, .hand_cursor = true},
    {.name = "按钮_停用", .k = kind::button, .text = "停用", .left = 690, .top = 320, .width = 60, .height = 32,
     .enabled = false},
    {.name = "图片框1", .k = kind::picture_box, .text = "", .left = 200, .top = 330, .width = 144, .height = 128,
     .picture = "暖足堂"},
    {.name = "编辑框_备注", .k = kind::edit, .left = 360, .top = 440, .width = 181, .height = 79,
     .multi_line = true},
    {.name = "标签_汇总信息", .k = kind::label, .left = 560, .top = 440, .width = 200, .height = 24},
};

// MenusAndTheirItems expects 充值操作 to have exactly these two items, with 删除充值记录 first.
const ui::menu_decl sample_menus[] = {
    {.name = "会员操作", .items = {"删除会员"}},
    {.name = "充值操作", .items = {"删除充值记录", "刷新"}},
};

}  // namespace

void SampleWindow::SetUp()
{
    window = std::make_unique<QWidget>();
    window->move(40, 30);
    window->resize(800, 720);
    ui::set_main_window(window.get());
    // The window is registered as the main window before the form and menus are built on it.
    ui::build_form(window.get(), sample_form);
    ui::build_menus(window.get(), sample_menus);
    ui::testing::clear();
}

void SampleWindow::TearDown()
{
    ui::testing::clear();
    // Destroying the window first is what lets the tasks end: a task that hands work over hears
    // "gone" once its window is gone, so the wait below can finish.
    window.reset();
    EXPECT_TRUE(test_env::wait_until([] { return ui::testing::running_tasks() == 0; }));
}

void SampleWindow::show_window()
{
    window->show();
    // A fatal assertion here returns only from show_window, so the calling test goes on running
    // after a failed wait.
    ASSERT_TRUE(test_env::wait_until_exposed(window.get()));
}

}  // namespace ui_test
// clang-format on
