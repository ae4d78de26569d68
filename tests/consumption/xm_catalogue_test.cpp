// The service-item panel on the settings page, on the real window against the test database.
#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>

#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "db/shared_connection.h"
#include "operators/password_hash.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace {

using app_test::u8;

// The same password is stored hashed for "Chief" and typed into each second-confirmation prompt.
const char* const password = "Secret1";

class ItemPanel : public app_test::main_window_test {
protected:
    void SetUp() override
    {
        main_window_test::SetUp();
        // The "wrong" and "longer" cases show that the prompt's answer must match this password
        // exactly: "secret1" and "Secret1 " are both refused.
        add_operator("Chief", "老板", operators::hash_password(password));
    }

    // Every step runs in order: open the window, log in, open the settings page, then open the
    // item panel.
    void open_logged_in()
    {
        open_window();
        log_in("Chief", password);
        // The login's own balloon would otherwise stand for seconds.
        app_test::hide_balloon();
        click("按钮_系统设置");
        click("按钮_系统设置_修改消费项目");
    }

    static void click(const char* name) { QTest::mouseClick(ui::any(name).widget(), Qt::LeftButton); }

    // Rows go straight into the table. The server gives each one its xm_id: 1, 2, 3 in insert
    // order, as the tests expect. A del value of "1" marks a row that the panel leaves out.
    static void add_item_row(const std::string& name, const std::string& money, const std::string& del = "0")
    {
        ASSERT_TRUE(test_env::sql("INSERT INTO `xmlist` (`xm_name`, `xm_money`, `xm_del`) VALUES (?, ?, ?)",
                                  {name, money, del}));
    }

    // The list is read cell by cell through every column. The tests expect six columns, the last
    // three empty.
    static std::vector<std::vector<std::string>> listed()
    {
        ui::list_view list = ui::list("超级列表框_项目设置");
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < list.row_count(); ++r) {
            std::vector<std::string> cells;
            for (int c = 0; c < list.column_count(); ++c) cells.push_back(list.cell(r, c));
            rows.push_back(cells);
        }
        return rows;
    }

    // Rows are ordered by xm_id so that whole tables compare as vectors, deleted rows included.
    static std::vector<std::vector<std::string>> stored()
    {
        return test_env::sql_rows("SELECT `xm_id`, `xm_name`, `xm_money`, `xm_del` FROM `xmlist` ORDER BY `xm_id`");
    }

    static void type_item(const std::string& name, const std::string& money)
    {
        ui::edit("编辑框_项目名称").set_text(name);
        ui::edit("编辑框_项目金额").set_text(money);
    }

    static void expect_boxes(const std::string& name, const std::string& money)
    {
        EXPECT_EQ(u8(ui::edit("编辑框_项目名称").text()), u8(name));
        EXPECT_EQ(ui::edit("编辑框_项目金额").text(), money);
    }

    static void expect_password_prompt(const ui::testing::asked& box)
    {
        EXPECT_TRUE(box.input);
        EXPECT_TRUE(box.masked);
        EXPECT_EQ(u8(box.text), u8("需要二次确认密码，请输入"));
        EXPECT_EQ(u8(box.title), u8("密码二次验证"));
    }

    // The success and failure balloons are expected 10 pixels above the mouse.
    static QPoint tip_point_at_mouse() { return QCursor::pos() - QPoint(0, 10); }
};

