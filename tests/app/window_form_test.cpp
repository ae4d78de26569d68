// The main window's form as data: build order, names, pages, geometry, the
// columns and items the handlers rely on. No widgets are built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/window_form.h"
#include "common/gbk.h"
#include "ui/form.h"

namespace {

using ui::kind;

std::string u8(const std::string& gbk) { return common::gbk_to_utf8(gbk); }

// Every control of the whole form, in build order.
std::vector<const ui::control_decl*> all_controls()
{
    std::vector<const ui::control_decl*> out;
    for (auto area : app::window_form())
        for (const auto& c : area) out.push_back(&c);
    return out;
}

const ui::control_decl* find(const std::string& name)
{
    for (auto* c : all_controls())
        if (name == c->name) return c;
    return nullptr;
}

// The form's window is 1000 x 887 (it shrinks to 700 once created, which
// leaves the hidden backup list below the visible area on purpose).
constexpr int window_width = 1000;
constexpr int window_height = 887;

struct rect {
    int left, top, width, height;
};

rect parent_rect(const ui::control_decl& c)
{
    if (std::string(c.parent).empty()) return {0, 0, window_width, window_height};
    const auto* p = find(c.parent);
    if (!p) return {0, 0, window_width, window_height};  // reported by the parent test
    // Controls of a tab page are placed relative to the whole tab control.
    return {0, 0, p->width, p->height};
}

bool is_container(kind k) { return k == kind::panel || k == kind::group_box || k == kind::tab_control; }

TEST(WindowForm, ParentsAreContainersDeclaredEarlierAndNamesAreUnique)
{
    std::map<std::string, const ui::control_decl*> seen;
    for (auto* c : all_controls()) {
        const std::string name = c->name;
        ASSERT_FALSE(name.empty());
        EXPECT_FALSE(seen.count(name)) << u8(name) << " is declared twice";
        const std::string parent = c->parent;
        if (!parent.empty()) {
            auto it = seen.find(parent);
            if (it == seen.end()) {
                ADD_FAILURE() << u8(name) << ": parent " << u8(parent) << " is not declared before it";
            } else {
                EXPECT_TRUE(is_container(it->second->k))
                    << u8(name) << ": parent " << u8(parent) << " cannot hold controls";
            }
        }
        seen[name] = c;
    }
}

TEST(WindowForm, TabPageControlsNameAnExistingPage)
{
    const auto* tabs = find("选择夹1");
    ASSERT_NE(tabs, nullptr);
    std::vector<std::string> titles(tabs->items.begin(), tabs->items.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"会员管理", "会员充值", "会员消费", "系统设置"}));

    for (auto* c : all_controls()) {
        const auto* p = std::string(c->parent).empty() ? nullptr : find(c->parent);
        if (p && p->k == kind::tab_control) {
            EXPECT_GE(c->page, 0) << u8(c->name);
            EXPECT_LT(c->page, static_cast<int>(p->items.size())) << u8(c->name);
        } else {
            EXPECT_EQ(c->page, -1) << u8(c->name) << " names a page but is not on a tab control";
        }
    }
}

TEST(WindowForm, PagesHoldTheirAreas)
{
    // One control of each area per page, as the pages' handlers find them.
    const std::vector<std::pair<const char*, int>> cases = {
        {"超级列表框_会员管理_会员列表", 0},
        {"外形框_新增会员", 0},
        {"外形框_快速消费", 0},
        {"超级列表框_会员充值_充值列表", 1},
        {"外形框_充值管理_指定日期", 1},
        {"超级列表框_会员消费_消费列表", 2},
        {"外形框_消费管理_指定日期", 2},
        {"组合框_登录用户名", 3},
        {"图片框1", 3},
        {"外形框_系统设置", 3},
    };
    for (const auto& [name, page] : cases) {
        const auto* c = find(name);
        ASSERT_NE(c, nullptr) << u8(name);
        EXPECT_STREQ(c->parent, "选择夹1") << u8(name);
        EXPECT_EQ(c->page, page) << u8(name);
    }
}

// Controls whose designed positions lie outside their parent: the service-item
// panel is designed below the settings panel and moved into it when opened.
const std::set<std::string> known_overflows = {"外形框_修改消费项目"};

TEST(WindowForm, ChildrenFitInsideTheirParent)
{
    for (auto* c : all_controls()) {
        if (known_overflows.count(c->name)) continue;
        const rect p = parent_rect(*c);
        EXPECT_GE(c->left, 0) << u8(c->name);
        EXPECT_GE(c->top, 0) << u8(c->name);
        EXPECT_GT(c->width, 0) << u8(c->name);
        EXPECT_GT(c->height, 0) << u8(c->name);
        EXPECT_LE(c->left + c->width, p.width) << u8(c->name) << " sticks out right of " << u8(c->parent);
        EXPECT_LE(c->top + c->height, p.height) << u8(c->name) << " sticks out below " << u8(c->parent);
    }
}

