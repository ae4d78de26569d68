// Modal message and input boxes, and the seam through which tests answer them.
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <deque>

#include "common/deadline.h"
#include "ui/controls.h"
#include "ui/gbk_input.h"
#include "ui/platform.h"
#include "ui/text.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

struct answer {
    bool ok;
    std::string input_text;
};

std::deque<answer> pending_answers;
std::vector<testing::asked> asked_list;

// The next pushed answer, which stands in for the dialog.
std::optional<answer> take_answer()
{
    if (pending_answers.empty()) return std::nullopt;
    answer a = pending_answers.front();
    pending_answers.pop_front();
    return a;
}

}  // namespace

bool message_box(const std::string& text, const std::string& title, box_kind kind)
{
    check_window_thread();
    asked_list.push_back({text, title, kind, false, false});
    if (std::optional<answer> a = take_answer()) return kind == box_kind::ok_cancel ? a->ok : true;

    QMessageBox box(main_window());
    box.setWindowTitle(to_qt(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(to_qt_lines(text));
    switch (kind) {
    case box_kind::ok:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case box_kind::ok_error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case box_kind::ok_cancel:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);  // Esc and closing the box count as Cancel
        break;
    }
    {
        // The box is the window answering: the action's clock stands still meanwhile.
        const common::action_pause shown;
        box.exec();
    }
    return kind != box_kind::ok_cancel || box.clickedButton() == box.button(QMessageBox::Ok);
}

std::optional<std::string> input_box(const std::string& prompt, const std::string& title, bool masked)
{
    check_window_thread();
    asked_list.push_back({prompt, title, box_kind::ok, true, masked});
    if (std::optional<answer> a = take_answer())
        return a->ok ? std::optional<std::string>(a->input_text) : std::nullopt;

    QInputDialog dialog(main_window());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(to_qt(title));
    dialog.setLabelText(to_qt_lines(prompt));
    if (masked) {
        dialog.setTextEchoMode(QLineEdit::Password);
        dialog.setStyleSheet(u"QLineEdit { lineedit-password-character: 42; }"_s);
    }
    if (auto* edit = dialog.findChild<QLineEdit*>()) detail::accept_only_gbk(edit);
    bool accepted = false;
    {
        const common::action_pause shown;
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) return std::nullopt;
    return from_qt(dialog.textValue());
}

namespace testing {

void push_answer(bool ok, const std::string& input_text)
{
    check_window_thread();
    pending_answers.push_back({ok, input_text});
}

const std::vector<asked>& asked_dialogs()
{
    check_window_thread();
    return asked_list;
}

void clear()
{
    check_window_thread();
    pending_answers.clear();
    asked_list.clear();
}

}  // namespace testing

}  // namespace ui