TEST_F(ItemPanel, OpeningPlacesThePanelAndListsTheActiveItemsInTheServersOrder)
{
    add_item_row("足疗", "88");
    add_item_row("已删", "10", "1");
    add_item_row("修脚", "40");
    open_window();
    log_in("Chief", password);
    click("按钮_系统设置");
    // The password panel is made visible first, so the test can show that opening the item panel
    // hides it.
    ui::panel("外形框_修改密码").set_visible(true);
    // Text typed before opening checks that opening the panel leaves the boxes as they were.
    ui::edit("编辑框_项目名称").set_text("半截");
    click("按钮_系统设置_修改消费项目");

    ui::control panel = ui::panel("外形框_修改消费项目");
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.left(), 8);
    EXPECT_EQ(panel.top(), 41);
    EXPECT_FALSE(ui::panel("外形框_修改密码").visible());
    EXPECT_FALSE(ui::panel("外形框_系统设置_新增管理员").visible());
    // Nothing is asked on opening, and the boxes keep what they held.
    EXPECT_TRUE(ui::testing::asked_dialogs().empty());
    EXPECT_EQ(u8(ui::edit("编辑框_项目名称").text()), u8("半截"));
    const std::vector<std::vector<std::string>> expected = {
        {"1", "足疗", "88", "", "", ""},
        {"3", "修脚", "40", "", "", ""},
    };
    EXPECT_EQ(listed(), expected);
    // Opening leaves no current row, so a delete click straight away would ask nothing.
    EXPECT_EQ(ui::list("超级列表框_项目设置").current_row(), -1);

    // Reloading shows what changed meanwhile.
    add_item_row("刮痧", "60");
    // The reload must show both changes made meanwhile: the new row 4 appears and row 1, now
    // marked deleted, disappears.
    ASSERT_TRUE(test_env::sql("UPDATE `xmlist` SET `xm_del` = 1 WHERE `xm_id` = 1"));
    click("按钮_项目消费重新载入");
    const std::vector<std::vector<std::string>> reloaded = {
        {"3", "修脚", "40", "", "", ""},
        {"4", "刮痧", "60", "", "", ""},
    };
    EXPECT_EQ(listed(), reloaded);
}

TEST_F(ItemPanel, AnEmptyNameOrAZeroWholeAmountIsRefusedBeforeThePassword)
{
    struct case_ {
        const char* what;
        std::string name, money;
    };
    // The error text names only the case where both are empty, yet each case here is refused: an
    // empty name, or an amount that is empty, not a number, or whose whole part is below 1.
    const case_ cases[] = {
        {"amount below 1", "足疗", "0.9"},
        {"amount that is no number", "足疗", "abc"},
        {"empty amount", "足疗", ""},
        {"empty name", "", "30"},
    };
    open_logged_in();
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        ui::testing::clear();
        type_item(c.name, c.money);
        // An answer is queued but never used. Only one box is asked, an ok box, so the password
        // prompt never appears.
        ui::testing::push_answer(true);
        click("按钮_新增项目");
        ASSERT_EQ(ui::testing::asked_dialogs().size(), 1u);
        const ui::testing::asked& box = ui::testing::asked_dialogs()[0];
        EXPECT_FALSE(box.input);
        EXPECT_EQ(box.kind, ui::box_kind::ok);
        EXPECT_EQ(u8(box.text), u8("项目名称和金额不能同时为空"));
        EXPECT_EQ(u8(box.title), u8("错误提示"));
        expect_boxes(c.name, c.money);
        EXPECT_TRUE(stored().empty());
    }
}

TEST_F(ItemPanel, APriceBeyondWholeNumbersIsRefusedBeforeThePassword)
{
    const struct {
        const char* money;
        bool stored;
    } cases[] = {
        {"9223372036854775807", true},   {"9223372036854775808", false},    {"-9223372036854775808", true},
        {"-9223372036854775809", false}, {"99999999999999999999元", false}, {"9223372036854775807.5元", true},
    };
    open_logged_in();
    // This counts the accepted cases so far, so each refused case can check that no row was added.
    std::size_t rows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        ui::testing::clear();
        type_item("足疗", c.money);
        ui::testing::push_answer(true, password);
        click("按钮_新增项目");
        ASSERT_EQ(ui::testing::asked_dialogs().size(), 1u);
        const ui::testing::asked& box = ui::testing::asked_dialogs()[0];
        if (c.stored) {
            expect_password_prompt(box);
            ASSERT_EQ(stored().size(), ++rows);
            // The stored amount is exactly what was typed, ".5" and "元" included.
            EXPECT_EQ(stored().back()[2], c.money);
            continue;
        }
        EXPECT_FALSE(box.input);
        EXPECT_EQ(box.kind, ui::box_kind::ok);
        EXPECT_EQ(u8(box.text), u8("项目金额超出系统可计算的范围，请重新输入"));
        EXPECT_EQ(u8(box.title), u8("错误提示"));
        expect_boxes("足疗", c.money);
        EXPECT_EQ(stored().size(), rows);
    }
}

