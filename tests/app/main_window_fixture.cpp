/*
 * Supports the main-window tests. SetUp starts a 300 ms watchdog that fails the test on any modal
 * dialog it did not plan, and closes that dialog. TearDown stops the watchdog, checks that no
 * awaited dialog is still outstanding, destroys the window and waits for its background tasks
 * before clearing the ui test state and the database fixture. Helpers open the window, add
 * operator rows, poll the login-name combo box, log in by clicking, read or hide the balloon tip
 * and save a screenshot.
 */
#include "app/main_window_fixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <cstdlib>

#include "app/main_window.h"
#include "common/gbk.h"
#include "support/modal.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/text.h"

namespace app_test {

namespace {

// What the dialog says, for the failure: its title and text.
std::string said_by(QWidget* dialog)
{
    // A message box gives its text and an input dialog its label; any other dialog gives only its
    // class name.
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        text = box->text();
    else if (auto* input = qobject_cast<QInputDialog*>(dialog))
        text = input->labelText();
    else
        text = QString::fromLatin1(dialog->metaObject()->className());
    return "\"" + dialog->windowTitle().toStdString() + "\": \"" + text.toStdString() + "\"";
}

}  // namespace

void main_window_test::SetUp()
{
    test_env::db_test::SetUp();
    ui::testing::clear();
    watchdog_ = std::make_unique<QTimer>();
    // Planned dialogs are left to the test. Any other is closed after the failure is recorded, so
    // the event loop never waits on it.
    QObject::connect(watchdog_.get(), &QTimer::timeout, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || test_env::modal_planned(dialog)) return;
        ADD_FAILURE() << "a dialog nobody answered: " << said_by(dialog);
        dialog->close();
    });
    watchdog_->start(300);
}

void main_window_test::TearDown()
{
    // Stopped first, so it cannot fire while the window is being torn down.
    watchdog_.reset();
    EXPECT_EQ(test_env::end_modal_polls(), 0) << "a dialog the test waited for never came";
    close_window();
    // The window's tasks hear "gone" at their next hand-over; none runs into the next test.
    EXPECT_TRUE(test_env::wait_until([] { return ui::testing::running_tasks() == 0; }));
    ui::testing::clear();
    test_env::db_test::TearDown();
}

void main_window_test::open_window()
{
    window = app::create_main_window();
    window->show();
    // The window must be active before the focus check that follows it can pass.
    ASSERT_TRUE(test_env::wait_until_active(window.get()));
    // The hidden login name box holds the focus once the window is active.
    ASSERT_TRUE(test_env::wait_until([] { return ui::edit("编辑框_用户名").has_focus(); }, 2000));
}

void main_window_test::close_window() { window.reset(); }

std::string main_window_test::add_operator(const std::string& tel, const std::string& name, const std::string& key)
{
    EXPECT_TRUE(test_env::sql("INSERT INTO `bosslist` (`boss_tel`, `boss_name`, `boss_key`) VALUES (?, ?, ?)",
                              {tel, name, key}));
    // The new row has the largest auto-increment id, so MAX returns its boss_id as text.
    return test_env::sql_value("SELECT MAX(`boss_id`) FROM `bosslist`");
}

::testing::AssertionResult main_window_test::wait_for_login_names(int count, int current)
{
    const bool reached = test_env::wait_until(
        [&] {
            ui::item_box box = ui::combo("组合框_登录用户名");
            // With current -1 only the count and index are checked. Otherwise the edit text must
            // equal that item's text; for example, (2, 0) waits until the box shows the first of
            // two names.
            return box.count() == count && box.current() == current &&
                   (current < 0 || box.text() == box.item_text(current));
        },
        10000);
    if (reached) return ::testing::AssertionSuccess();
    // After a timeout the box is read once more, so the failure reports its state and the number
    // of operator rows.
    ui::item_box box = ui::combo("组合框_登录用户名");
    return ::testing::AssertionFailure() << "the login-name list holds " << box.count() << " items, current "
                                         << box.current() << ", text \"" << u8(box.text()) << "\"; "
                                         << test_env::sql_value("SELECT COUNT(*) FROM `bosslist`")
                                         << " operator rows now";
}

void main_window_test::log_in(const std::string& tel, const std::string& password)
{
    ui::combo("组合框_登录用户名").set_text(tel);
    ui::edit("编辑框_密码").set_text(password);
    QTest::mouseClick(ui::button("按钮_登录系统").widget(), Qt::LeftButton);
}

balloon_state balloon()
{
    balloon_state state;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only visible windows with the balloon's object name count; if several match, the last
        // label in the list wins.
        if (w->objectName() != ui::to_qt("气球提示框1") || !w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            state.shown = true;
            state.text = ui::from_qt(label->text());
            // The target point comes from the label's "point" dynamic property.
            state.point = label->property("point").toPoint();
        }
    }
    return state;
}

void hide_balloon()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == ui::to_qt("气球提示框1")) w->hide();
}

::testing::AssertionResult save_screenshot(QWidget& window, QWidget* over)
{
    const char* path = std::getenv("NZT_SCREENSHOT");
    if (!path || !*path) return ::testing::AssertionFailure() << "NZT_SCREENSHOT names the PNG file to write";
    QPixmap shot = window.grab();
    if (over) {
        // Both are drawn, not read back from a screen, so the offscreen platform pictures them too.
        QPainter painter(&shot);
        // Over's top-left corner goes from screen coordinates into window coordinates, so its
        // picture lands where it sits on screen.
        painter.drawPixmap(window.mapFromGlobal(over->mapToGlobal(QPoint(0, 0))), over->grab());
    }
    if (!shot.save(QString::fromLocal8Bit(path), "PNG"))
        return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess();
}

std::string u8(const std::string& gbk) { return common::gbk_to_utf8(gbk); }

}  // namespace app_test
