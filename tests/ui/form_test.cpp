// The form as data becomes real widgets: parents, geometry, names, state at start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/sample_window.h"
#include "ui/tab_pages.h"
#include "ui/text.h"

namespace {

using ui_test::SampleWindow;
using UiForm = SampleWindow;

// qFatal messages carry names in UTF-8, while narrow literals here are GBK.
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Builds an OLE automation date: whole days counted from 1899-12-30, plus the time of day as a
// fraction of 86400 seconds. For 2024-03-07 14:05:09 that is 45358 + 50709/86400, about 45358.587.
common::date_time ole(int y, int m, int d, int hh, int mm, int ss)
{
    const double day = static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
    return {day + (hh * 3600 + mm * 60 + ss) / 86400.0};
}

TEST_F(UiForm, ControlsSitUnderTheirParentsWithTheirGeometry)
{
    auto* tabs = find<QTabWidget>(u"选择夹1");
    ASSERT_NE(tabs, nullptr);
    struct expected {
        const char16_t* name;
        QWidget* parent;
        QRect geometry;
    };
    // The list view and 编辑框_页内 are parented to page 1 of the tab control, not to the tab control
    // itself. Their geometry is checked relative to that page.
    const expected cases[] = {
        {u"编辑框_密码", window.get(), {25, 286, 184, 40}},
        {u"透明标签1", find(u"外形框_面板"), {8, 8, 152, 23}},
        {u"日期框_自定义时间", find(u"分组框_快速充值"), {8, 41, 170, 28}},
        {u"超级列表框_列表", ui::detail::tab_pages::page(tabs, 1), {0, 40, 440, 200}},
        {u"编辑框_页内", ui::detail::tab_pages::page(tabs, 1), {4, 4, 100, 24}},
    };
    for (const expected& c : cases) {
        // The trace attaches the control's name to any failure raised inside this loop iteration.
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        QWidget* w = find(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), c.parent);
        EXPECT_EQ(w->geometry(), c.geometry);
        EXPECT_EQ(w->objectName(), QString::fromUtf16(c.name));
    }
    // A page's controls are placed from the tab control's own corner, header
    // strip included, as the form's positions are meant.
    EXPECT_EQ(find(u"超级列表框_列表")->mapTo(tabs, QPoint(0, 0)), QPoint(0, 40));
}

TEST_F(UiForm, EachKindBecomesItsQtWidget)
{
    EXPECT_NE(find<QLineEdit>(u"编辑框_密码"), nullptr);
    EXPECT_NE(find<QPlainTextEdit>(u"编辑框_备注"), nullptr);
    EXPECT_NE(find<QLabel>(u"透明标签1"), nullptr);
    // The link-style 按钮_今天 is built as a QLabel, not a button.
    EXPECT_NE(find<QLabel>(u"按钮_今天"), nullptr);
    EXPECT_NE(find<QGroupBox>(u"分组框_快速充值"), nullptr);
    EXPECT_NE(find<QDateTimeEdit>(u"日期框_自定义时间"), nullptr);
    EXPECT_NE(find<QTableView>(u"超级列表框_列表"), nullptr);
    EXPECT_NE(find<QComboBox>(u"组合框_方式"), nullptr);
    EXPECT_NE(find<QListWidget>(u"列表框_清单"), nullptr);
    EXPECT_NE(find<QCheckBox>(u"选择框_指定日期"), nullptr);
    EXPECT_NE(find<QPushButton>(u"按钮_确定"), nullptr);
    // The picture button is only required to be some kind of QAbstractButton.
    EXPECT_NE(find<QAbstractButton>(u"按钮_会员管理"), nullptr);
    EXPECT_FALSE(find<QLabel>(u"图片框1")->pixmap().isNull());
    EXPECT_EQ(find<QGroupBox>(u"分组框_快速充值")->title(), u"快速充值");
    EXPECT_EQ(find<QCheckBox>(u"选择框_指定日期")->text(), u"指定日期");
    EXPECT_EQ(find<QFrame>(u"外形框10")->frameShape(), QFrame::HLine);
}

