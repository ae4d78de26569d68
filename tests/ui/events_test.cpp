// Events reach the one handler bound to each control event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "support/wait.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/sample_window.h"

namespace {

using UiEvents = ui_test::SampleWindow;

// What a real double click delivers: a click, then a double-click press and its release.
void double_click(QWidget* target, QPoint at)
{
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

TEST(UiKeyCodes, QtKeysBecomeWindowsKeyCodes)
{
    const struct {
        int qt_key, windows;
    } cases[] = {
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},  {Qt::Key_Delete, 46}, {Qt::Key_A, 65},        {Qt::Key_Z, 90},
        {Qt::Key_0, 48},      {Qt::Key_9, 57},      {Qt::Key_Escape, 27}, {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},
        {Qt::Key_Space, 32},  {Qt::Key_Left, 37},   {Qt::Key_Down, 40},   {Qt::Key_F1, 112},      {Qt::Key_F12, 123},
        {Qt::Key_Insert, 45}, {Qt::Key_Minus, 189}, {Qt::Key_unknown, 0},
    };
    // The Qt key is streamed into the failure message, so a mismatch names the entry that mapped
    // wrong.
    for (const auto& c : cases) EXPECT_EQ(ui::detail::windows_key_code(c.qt_key), c.windows) << c.qt_key;
}

TEST_F(UiEvents, ReturnAndDeleteArriveWithWindowsCodes)
{
    std::vector<int> keys;
    // The handler receives Windows codes, not Qt key values. The three presses below must
    // therefore arrive as 13, 13 and 65.
    ui::edit("编辑框_密码").on_key_pressed([&](int key) { keys.push_back(key); });
    QTest::keyClick(find(u"编辑框_密码"), Qt::Key_Return);
    // Enter on the keypad carries KeypadModifier, yet it must collapse onto the same code 13 as
    // the main Return key.
    QTest::keyClick(find(u"编辑框_密码"), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(find(u"编辑框_密码"), Qt::Key_A);
    EXPECT_EQ(keys, (std::vector<int>{13, 13, 65}));

    std::vector<int> list_keys;
    ui::list("超级列表框_列表").on_key_pressed([&](int key) { list_keys.push_back(key); });
    // A single Shift+Delete click produces two handler calls. Shift (16) comes first, then Delete
    // (46).
    QTest::keyClick(find(u"超级列表框_列表"), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(list_keys, (std::vector<int>{16, 46}));  // Shift comes as a key of its own, as on Windows
}

TEST_F(UiEvents, HiddenBoxHoldingTheFocusHearsTheKeys)
{
    std::vector<int> keys;
    ui::edit("编辑框_用户名").on_key_pressed([&](int key) {
        keys.push_back(key);
        if (key == ui::key_enter) ui::edit("编辑框_密码").focus();
    });
    // 编辑框_用户名 starts hidden, so this gives the focus to a hidden box in a window not yet shown.
    ui::edit("编辑框_用户名").focus();  // before the window shows, as at start
    show_window();
    window->activateWindow();
    // This stops the test if activation never happens, because every focus check below depends on
    // an active window.
    ASSERT_TRUE(test_env::wait_until_active(window.get()));
    EXPECT_TRUE(ui::edit("编辑框_用户名").has_focus());
    EXPECT_FALSE(ui::edit("编辑框_密码").has_focus());

    // Keys are sent to whatever widget holds the focus. That is the hidden box, which receives
    // "ab" and reports 65 and 66.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    EXPECT_EQ(ui::edit("编辑框_用户名").text(), "ab");
    ui::edit("编辑框_用户名").set_enabled(false);  // a disabled box hears no keys
    // The press of C while the box is disabled neither enters text nor reaches the handler. That
    // is why 67 is missing from the expected list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    ui::edit("编辑框_用户名").set_enabled(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(keys, (std::vector<int>{65, 66, 13}));
    EXPECT_TRUE(ui::edit("编辑框_密码").has_focus());
    EXPECT_FALSE(ui::edit("编辑框_用户名").has_focus());
    EXPECT_EQ(QApplication::focusWidget(), find(u"编辑框_密码"));

    // Shown while it holds the focus, it keeps it.
    ui::edit("编辑框_用户名").focus();
    // Showing the box while it holds the focus must not pass the focus on to another widget.
    ui::edit("编辑框_用户名").set_visible(true);
    EXPECT_EQ(QApplication::focusWidget(), find(u"编辑框_用户名"));
    EXPECT_TRUE(ui::edit("编辑框_用户名").has_focus());
}

TEST_F(UiEvents, EditableComboBoxCountsEachKeyOnce)
{
    std::vector<int> keys;
    ui::combo("组合框_登录用户名").on_key_pressed([&](int key) { keys.push_back(key); });
    show_window();
    auto* combo = find<QComboBox>(u"组合框_登录用户名");
    combo->setFocus();
    // An editable combo box has an inner line edit that also sees the key. The single 53 in the
    // expected list shows that the key is reported once, not once per widget.
    QTest::keyClick(combo, Qt::Key_5);
    EXPECT_EQ(keys, std::vector<int>{53});
    EXPECT_EQ(ui::combo("组合框_登录用户名").text(), "5");
}

TEST_F(UiEvents, TextWrittenByTheProgramRaisesTextChanged)
{
    int edits = 0, notes = 0, combo = 0;
    ui::edit("编辑框_页内").on_text_changed([&] { ++edits; });
    ui::edit("编辑框_备注").on_text_changed([&] { ++notes; });
    ui::combo("组合框_登录用户名").on_text_changed([&] { ++combo; });

    // Text written by the program raises the event just as typing does. The first call counts 1,
    // and the typed "5", appended after "100", counts 2.
    ui::edit("编辑框_页内").set_text("100");
    EXPECT_EQ(edits, 1);
    QTest::keyClicks(find(u"编辑框_页内"), QStringLiteral("5"));
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(ui::edit("编辑框_页内").text(), "1005");
    ui::edit("编辑框_页内").set_text("1005");  // no change, no event
    EXPECT_EQ(edits, 2);

    // A text with a line break in a box of several lines still raises a single event.
    ui::edit("编辑框_备注").set_text("a\r\nb");
    EXPECT_EQ(notes, 1);
    ui::combo("组合框_登录用户名").set_text("13800000000");
    EXPECT_EQ(combo, 1);
}

TEST_F(UiEvents, HandlerMayWriteItsOwnBox)
{
    // The total guard writes the box that raised it; the second write finds nothing to do.
    int runs = 0;
    // The handler runs twice. The first run sees "150" and writes "100", which re-enters the
    // handler. The nested run sees "100" and writes nothing, so runs ends at 2.
    ui::edit("编辑框_页内").on_text_changed([&] {
        ++runs;
        if (ui::edit("编辑框_页内").text() == "150") ui::edit("编辑框_页内").set_text("100");
    });
    ui::edit("编辑框_页内").set_text("150");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(ui::edit("编辑框_页内").text(), "100");
}

TEST_F(UiEvents, LinkLabelActsOnThePressNotTheRelease)
{
    int presses = 0, panel_presses = 0;
    ui::button("按钮_今天").on_left_button_down([&] { ++presses; });
    // 按钮_今天 is a QLabel. Its handler fires on the left press alone, so the release below and the
    // right press leave the count at 1.
    QTest::mousePress(find(u"按钮_今天"), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    QTest::mouseRelease(find(u"按钮_今天"), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    QTest::mousePress(find(u"按钮_今天"), Qt::RightButton);
    EXPECT_EQ(presses, 1);

    // The press stays with the link: its panel does not hear it as well.
    ui::label("透明标签1").on_left_button_down([&] { ++panel_presses; });
    // Both the label and the panel get handlers. A count of 0 afterwards shows the press did not
    // travel up to either of them.
    ui::panel("外形框_面板").on_left_button_down([&] { ++panel_presses; });
    QTest::mousePress(find(u"按钮_今天"), Qt::LeftButton);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(panel_presses, 0);

    // A disabled link ignores presses, so the count stays at 2.
    ui::button("按钮_今天").set_enabled(false);
    QTest::mousePress(find(u"按钮_今天"), Qt::LeftButton);
    EXPECT_EQ(presses, 2);
}

TEST_F(UiEvents, LeftButtonDownOnAnEditBox)
{
    int presses = 0;
    ui::edit("编辑框_页内").on_left_button_down([&] { ++presses; });
    // A plain edit box also reports the left press.
    QTest::mousePress(find(u"编辑框_页内"), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

TEST_F(UiEvents, BindingAgainReplacesTheHandler)
{
    int first = 0, second = 0;
    ui::button("按钮_确定").on_clicked([&] { ++first; });
    // The second binding replaces the first rather than adding to it, so only `second` counts the
    // click.
    ui::button("按钮_确定").on_clicked([&] { ++second; });
    QTest::mouseClick(find(u"按钮_确定"), Qt::LeftButton);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UiEvents, ClicksOfButtonsPictureButtonsAndCheckBoxes)
{
    int button = 0, picture = 0, check = 0;
    ui::button("按钮_确定").on_clicked([&] { ++button; });
    ui::button("按钮_会员管理").on_clicked([&] { ++picture; });
    ui::check("选择框_指定日期").on_clicked([&] { ++check; });
    QTest::mouseClick(find(u"按钮_确定"), Qt::LeftButton);
    QTest::mouseClick(find(u"按钮_会员管理"), Qt::LeftButton);
    // The check box is clicked at a fixed point near its left edge, not at its centre. The click
    // also toggles it, as the checked() test below shows.
    QTest::mouseClick(find(u"选择框_指定日期"), Qt::LeftButton, {}, QPoint(5, 12));
    EXPECT_EQ(button, 1);
    EXPECT_EQ(picture, 1);
    EXPECT_EQ(check, 1);
    EXPECT_TRUE(ui::check("选择框_指定日期").checked());

    // A disabled button hears nothing; writing the checked state is no click.
    int disabled = 0;
    // 按钮_停用 is disabled when the form starts, so clicking it must leave `disabled` at 0.
    ui::button("按钮_停用").on_clicked([&] { ++disabled; });
    QTest::mouseClick(find(u"按钮_停用"), Qt::LeftButton);
    // Setting the checked state from the program does not count as a click, so `check` stays at 1.
    ui::check("选择框_指定日期").set_checked(false);
    EXPECT_EQ(disabled, 0);
    EXPECT_EQ(check, 1);
}

TEST_F(UiEvents, ListBoxDoubleClickOnAnEntry)
{
    ui::item_box items = ui::list_box("列表框_清单");
    // Each entry carries a value: 3 for the first and 4 for the second. A double click on the
    // second entry must make it current (index 1) and expose its value 4.
    items.add_item("足疗[88]", 3);
    items.add_item("修脚[30]", 4);
    int doubles = 0;
    items.on_double_clicked([&] { ++doubles; });
    show_window();
    auto* list = find<QListWidget>(u"列表框_清单");
    // The item rectangle is in viewport coordinates, which is why double_click below targets the
    // viewport rather than the list widget.
    const QPoint second = list->visualItemRect(list->item(1)).center();
    double_click(list->viewport(), second);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(items.current(), 1);
    EXPECT_EQ(items.item_value(items.current()), 4);
}

TEST_F(UiEvents, ComboItemChosenByTheOperatorOnly)
{
    int chosen = 0;
    ui::combo("组合框_方式").on_item_chosen([&] { ++chosen; });
    // Choosing an item from the program does not count as the operator choosing it, so `chosen`
    // stays at 0.
    ui::combo("组合框_方式").set_current(1);
    EXPECT_EQ(chosen, 0);
    Q_EMIT find<QComboBox>(u"组合框_方式")->activated(2);  // what picking from the drop-down list emits
    EXPECT_EQ(chosen, 1);
}

TEST_F(UiEvents, TabChangedAndDateChanged)
{
    std::vector<int> tabs_seen;
    // The handler reads the current page when it runs, so it records the new index. Both the
    // wrapper's set_current and a direct setCurrentIndex on the widget must raise it, giving 1
    // then 0.
    ui::tabs("选择夹1").on_tab_changed([&] { tabs_seen.push_back(ui::tabs("选择夹1").current()); });
    ui::tabs("选择夹1").set_current(1);
    find<QTabWidget>(u"选择夹1")->setCurrentIndex(0);
    EXPECT_EQ(tabs_seen, (std::vector<int>{1, 0}));

    int dates = 0;
    ui::date("日期框_自定义时间").on_date_changed([&] { ++dates; });
    auto* box = find<QDateTimeEdit>(u"日期框_自定义时间");
    // Moving three days back guarantees the date really changes, so exactly one event is expected.
    box->setDate(box->date().addDays(-3));
    EXPECT_EQ(dates, 1);
}

TEST_F(UiEvents, ListViewCurrentRowChangedAndRightClick)
{
    ui::list_view list = ui::list("超级列表框_列表");
    // The five rows hold an id, a name and a number. Rows 1 to 4 are clicked below.
    for (int i = 0; i < 5; ++i) list.append_row({std::to_string(i), "名" + std::to_string(i), "1380000000"});
    std::vector<int> current_seen, right_clicked;
    list.on_current_row_changed([&] { current_seen.push_back(ui::list("超级列表框_列表").current_row()); });
    list.on_row_right_clicked([&](int row) {
        right_clicked.push_back(row);
        EXPECT_EQ(ui::list("超级列表框_列表").current_row(), row);  // made current before the handler
    });

    // The list view sits on page 1 of 选择夹1, so that page is brought forward before showing;
    // otherwise the clicks would hit a hidden view.
    ui::tabs("选择夹1").set_current(1);
    show_window();
    auto* view = find<QTableView>(u"超级列表框_列表");
    // The click aims at column 1 because column 0 is hidden and has no area on screen.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 1)).center());
    EXPECT_EQ(list.current_row(), 1);
    // The right click makes row 3 current before its handler runs. That also raises the
    // current-row event, which is where the 3 in current_seen comes from.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->visualRect(view->model()->index(3, 2)).center());
    EXPECT_EQ(right_clicked, std::vector<int>{3});
    EXPECT_EQ(list.current_row(), 3);
    // A row set by the program raises the current-row event too, which completes the sequence 1,
    // 3, 4.
    list.set_current_row(4);
    EXPECT_EQ(current_seen, (std::vector<int>{1, 3, 4}));

    // A right click below the rows is on no row.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(20, view->viewport()->height() - 3));
    // Five rows do not fill the viewport, so the point 3 pixels above its bottom edge lies on no
    // row. No second right-click report is expected.
    EXPECT_EQ(right_clicked, std::vector<int>{3});

    int doubles = 0;
    list.on_double_clicked([&] { ++doubles; });
    double_click(view->viewport(), view->visualRect(view->model()->index(2, 1)).center());
    EXPECT_EQ(doubles, 1);
}

}  // namespace