TEST(WindowForm, KnownOverflowsReallyOverflow)
{
    // Once one of them fits, it no longer needs to be an exception.
    for (const auto& name : known_overflows) {
        const auto* c = find(name);
        ASSERT_NE(c, nullptr) << u8(name);
        const rect p = parent_rect(*c);
        EXPECT_TRUE(c->left + c->width > p.width || c->top + c->height > p.height) << u8(name);
    }
}

// The pop-up panels are moved by their openers relative to a button of the
// form; the place they land must lie inside their parent and be the one the
// handlers are documented to reach.
TEST(WindowForm, PopUpPanelsOpenInsideTheirParent)
{
    struct opened {
        const char* panel;
        const char* button;  // the panel opens below it, at its left
        bool right_aligned;  // else: at the right edge of the parent, 5 px in
        int left, top;       // where it lands
    };
    const std::vector<opened> cases = {
        {"外形框_修改密码", "按钮_系统设置_修改密码", false, 124, 41},
        {"外形框_系统设置_新增管理员", "按钮_系统设置_新增管理员", false, 208, 41},
        {"外形框_修改消费项目", "按钮_系统设置_修改消费项目", false, 8, 41},
        {"外形框_新增会员", "按钮_新增会员", false, 320, 111},
        {"外形框_快速消费", "按钮_消费", true, 603, 111},
    };
    for (const auto& o : cases) {
        const auto* panel = find(o.panel);
        const auto* button = find(o.button);
        ASSERT_NE(panel, nullptr) << u8(o.panel);
        ASSERT_NE(button, nullptr) << u8(o.button);
        EXPECT_STREQ(panel->parent, button->parent) << u8(o.panel);
        EXPECT_EQ(panel->page, button->page) << u8(o.panel);
        EXPECT_FALSE(panel->visible) << u8(o.panel);
        const rect p = parent_rect(*panel);
        const int left = o.right_aligned ? p.width - panel->width - 5 : button->left;
        const int top = button->top + button->height + 5;
        EXPECT_EQ(left, o.left) << u8(o.panel);
        EXPECT_EQ(top, o.top) << u8(o.panel);
        EXPECT_LE(left + panel->width, p.width) << u8(o.panel);
        EXPECT_LE(top + panel->height, p.height) << u8(o.panel);
    }
}

TEST(WindowForm, ListViewsHaveTheirColumns)
{
    using cols = std::vector<std::pair<std::string, int>>;
    const cols member_columns = {{"卡号", 80},     {"姓名", 100},     {"手机号", 120},
                                 {"充值次数", 80}, {"实付金额", 100}, {"充值总额", 100},
                                 {"消费次数", 80}, {"消费金额", 100}, {"卡余额", 100}};
    const std::map<std::string, cols> expected = {
        {"超级列表框_会员管理_会员列表", member_columns},
        {"超级列表框_会员管理_会员列表备用", member_columns},
        {"超级列表框_会员充值_充值列表",
         {{"充值ID", 0},
          {"会员卡号", 80},
          {"姓名", 100},
          {"充值时间", 170},
          {"实付金额", 100},
          {"赠送", 60},
          {"充值总额", 100},
          {"充值方式", 100},
          {"备注", 80},
          {"操作员", 100}}},
        {"超级列表框_会员消费_消费列表",
         {{"消费ID", 0},
          {"会员卡号", 80},
          {"姓名", 100},
          {"消费时间", 170},
          {"项目", 100},
          {"金额", 60},
          {"卡扣款", 100},
          {"备注", 160},
          {"操作员", 100}}},
        {"超级列表框_项目设置",
         {{"ID", 60}, {"项目名称", 170}, {"项目金额", 80}, {"近七日次数", 110}, {"30日计", 70}, {"总计", 50}}},
    };
    std::set<std::string> found;
    for (auto* c : all_controls()) {
        if (c->k != kind::list_view) {
            EXPECT_TRUE(c->columns.empty()) << u8(c->name) << " has columns but is no list view";
            continue;
        }
        auto it = expected.find(c->name);
        if (it == expected.end()) {
            ADD_FAILURE() << "unexpected list view " << u8(c->name);
            continue;
        }
        found.insert(c->name);
        cols actual;
        for (const auto& col : c->columns) actual.emplace_back(col.title, col.width);
        EXPECT_EQ(actual, it->second) << u8(c->name);
    }
    EXPECT_EQ(found.size(), expected.size());
}

TEST(WindowForm, OnlyTheBackupListSelectsSeveralRows)
{
    for (auto* c : all_controls())
        EXPECT_EQ(c->multi_select, std::string(c->name) == "超级列表框_会员管理_会员列表备用") << u8(c->name);
}