TEST_F(UiForm, StateAtStartAsDeclared)
{
    // isHidden reads the widget's own flag, so this check is meaningful even before the window has
    // been shown.
    EXPECT_TRUE(find(u"编辑框_用户名")->isHidden());
    EXPECT_FALSE(ui::edit("编辑框_用户名").visible());
    EXPECT_FALSE(ui::list("超级列表框_备用").visible());
    EXPECT_FALSE(ui::button("按钮_停用").enabled());
    EXPECT_TRUE(ui::button("按钮_确定").enabled());
    EXPECT_EQ(find(u"按钮_会员管理")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(find(u"按钮_今天")->cursor().shape(), Qt::PointingHandCursor);

    // The own flag counts: a control on a tab page not shown is still "visible".
    show_window();
    EXPECT_EQ(ui::tabs("选择夹1").current(), 0);
    // Page 0 is the current page, so Qt reports the page-1 box as not visible. The wrapper instead
    // reports its own flag, which is true.
    EXPECT_FALSE(find(u"编辑框_页内")->isVisible());
    EXPECT_TRUE(ui::edit("编辑框_页内").visible());
    EXPECT_FALSE(find(u"编辑框_用户名")->isVisible());  // hidden stays hidden once the window shows
}

TEST_F(UiForm, MaskedEditShowsStars)
{
    auto* password = find<QLineEdit>(u"编辑框_密码");
    ui::edit("编辑框_密码").set_text("abc");
    // The widget displays one star per character, while text() returns the real content.
    EXPECT_EQ(password->displayText(), u"***");
    EXPECT_EQ(ui::edit("编辑框_密码").text(), "abc");
}

TEST_F(UiForm, TabPagesTitledFromItems)
{
    auto* tabs = find<QTabWidget>(u"选择夹1");
    // The count is asserted first, so tabText(1) is never read from a page that does not exist.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), u"会员管理");
    EXPECT_EQ(tabs->tabText(1), u"会员充值");
}

TEST_F(UiForm, ListViewColumnsWithAZeroWidthColumnHidden)
{
    auto* view = find<QTableView>(u"超级列表框_列表");
    ui::list_view list = ui::list("超级列表框_列表");
    EXPECT_EQ(list.column_count(), 3);
    // Column 0 is hidden; the test name ties this to its zero declared width. Columns 1 and 2 keep
    // their widths of 100 and 120.
    EXPECT_TRUE(view->isColumnHidden(0));
    EXPECT_EQ(view->columnWidth(1), 100);
    EXPECT_EQ(view->columnWidth(2), 120);
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), u"姓名");
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::SingleSelection);
    // The spare list view allows extended selection, which shows that the selection mode follows
    // each control's declaration.
    EXPECT_EQ(find<QTableView>(u"超级列表框_备用")->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);

    // The hidden column still holds the program's data.
    list.append_row({"17", "张三", "13800000000"});
    EXPECT_EQ(list.cell(0, 0), "17");
}

TEST_F(UiForm, ControlsOfAFormBuiltLaterJoinTheirParents)
{
    const ui::control_decl more[] = {
        {.name = "编辑框_后来",
         .k = ui::kind::edit,
         .parent = "外形框_面板",
         .left = 1,
         .top = 2,
         .width = 3,
         .height = 4},
    };
    // A second build_form call can name 外形框_面板 as a parent even though that panel was created by
    // an earlier build.
    ui::build_form(window.get(), more);
    EXPECT_EQ(find(u"编辑框_后来")->parentWidget(), find(u"外形框_面板"));
    EXPECT_EQ(ui::edit("编辑框_后来").left(), 1);
}

TEST_F(UiForm, PositionSizeTextAndFocusThroughTheHandle)
{
    // A handle obtained from ui::edit can be stored as a plain ui::control and still moves,
    // resizes and names the same widget.
    ui::control box = ui::edit("编辑框_页内");
    box.move(30, 40);
    box.resize(50, 60);
    EXPECT_EQ(box.left(), 30);
    EXPECT_EQ(box.top(), 40);
    EXPECT_EQ(box.width(), 50);
    EXPECT_EQ(box.height(), 60);
    EXPECT_EQ(box.name(), "编辑框_页内");

    ui::panel("外形框_面板").set_visible(false);
    EXPECT_FALSE(ui::panel("外形框_面板").visible());
    EXPECT_TRUE(ui::label("透明标签1").visible());  // its own flag, though its panel is hidden
    ui::panel("外形框_面板").set_visible(true);
    EXPECT_TRUE(ui::panel("外形框_面板").visible());

    // The hidden login name box may hold the focus, before and after the window shows.
    ui::edit("编辑框_用户名").focus();
    EXPECT_TRUE(ui::edit("编辑框_用户名").has_focus());
    show_window();
    ui::edit("编辑框_密码").focus();
    EXPECT_TRUE(ui::edit("编辑框_密码").has_focus());
    EXPECT_FALSE(ui::edit("编辑框_用户名").has_focus());
}

