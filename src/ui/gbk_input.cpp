#include "ui/gbk_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include "ui/text.h"

namespace ui::detail {

QValidator::State gbk_validator::validate(QString& input, int&) const
{
    return gbk_holds(input) ? Acceptable : Invalid;
}

void accept_only_gbk(QLineEdit* edit) { edit->setValidator(new gbk_validator(edit)); }

bool gbk_plain_text_edit::canInsertFromMimeData(const QMimeData* source) const
{
    return QPlainTextEdit::canInsertFromMimeData(source) && gbk_holds(source->text());
}

void gbk_plain_text_edit::insertFromMimeData(const QMimeData* source)
{
    if (gbk_holds(source->text())) QPlainTextEdit::insertFromMimeData(source);
}

void gbk_plain_text_edit::keyPressEvent(QKeyEvent* event)
{
    if (!gbk_holds(event->text())) {
        event->accept();  // refused, and not passed on to the window either
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void gbk_plain_text_edit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!gbk_holds(event->commitString())) {
        // The composition ends without inserting what it made.
        QInputMethodEvent nothing(QString(), {});
        QPlainTextEdit::inputMethodEvent(&nothing);
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

}  // namespace ui::detail
