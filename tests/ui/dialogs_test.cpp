// Message and input boxes: real modal dialogs, or answers pushed by a test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <iterator>

#include "common/deadline.h"
#include "support/modal.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/sample_window.h"

using namespace Qt::StringLiterals;

namespace {

using UiDialogs = ui_test::SampleWindow;

using test_env::when_modal;

// Lines end in \r\n, which the real box is expected to show as \n.
const char* const danger_text =
    "本操作非常危险，请您务必小心操作，如有疑问请首先致电开发者10012345678，切记，你的数据务必重要\r\n"
    "————————————\r\n你可以点击取消终止操作";

TEST_F(UiDialogs, PushedAnswersStandInForTheDialogsAndAreRecorded)
{
    // Answers are used in order, one per call; the fourth is false, yet the ok_error box below
    // reports true.
    ui::testing::push_answer(false);
    ui::testing::push_answer(true, "secret");
    ui::testing::push_answer(false);
    ui::testing::push_answer(false);

    EXPECT_FALSE(ui::message_box(danger_text, "危险提示！！！", ui::box_kind::ok_cancel));
    EXPECT_EQ(ui::input_box("修改密码需要二次确认原密码，请输入", "原密码二次确认", true), "secret");
    EXPECT_EQ(ui::input_box("请输入", "标题", false), std::nullopt);
    EXPECT_TRUE(ui::message_box("操作失败", "错误提示[56522145]", ui::box_kind::ok_error));

    // Every call is recorded in order with its text, title, kind and whether it asked for input or
    // masked it.
    const auto& asked = ui::testing::asked_dialogs();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].text, danger_text);
    EXPECT_EQ(asked[0].title, "危险提示！！！");
    EXPECT_EQ(asked[0].kind, ui::box_kind::ok_cancel);
    EXPECT_FALSE(asked[0].input);
    EXPECT_EQ(asked[1].text, "修改密码需要二次确认原密码，请输入");
    EXPECT_EQ(asked[1].title, "原密码二次确认");
    EXPECT_TRUE(asked[1].input);
    EXPECT_TRUE(asked[1].masked);
    EXPECT_FALSE(asked[2].masked);
    EXPECT_EQ(asked[3].kind, ui::box_kind::ok_error);

    // clear empties the record so later tests start without it.
    ui::testing::clear();
    EXPECT_TRUE(ui::testing::asked_dialogs().empty());
}

TEST_F(UiDialogs, RealMessageBoxOkAndCancel)
{
    show_window();
    QString shown_text, shown_title;
    // Set up before message_box, which blocks in the dialog's exec(); the poll acts once the box
    // is the active modal widget.
    when_modal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown_text = box->text();
        shown_title = box->windowTitle();
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_TRUE(ui::message_box(danger_text, "危险提示！！！", ui::box_kind::ok_cancel));
    EXPECT_TRUE(shown_text.startsWith(u"本操作非常危险"));
    // The \r\n of danger_text arrives as \n.
    EXPECT_TRUE(shown_text.contains(u"重要\n————————————\n你可以"));
    EXPECT_EQ(shown_title, u"危险提示！！！");

    // Closing the box counts as Cancel.
    when_modal([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(ui::message_box(danger_text, "危险提示！！！", ui::box_kind::ok_cancel));
    when_modal([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Cancel)->click(); });
    EXPECT_FALSE(ui::message_box(danger_text, "危险提示！！！", ui::box_kind::ok_cancel));
}

TEST_F(UiDialogs, TheOperatorsTimeWithABoxDoesNotCountAgainstTheAction)
{
    using namespace std::chrono_literals;
    show_window();
    // A 200 ms action while each box stays open 400 ms; time left afterwards shows the time with
    // the box was not counted.
    const common::action_time action(200ms);
    // The operator reads the box for longer than the action's whole time.
    when_modal([](QWidget* modal) { QTimer::singleShot(400, modal, [modal] { modal->close(); }); });
    ui::message_box("操作成功", "温馨提示", ui::box_kind::ok);
    EXPECT_GT(common::time_left(), common::steady::duration::zero());
    when_modal(
        [](QWidget* modal) { QTimer::singleShot(400, modal, [modal] { qobject_cast<QDialog*>(modal)->reject(); }); });
    ui::input_box("请输入", "标题", false);
    EXPECT_GT(common::time_left(), common::steady::duration::zero());
}

TEST_F(UiDialogs, RealMessageBoxIcons)
{
    // Only the error kind has an icon.
    const struct {
        ui::box_kind kind;
        QMessageBox::Icon icon;
    } cases[] = {{ui::box_kind::ok, QMessageBox::NoIcon},
                 {ui::box_kind::ok_cancel, QMessageBox::NoIcon},
                 {ui::box_kind::ok_error, QMessageBox::Critical}};
    for (const auto& c : cases) {
        // Question is no case's expected icon, so a poll that never ran fails the check.
        QMessageBox::Icon seen = QMessageBox::Question;
        when_modal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            seen = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_TRUE(ui::message_box("新增成功", "温馨提示", c.kind));
        EXPECT_EQ(seen, c.icon) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(ui::testing::asked_dialogs().size(), std::size(cases));  // shown dialogs are recorded too
}

TEST_F(UiDialogs, RealInputBoxMaskedAndConfirmed)
{
    // No window is shown first; the input box is acted on all the same.
    when_modal([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textEchoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog->labelText(), u"新增管理员需要二次确认密码，请输入");
        EXPECT_EQ(dialog->windowTitle(), u"密码二次确认");
        // The text set here is what accept makes input_box return.
        dialog->setTextValue(u"口令12"_s);
        dialog->accept();
    });
    EXPECT_EQ(ui::input_box("新增管理员需要二次确认密码，请输入", "密码二次确认", true), "口令12");

    // Rejecting the dialog gives nullopt, as Cancel would.
    when_modal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(ui::input_box("请输入", "标题", false), std::nullopt);
}

}  // namespace