TEST_F(ItemPanel, AnAddedItemIsStoredAsTypedAndListedWithItsServerId)
{
    add_item_row("旧项目", "5", "1");
    open_logged_in();
    // "乗" ends in the byte 0x5C, the backslash, in GBK.
    const std::string name = "乗足疗'\\\" [1]";
    type_item(name, "12.5");
    ui::testing::push_answer(true, password);
    click("按钮_新增项目");

    ASSERT_EQ(ui::testing::asked_dialogs().size(), 1u);
    expect_password_prompt(ui::testing::asked_dialogs()[0]);
    const std::vector<std::vector<std::string>> rows = {
        {"1", "旧项目", "5", "1"},
        {"2", name, "12.5", "0"},
    };
    // The name comes back byte for byte, including the quote marks, the backslash and the trailing
    // 0x5C byte of "乗". The deleted row 1 is left untouched.
    EXPECT_EQ(stored(), rows);
    // The notes column of a new item holds an empty string.
    EXPECT_EQ(test_env::sql_value("SELECT `xm_notes` FROM `xmlist` WHERE `xm_id` = 2"), "");
    // After a success both boxes are cleared.
    expect_boxes("", "");
    const std::vector<std::vector<std::string>> expected = {{"2", name, "12.5", "", "", ""}};
    // The list is reloaded and shows only active rows, here the new item with the id the server
    // gave it.
    EXPECT_EQ(listed(), expected);
    const app_test::balloon_state tip = app_test::balloon();
    EXPECT_TRUE(tip.shown);
    EXPECT_EQ(u8(tip.text), u8("新增成功"));
    EXPECT_EQ(tip.point, tip_point_at_mouse());

    // The same name again makes a second item.
    type_item(name, "12.5");
    ui::testing::push_answer(true, password);
    click("按钮_新增项目");
    // Nothing refuses a duplicate name, so a third row is stored.
    EXPECT_EQ(stored().size(), 3u);
}

TEST_F(ItemPanel, ACancelledOrWrongPasswordChangesNothing)
{
    struct case_ {
        const char* what;
        bool confirmed;
        std::string typed;
        bool wrong_box;
    };
    // "cancelled" asks only the prompt. The other three cases also get an ok box saying the
    // password was wrong, so a second answer is queued for it.
    const case_ cases[] = {
        {"cancelled", false, password, false},
        {"wrong", true, "secret1", true},
        {"empty", true, "", true},
        {"longer", true, std::string(password) + " ", true},
    };
    add_item_row("足疗", "88");
    open_logged_in();
    for (const case_& c : cases) {
        SCOPED_TRACE(c.what);
        // Adding and deleting go through the same confirmation, and a failed confirmation stops
        // both of them the same way.
        for (const char* button : {"按钮_新增项目", "按钮_删除项目"}) {
            SCOPED_TRACE(u8(button));
            ui::testing::clear();
            type_item("修脚", "40");
            ui::list("超级列表框_项目设置").set_current_row(0);
            ui::testing::push_answer(c.confirmed, c.typed);
            if (c.wrong_box) ui::testing::push_answer(true);
            click(button);

            const auto& asked = ui::testing::asked_dialogs();
            ASSERT_EQ(asked.size(), c.wrong_box ? 2u : 1u);
            expect_password_prompt(asked[0]);
            if (c.wrong_box) {
                EXPECT_FALSE(asked[1].input);
                EXPECT_EQ(asked[1].kind, ui::box_kind::ok);
                EXPECT_EQ(u8(asked[1].text), u8("密码验证错误，不能修改"));
                EXPECT_EQ(u8(asked[1].title), u8("温馨提示"));
            }
            const std::vector<std::vector<std::string>> rows = {{"1", "足疗", "88", "0"}};
            EXPECT_EQ(stored(), rows);
            // The typed text stays in the boxes, and neither the table nor the list changes.
            expect_boxes("修脚", "40");
            EXPECT_EQ(ui::list("超级列表框_项目设置").row_count(), 1);
            EXPECT_FALSE(app_test::balloon().shown);
        }
    }
}

