// Edit boxes refuse, as typed or pasted, characters the database's gbk cannot hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "support/modal.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/sample_window.h"

using namespace Qt::StringLiterals;

namespace {

using UiGbkInput = ui_test::SampleWindow;

// Types the text one character at a time, as a keyboard or an input method
// hands characters over (QTest::keyClicks knows Latin-1 only).
void type_text(QWidget* widget, const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &release);
    }
}

// Typed one key at a time: the euro sign, the trade mark sign and the two
// emoji are refused, the rest is taken.
const QString typed = u"中€a™😀，1"_s;
const QString taken = u"中a，1"_s;

// Types into the box, then pastes: a paste holding one character gbk cannot
// hold is refused whole, one it can hold is taken.
template <class Box, class Text>
void type_and_paste(Box* box, Text text_of)
{
    ASSERT_NE(box, nullptr);
    box->setFocus();
    type_text(box, typed);
    EXPECT_EQ(text_of(box), taken) << box->objectName().toStdString();
    QApplication::clipboard()->setText(u"好😀"_s);
    box->paste();
    EXPECT_EQ(text_of(box), taken);
    QApplication::clipboard()->setText(u"好的"_s);
    box->paste();
    EXPECT_EQ(text_of(box), taken + u"好的"_s);
}

TEST_F(UiGbkInput, EditBoxesTakeOnlyWhatGbkHolds)
{
    show_window();
    const auto line_text = [](QLineEdit* e) { return e->text(); };
    type_and_paste(find<QLineEdit>(u"编辑框_页内"), line_text);
    type_and_paste(find<QLineEdit>(u"编辑框_密码"), line_text);
    type_and_paste(find<QPlainTextEdit>(u"编辑框_备注"), [](QPlainTextEdit* e) { return e->toPlainText(); });

    auto* combo = find<QComboBox>(u"组合框_登录用户名");
    ASSERT_NE(combo, nullptr);
    type_text(combo->lineEdit(), typed);
    EXPECT_EQ(combo->currentText(), taken);
}

TEST_F(UiGbkInput, TextsReadBackAsWrittenAndStayEditable)
{
    // A2E3 stands for no character of the server's gbk; the box still shows
    // something for it, gives the same bytes back and takes more typing.
    ui::control box = ui::edit("编辑框_页内");
    box.set_text("\xA2\xE3"
                 "暖足堂\x81\x5C");
    EXPECT_EQ(box.text(), "\xA2\xE3"
                          "暖足堂\x81\x5C");
    auto* edit = find<QLineEdit>(u"编辑框_页内");
    edit->setFocus();
    edit->end(false);
    type_text(edit, u"a€"_s);
    EXPECT_EQ(box.text(), "\xA2\xE3"
                          "暖足堂\x81\x5C"
                          "a");
}

// A key that puts a line break into a box of several lines.
void press_enter(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QApplication::sendEvent(widget, &press);
}

// An edit box with a maximum length stops there, typed, pasted or written by
// the program; in a box of several lines a line break counts two characters,
// as it is stored ("\r\n").
TEST_F(UiGbkInput, AMaximumLengthStopsTypingPastingAndWrittenTexts)
{
    show_window();
    ui::edit_box line = ui::edit("编辑框_页内");
    ui::edit_box lines = ui::edit("编辑框_备注");
    EXPECT_EQ(lines.max_length(), 32767);
    line.set_max_length(5);
    lines.set_max_length(5);
    EXPECT_EQ(line.max_length(), 5);
    EXPECT_EQ(lines.max_length(), 5);

    auto* one = find<QLineEdit>(u"编辑框_页内");
    one->setFocus();
    type_text(one, u"中文abcdef"_s);
    EXPECT_EQ(line.text(), "中文abc");
    line.set_text("");
    QApplication::clipboard()->setText(u"足疗修脚按摩推拿"_s);
    one->paste();
    EXPECT_EQ(line.text(), "足疗修脚按");

    auto* several = find<QPlainTextEdit>(u"编辑框_备注");
    several->setFocus();
    type_text(several, u"中文ab"_s);
    press_enter(several);  // two more characters do not fit
    type_text(several, u"cd"_s);
    EXPECT_EQ(lines.text(), "中文abc");
    lines.set_text("");
    type_text(several, u"中"_s);
    press_enter(several);
    several->paste();
    EXPECT_EQ(lines.text(), "中\r\n足疗");

    // Texts the program writes are cut the same way, and a lower limit cuts what the box holds.
    line.set_text("1234567");
    EXPECT_EQ(line.text(), "12345");
    lines.set_text("12\r\n34567");
    EXPECT_EQ(lines.text(), "12\r\n3");
    lines.set_max_length(3);
    EXPECT_EQ(lines.text(), "12");
}

TEST_F(UiGbkInput, InputBoxTakesOnlyWhatGbkHolds)
{
    QString shown;
    test_env::when_modal([&](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        type_text(edit, typed);
        shown = edit->text();
        qobject_cast<QInputDialog*>(modal)->accept();
    });
    EXPECT_EQ(ui::input_box("请输入", "标题", true), std::optional<std::string>("中a，1"));
    EXPECT_EQ(shown, taken);
}

}  // namespace