TEST_F(UiForm, TextsAndCaptionsInGbk)
{
    ui::label("标签_汇总信息").set_text("共3条\r\n合计100");
    // The widget holds "\n" where the program wrote "\r\n". Reading the text back restores "\r\n".
    EXPECT_EQ(find<QLabel>(u"标签_汇总信息")->text(), u"共3条\n合计100");
    EXPECT_EQ(ui::label("标签_汇总信息").text(), "共3条\r\n合计100");

    ui::edit("编辑框_备注").set_text("{3}足疗[88]\r\n{4}修脚[30]");
    EXPECT_EQ(find<QPlainTextEdit>(u"编辑框_备注")->toPlainText(), u"{3}足疗[88]\n{4}修脚[30]");
    EXPECT_EQ(ui::edit("编辑框_备注").text(), "{3}足疗[88]\r\n{4}修脚[30]");

    ui::button("按钮_确定").set_text("确定修改");
    EXPECT_EQ(find<QPushButton>(u"按钮_确定")->text(), u"确定修改");
    EXPECT_EQ(ui::check("选择框_指定日期").text(), "指定日期");

    // A GBK character whose second byte is a backslash survives the round trip.
    ui::edit("编辑框_页内")
        .set_text("\xd5\x5c"
                  "ab");
    EXPECT_EQ(ui::edit("编辑框_页内").text(), "\xd5\x5c"
                                              "ab");
}

TEST_F(UiForm, CheckBoxAndTabs)
{
    ui::check_box box = ui::check("选择框_指定日期");
    EXPECT_FALSE(box.checked());
    box.set_checked(true);
    EXPECT_TRUE(box.checked());
    EXPECT_TRUE(find<QCheckBox>(u"选择框_指定日期")->isChecked());

    ui::tabs("选择夹1").set_current(1);
    EXPECT_EQ(find<QTabWidget>(u"选择夹1")->currentIndex(), 1);
    EXPECT_EQ(ui::tabs("选择夹1").current(), 1);
}

TEST_F(UiForm, DateBoxKeepsTheTimeWhileShowingTheDate)
{
    ui::date_box box = ui::date("日期框_自定义时间");
    const common::date_time value = ole(2024, 3, 7, 14, 5, 9);
    // The box displays only the date but keeps the time, so value() returns exactly what was set,
    // 14:05:09 included.
    box.set_value(value);
    EXPECT_EQ(box.value(), value);
    EXPECT_EQ(find<QDateTimeEdit>(u"日期框_自定义时间")->text(), u"2024-03-07");
    EXPECT_TRUE(find<QDateTimeEdit>(u"日期框_自定义时间")->calendarPopup());

    const ui::control_decl timed[] = {
        {.name = "日期框_带时间", .k = ui::kind::date_box, .width = 180, .height = 28, .show_time = true},
    };
    // A date box declared with show_time displays the time after the date.
    ui::build_form(window.get(), timed);
    ui::date("日期框_带时间").set_value(value);
    EXPECT_EQ(find<QDateTimeEdit>(u"日期框_带时间")->text(), u"2024-03-07 14:05:09");
}

using UiFormDeath = SampleWindow;

TEST_F(UiFormDeath, BrokenFormsAndWrongLookupsStopTheProgram)
{
    // gtest's threadsafe style re-runs the test program for each death test, instead of forking a
    // process that already has Qt running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ui::control_decl orphan[] = {
        {.name = "编辑框_孤儿", .k = ui::kind::edit, .parent = "外形框_没有"},
    };
    // A parent name that no control carries stops the program. The message names both the control
    // and the missing parent.
    EXPECT_DEATH(ui::build_form(window.get(), orphan), utf8(u8"编辑框_孤儿.*外形框_没有"));
    const ui::control_decl twice[] = {
        {.name = "编辑框_密码", .k = ui::kind::edit},
    };
    // 编辑框_密码 already exists in the sample window, so declaring it again stops the program.
    EXPECT_DEATH(ui::build_form(window.get(), twice), utf8(u8"编辑框_密码 is declared twice"));
    const ui::control_decl no_page[] = {
        {.name = "编辑框_无页", .k = ui::kind::edit, .parent = "选择夹1", .page = 5},
    };
    // 选择夹1 has two pages, so page 5 does not exist.
    EXPECT_DEATH(ui::build_form(window.get(), no_page), utf8(u8"编辑框_无页 names no page"));
    EXPECT_DEATH(ui::edit("编辑框_没有"), utf8(u8"no control named 编辑框_没有"));
    // A lookup of the wrong kind stops the program, just as an unknown name does.
    EXPECT_DEATH(ui::list("编辑框_密码"), utf8(u8"编辑框_密码 is no report list view"));
    EXPECT_DEATH(ui::combo("列表框_清单"), utf8(u8"列表框_清单 is no combo box"));
}

}  // namespace