TEST(WindowForm, ItemBoxesStartWithTheirItems)
{
    const auto* methods = find("组合框_充值管理_充值方式");
    ASSERT_NE(methods, nullptr);
    EXPECT_EQ(methods->k, kind::combo_box);
    std::vector<std::string> items(methods->items.begin(), methods->items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"微信", "支付宝", "现金"}));

    // The login names come from the database; the operator may type one too.
    const auto* login = find("组合框_登录用户名");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->k, kind::combo_box);
    EXPECT_TRUE(login->editable);
    EXPECT_TRUE(login->items.empty());
}

TEST(WindowForm, RecordTimeBoxesShowTheTimeTheRecordGets)
{
    // A recharge or checkout records the box's time of day too; the range
    // boxes of the records views count by calendar day alone.
    const std::set<std::string> with_time = {"日期框_充值管理_自定义时间", "日期框_消费管理_自定义时间"};
    int date_boxes = 0;
    for (auto* c : all_controls()) {
        if (c->k != kind::date_box) continue;
        ++date_boxes;
        EXPECT_EQ(c->show_time, with_time.count(c->name) == 1) << u8(c->name);
    }
    EXPECT_EQ(date_boxes, 6);
}

TEST(WindowForm, PasswordsAreMaskedAndNothingElseIs)
{
    const std::set<std::string> passwords = {
        "编辑框_密码", "编辑框_输入新密码", "编辑框_新密码确认", "编辑框_新增管理员_密码", "编辑框_新增管理员_密码确认",
    };
    std::set<std::string> masked;
    for (auto* c : all_controls())
        if (c->masked) {
            EXPECT_EQ(c->k, kind::edit) << u8(c->name);
            masked.insert(c->name);
        }
    EXPECT_EQ(masked, passwords);
}

TEST(WindowForm, HiddenAtStartExactlyAsTheFormSays)
{
    const std::set<std::string> hidden = {
        // pop-up panels and the current-member panel
        "外形框_当前用户",
        "外形框_新增会员",
        "外形框_快速消费",
        "外形框_系统设置",
        "外形框_修改密码",
        "外形框_系统设置_新增管理员",
        "外形框_修改消费项目",
        "外形框_充值管理_指定日期",
        "外形框_消费管理_指定日期",
        // boxes that hold state and are never shown
        "超级列表框_会员管理_会员列表备用",
        "编辑框_用户名",
        "选择框_关闭时刷新用户列表",
        "编辑框_快速消费_卡号",
        "列表框_快速消费_结账清单",
        "编辑框_充值管理_查询类型",
        "编辑框_消费管理_查询类型",
    };
    std::set<std::string> actual;
    for (auto* c : all_controls())
        if (!c->visible) actual.insert(c->name);
    EXPECT_EQ(actual, hidden);
}

// (Every name the handlers look up is checked against the window by the
// control-name test, which reads them from the sources.)
TEST(WindowForm, TheTimerAndTheBalloonAreMadeByTheUiLayerNotByTheForm)
{
    EXPECT_EQ(find("时钟1"), nullptr);
    EXPECT_EQ(find("气球提示框1"), nullptr);
}

// Sources are compiled as GB18030: a character outside GBK would reach the
// program as a four-byte sequence that the GBK conversion cannot read back.
TEST(WindowForm, EveryTextIsGbk)
{
    auto check = [](const std::string& text, const std::string& where) {
        EXPECT_EQ(common::utf8_to_gbk(common::gbk_to_utf8(text)), text) << u8(where);
    };
    for (auto* c : all_controls()) {
        check(c->name, c->name);
        check(c->text, c->name);
        check(c->picture, c->name);
        for (const auto& col : c->columns) check(col.title, c->name);
        for (const char* item : c->items) check(item, c->name);
    }
    for (auto menus : app::window_menus())
        for (const auto& m : menus) {
            check(m.name, m.name);
            for (const char* item : m.items) check(item, m.name);
        }
}

TEST(WindowForm, ClickablePicturesAndLinksShowTheirWords)
{
    for (auto* c : all_controls()) {
        if (c->k == kind::picture_button || c->k == kind::picture_box) {
            EXPECT_STRNE(c->picture, "") << u8(c->name) << " has no picture words";
        }
        if (c->k == kind::picture_button || c->k == kind::link_label) {
            EXPECT_TRUE(c->hand_cursor) << u8(c->name);
        }
    }
}

TEST(WindowForm, MenusOfTheThreeLists)
{
    std::map<std::string, std::vector<std::string>> menus;
    for (auto area : app::window_menus())
        for (const auto& m : area) {
            EXPECT_FALSE(menus.count(m.name)) << u8(m.name) << " is declared twice";
            menus[m.name] = std::vector<std::string>(m.items.begin(), m.items.end());
        }
    const std::map<std::string, std::vector<std::string>> expected = {
        {"会员操作", {"删除会员"}},
        {"充值操作", {"删除充值记录"}},
        {"消费操作", {"删除消费记录"}},
    };
    EXPECT_EQ(menus, expected);
}

}  // namespace
