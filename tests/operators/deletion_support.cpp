/*
 * Helpers that drive and check the deletions through the real window: answering the danger
 * confirmation box, deleting a list row by a key or through the pop-up menu, fixing the clock, and
 * making the server refuse a statement. answer_danger_box only registers a handler for the next
 * modal widget, so it must be called before the action that opens the box. expect_refusal_told and
 * expect_no_server_told chain these steps: they break the database, arm an OK answer, run the
 * caller's deletion, then check that a failure balloon appeared and no message box other than the
 * danger box did.
 */
#include "operators/deletion_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/main_window_fixture.h"
#include "db/connection.h"
#include "db/server_threads.h"
#include "support/modal.h"
#include "support/test_env.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/text.h"

namespace deletion_test {

// The title and text the confirmation box must show exactly; the text's \r\n breaks are compared
// after to_qt_lines converts them.
const char* const danger_title = "危险提示！！！";
const char* const danger_text =
    "本操作非常危险，请您务必小心操作，如有疑问请首先致电开发者10012345678，切记，你的数据务必重要\r\n"
    "————————————\r\n你可以点击取消终止操作";

// Gives each answer a readable name for traces; "?" comes back only for a value outside the
// enumeration.
const char* name_of(answer a)
{
    switch (a) {
    case answer::ok: return "OK";
    case answer::cancel: return "Cancel";
    case answer::escape: return "Esc";
    case answer::close: return "closing the box";
    }
    return "?";
}

void answer_danger_box(answer a, std::function<void()> meanwhile)
{
    // The check runs while the box is modal; a modal widget that is no message box is closed, so
    // the test fails instead of waiting on it.
    test_env::when_modal([a, meanwhile](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ADD_FAILURE() << "the modal widget is no message box";
            modal->close();
            return;
        }
        EXPECT_EQ(box->windowTitle(), ui::to_qt(danger_title));
        EXPECT_EQ(box->text(), ui::to_qt_lines(danger_text));
        // OK is the default button, so Enter in the box confirms the deletion.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
        // Runs while the box is still open and before the answer, so a test can change the
        // database or the window between the confirmation and the deletion itself.
        if (meanwhile) meanwhile();
        switch (a) {
        case answer::ok: box->button(QMessageBox::Ok)->click(); break;
        case answer::cancel: box->button(QMessageBox::Cancel)->click(); break;
        case answer::escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case answer::close: box->close(); break;
        }
    });
}

const char* name_of(way w)
{
    switch (w) {
    case way::delete_key: return "Delete";
    case way::shift_delete: return "Shift+Delete";
    case way::ctrl_delete: return "Ctrl+Delete";
    case way::menu: return "the pop-up menu";
    }
    return "?";
}

void delete_row_by(way w, const char* list, const char* menu, const char* item, int row)
{
    ui::list_view handle = ui::list(list);
    auto* view = qobject_cast<QTableView*>(handle.widget());
    ASSERT_NE(view, nullptr);
    // Every key way makes the row current first, then presses Delete with the modifier for that
    // way, Shift, Ctrl or none.
    if (w != way::menu) {
        handle.set_current_row(row);
        const Qt::KeyboardModifiers modifiers = w == way::shift_delete  ? Qt::ShiftModifier
                                                : w == way::ctrl_delete ? Qt::ControlModifier
                                                                        : Qt::NoModifier;
        hide_balloon();  // the row's own balloon, as the consumption view shows one
        QTest::keyClick(view, Qt::Key_Delete, modifiers);
        return;
    }
    // Hidden columns have width 0 and no area to click; with columns 0 and 1 hidden, the
    // right-click goes to the centre of the row's cell in column 2.
    int column = 0;
    while (column < handle.column_count() && view->columnWidth(column) == 0) ++column;
    const QPoint at = view->visualRect(view->model()->index(row, column)).center();
    // A row scrolled out of sight would put the click outside the viewport, and the menu would not
    // open for that row.
    ASSERT_TRUE(view->viewport()->rect().contains(at)) << "row " << row << " is not in sight";
    auto* popup = ui::main_window()->findChild<QMenu*>(ui::to_qt(menu));
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
    ASSERT_TRUE(test_env::wait_until([popup] { return popup->isVisible(); }, 2000)) << "the menu does not open";
    EXPECT_EQ(handle.current_row(), row) << "the right-click makes its row current";
    QAction* action = nullptr;
    // Looks the item up by object name; when several actions share the name, the last one is the
    // one triggered.
    for (QAction* a : popup->actions())
        if (a->objectName() == ui::to_qt(item)) action = a;
    ASSERT_NE(action, nullptr);
    // The menu is closed and the action triggered directly instead of clicking inside the menu.
    popup->close();
    hide_balloon();
    action->trigger();
}