TEST_F(ItemPanel, DeletingMarksTheSelectedItemAndOnlyASelectedRowAsksAnything)
{
    add_item_row("足疗", "88");
    add_item_row("修脚", "40");
    open_logged_in();
    // With no current row the delete button asks nothing at all.
    click("按钮_删除项目");
    EXPECT_TRUE(ui::testing::asked_dialogs().empty());

    ui::list("超级列表框_项目设置").set_current_row(1);
    ui::testing::push_answer(true, password);
    click("按钮_删除项目");
    ASSERT_EQ(ui::testing::asked_dialogs().size(), 1u);
    expect_password_prompt(ui::testing::asked_dialogs()[0]);
    // Deleting sets xm_del to 1 and keeps the row. The list then leaves the row out.
    const std::vector<std::vector<std::string>> rows = {{"1", "足疗", "88", "0"}, {"2", "修脚", "40", "1"}};
    EXPECT_EQ(stored(), rows);
    const std::vector<std::vector<std::string>> expected = {{"1", "足疗", "88", "", "", ""}};
    EXPECT_EQ(listed(), expected);
    // Unlike adding, a successful delete shows no balloon.
    EXPECT_FALSE(app_test::balloon().shown);

    // No row is current after the reload: another click right away does nothing.
    ui::testing::clear();
    click("按钮_删除项目");
    EXPECT_TRUE(ui::testing::asked_dialogs().empty());
    EXPECT_EQ(stored(), rows);
}

TEST_F(ItemPanel, StatementsThatFailReportAndKeepTheirState)
{
    add_item_row("足疗", "88");
    std::uint32_t now = 0;
    // A fake millisecond clock lets the test move the shared connection's time forward without
    // waiting.
    db::set_millisecond_clock([&now] { return now; });
    open_logged_in();
    ui::list("超级列表框_项目设置").set_current_row(0);
    type_item("修脚", "40");
    // The server is gone and the shared connection is due for its reopen.
    test_env::point_db_at_nothing();
    // This advances the fake clock by 60001 ms.
    now += 60001;

    ui::testing::push_answer(true, password);
    click("按钮_新增项目");
    app_test::balloon_state tip = app_test::balloon();
    EXPECT_TRUE(tip.shown);
    // A failed add is reported in a balloon at the mouse, and the boxes and the list are kept.
    EXPECT_EQ(u8(tip.text), u8("操作失败，错误代码[561254545]"));
    EXPECT_EQ(tip.point, tip_point_at_mouse());
    expect_boxes("修脚", "40");
    EXPECT_EQ(ui::list("超级列表框_项目设置").row_count(), 1);

    ui::testing::clear();
    ui::testing::push_answer(true, password);
    // A failed delete is reported in an ok box whose title carries the code, and this second
    // answer closes that box.
    ui::testing::push_answer(true);
    click("按钮_删除项目");
    ASSERT_EQ(ui::testing::asked_dialogs().size(), 2u);
    EXPECT_EQ(ui::testing::asked_dialogs()[1].kind, ui::box_kind::ok);
    EXPECT_EQ(u8(ui::testing::asked_dialogs()[1].text), u8("操作失败"));
    EXPECT_EQ(u8(ui::testing::asked_dialogs()[1].title), u8("错误提示[56522145]"));
    EXPECT_EQ(ui::list("超级列表框_项目设置").row_count(), 1);

    // A failed list statement leaves the list empty, with no message.
    ui::testing::clear();
    click("按钮_项目消费重新载入");
    // A failed reload empties the list without asking anything.
    EXPECT_EQ(ui::list("超级列表框_项目设置").row_count(), 0);
    EXPECT_TRUE(ui::testing::asked_dialogs().empty());

    test_env::point_db_at_test_db();
    const std::vector<std::vector<std::string>> rows = {{"1", "足疗", "88", "0"}};
    // Pointing back at the test database confirms that neither failed statement changed the table.
    EXPECT_EQ(stored(), rows);
}

// The name box takes no more than the narrowest column the name is written
// into: the item's own, and the record of a checkout of that item alone.
TEST_F(ItemPanel, TheBoxesTakeAtMostTheirColumnsWidths)
{
    // The checkout record's name column is narrowed to 30 characters for this test, so the name
    // box must take no more than 30, while the amount box takes 64.
    const test_env::altered_column narrow("costlist", "xm_name", "VARCHAR(30) NOT NULL DEFAULT ''");
    open_logged_in();
    ASSERT_TRUE(ui::panel("外形框_修改消费项目").visible());
    EXPECT_EQ(ui::edit("编辑框_项目名称").max_length(), 30);
    EXPECT_EQ(ui::edit("编辑框_项目金额").max_length(), 64);
}

}  // namespace
