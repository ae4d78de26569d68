// Qt's own texts in Chinese on the window as the program builds it, while the
// texts the program stores and reads back keep their pictures.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>

#include "app/main_window_fixture.h"
#include "common/date_time.h"
#include "support/modal.h"
#include "support/wait.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/platform.h"

using namespace Qt::StringLiterals;

namespace {

using app_test::u8;
using test_env::when_modal;

// Fixture that opens the program's main window; each test here calls open_window() itself first.
class ChineseTexts : public app_test::main_window_test {};

QStringList button_texts(QWidget* dialog)
{
    QStringList texts;
    // Sorted so the comparison does not depend on the platform's button order.
    for (auto* b : dialog->findChildren<QPushButton*>()) texts << b->text();
    texts.sort();
    return texts;
}

TEST_F(ChineseTexts, StandardButtonsAndContextMenusSpeakChinese)
{
    open_window();
    EXPECT_EQ(QLocale().name(), u"zh_CN"_s);

    QStringList seen;
    // The handler is registered before the modal call, because that call does not return until the
    // box is closed.
    when_modal([&](QWidget* modal) {
        seen = button_texts(modal);
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    // Clicking Ok is what makes message_box return true.
    EXPECT_TRUE(ui::message_box("确定要删除吗？", "危险提示！！！", ui::box_kind::ok_cancel));
    EXPECT_EQ(seen, (QStringList{u"取消"_s, u"确定"_s}));

    seen.clear();
    when_modal([&](QWidget* modal) {
        seen = button_texts(modal);
        // Rejecting the dialog must make input_box return no value.
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_FALSE(ui::input_box("请输入密码", "验证身份", true).has_value());
    EXPECT_EQ(seen, (QStringList{u"取消"_s, u"确定"_s}));

    auto* edit = qobject_cast<QLineEdit*>(ui::edit("编辑框_密码").widget());
    ASSERT_NE(edit, nullptr);
    // Qt gives the caller ownership of this menu, so unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    const QString all = items.join(u'|');
    // Checks only that these three items appear somewhere among all items.
    EXPECT_TRUE(all.contains(u"复制"_s) && all.contains(u"粘贴"_s) && all.contains(u"全选"_s)) << all.toStdString();
}

TEST_F(ChineseTexts, TheCalendarNamesDaysAndMonthsInChineseAndDateTextsKeepTheirPictures)
{
    open_window();
    const char* const name = "日期框_充值管理_自定义时间";
    ui::date(name).set_value(common::make_date_time(2024, 12, 5, 8, 5, 9));

    // The texts read back and stored: ASCII digits in the fixed pictures.
    EXPECT_EQ(ui::date(name).text(), "2024-12-05 08:05:09");
    // The date and time patterns are joined, and the date part carries the separating space.
    EXPECT_EQ(common::format_date_time(ui::date(name).value(), "yyyy-MM-dd ", "HH:mm:ss"), "2024-12-05 08:05:09");

    // The calendar pops up from the box's arrow, as the operator opens it.
    auto* box = qobject_cast<QDateTimeEdit*>(ui::date(name).widget());
    ASSERT_NE(box, nullptr);
    // Clicks 6 px from the right edge, where the drop-down arrow opens the calendar pop-up.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    auto* calendar = box->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    // The pop-up shows asynchronously, so the test waits up to 2000 ms.
    ASSERT_TRUE(test_env::wait_until([&] { return calendar->isVisible(); }, 2000));

    auto* month = calendar->findChild<QToolButton*>(u"qt_calendar_monthbutton"_s);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), u"十二月"_s);
    auto* days = calendar->findChild<QTableView*>(u"qt_calendar_calendarview"_s);
    ASSERT_NE(days, nullptr);
    // One character a day, in the week order of the locale.
    QString header;
    // Row 0 of the calendar view's model holds the day-name header.
    for (int column = 0; column < days->model()->columnCount(); ++column)
        header += days->model()->data(days->model()->index(0, column)).toString();
    EXPECT_EQ(header.size(), 7) << header.toStdString();
    for (QChar day : u"一二三四五六日"_s) EXPECT_TRUE(header.contains(day)) << header.toStdString();

    calendar->window()->close();
    EXPECT_TRUE(test_env::wait_until([&] { return !calendar->isVisible(); }, 2000));
    // Opening and closing the calendar must leave the stored value unchanged.
    EXPECT_EQ(ui::date(name).text(), "2024-12-05 08:05:09");
}

TEST_F(ChineseTexts, MissingTranslationsAreSaidInOneLineAndTheWindowStillOpens)
{
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const std::string folder = QFile::encodeName(empty.path()).toStdString();
    ui::testing::set_translations_folder(folder);
    // The next window loads Qt's own again, however this test ends.
    struct qt_folder_again {
        // Runs in the destructor, so the default folder comes back even when an ASSERT returns
        // early.
        ~qt_folder_again() { ui::testing::set_translations_folder(""); }
    } const again;
    ::testing::internal::CaptureStderr();
    open_window();
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(window->isVisible());
    // The message names the missing file under the empty folder.
    EXPECT_NE(said.find(folder + "/qtbase_zh_CN.qm"), std::string::npos) << said;
    // Exactly one newline means a single line was written.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // Qt's own texts are English, then.
    QStringList seen;
    when_modal([&](QWidget* modal) {
        seen = button_texts(modal);
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    ui::message_box("确定要删除吗？", "危险提示！！！", ui::box_kind::ok_cancel);
    // The box still has its two buttons, just not with Chinese texts.
    EXPECT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen.contains(u"确定"_s)) << seen.join(u'|').toStdString();
}

}  // namespace