fixed_clock::fixed_clock(common::date_time at)
{
    // Every read of the clock returns at until the destructor passes an empty function, which ends
    // the fixed time.
    common::set_clock([at] { return at; });
}

fixed_clock::~fixed_clock() { common::set_clock({}); }

namespace {

// Rows written by a trigger into a table that keeps no transactions outlive
// the failed statement.
void drop_failing_trigger()
{
    // IF EXISTS lets this run before anything was created and again after a run that stopped half
    // way.
    EXPECT_TRUE(test_env::sql("DROP TRIGGER IF EXISTS `deletion_test_fails`"));
    EXPECT_TRUE(test_env::sql("DROP TABLE IF EXISTS `deletion_test_connections`"));
}

}  // namespace

failing_statements::failing_statements(const std::string& table, const std::string& event)
{
    drop_failing_trigger();
    // The trigger logs CONNECTION_ID() here before it signals; since the table keeps no
    // transactions, the row stays after the refused statement is rolled back.
    EXPECT_TRUE(test_env::sql("CREATE TABLE `deletion_test_connections` (`id` BIGINT) ENGINE=MyISAM"));
    // With event "DELETE" this is BEFORE DELETE ON the table; SQLSTATE 45000 raises an error for
    // each row, so the statement fails before changing anything.
    EXPECT_TRUE(test_env::sql("CREATE TRIGGER `deletion_test_fails` BEFORE " + event + " ON `" + table +
                              "` FOR EACH ROW BEGIN "
                              "INSERT INTO `deletion_test_connections` VALUES (CONNECTION_ID()); "
                              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'; END"));
}

failing_statements::~failing_statements() { drop_failing_trigger(); }

// One id for each row the trigger fired on; a deletion that reached the server with one row gives
// one id.
std::vector<unsigned long> failing_statements::connections() const
{
    std::vector<unsigned long> ids;
    for (const auto& row : test_env::sql_rows("SELECT `id` FROM `deletion_test_connections`"))
        ids.push_back(std::stoul(row.at(0)));
    return ids;
}

const char* const failed_text = "删除失败，请检查网络及数据库";

// Keeps every recorded dialog except those titled like the danger box, so a failure box would show
// up here.
std::vector<ui::testing::asked> boxes_besides_danger()
{
    std::vector<ui::testing::asked> boxes;
    for (const ui::testing::asked& a : ui::testing::asked_dialogs())
        if (a.title != danger_title) boxes.push_back(a);
    return boxes;
}

namespace {

void expect_told(const char* what)
{
    EXPECT_TRUE(app_test::balloon().shown) << what;
    EXPECT_EQ(app_test::u8(app_test::balloon().text), app_test::u8(failed_text)) << what;
    EXPECT_TRUE(boxes_besides_danger().empty()) << what;
    // Clears the recorded dialogs, so a later check does not see boxes from this deletion.
    ui::testing::clear();
}

}  // namespace

void expect_refusal_told(const std::string& table, const std::string& event, const std::function<void()>& delete_row)
{
    const failing_statements failing(table, event);
    answer_danger_box(answer::ok);
    delete_row();
    expect_told("refused by the server");
    // Exactly one firing means the deletion ran one failing statement on one connection;
    // server_thread_ends is then checked for that connection id.
    const std::vector<unsigned long> ran_on = failing.connections();
    ASSERT_EQ(ran_on.size(), 1u);
    EXPECT_TRUE(server_thread_ends(ran_on[0]));
}

void expect_no_server_told(const std::function<void()>& delete_row)
{
    // The database is pointed back at the test server at the end, so later steps in the same test
    // reach it again.
    test_env::point_db_at_nothing();
    answer_danger_box(answer::ok);
    delete_row();
    expect_told("no server");
    test_env::point_db_at_test_db();
}

}  // namespace deletion_test
