#include "ui/gbk_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "ui/text.h"

namespace ui::detail {

QValidator::State gbk_validator::validate(QString& input, int&) const
{
    return gbk_holds(input) ? Acceptable : Invalid;
}

void accept_only_gbk(QLineEdit* edit) { edit->setValidator(new gbk_validator(edit)); }

namespace {

// A line break is stored as "\r\n".
int stored_length(const QString& text) { return static_cast<int>(text.size() + text.count(u'\n')); }

// The longest start of `text` whose stored length is at most `room`, never
// ending between the halves of a surrogate pair.
QString fitted(const QString& text, int room)
{
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype step = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int cost = text.at(end) == u'\n' ? 2 : static_cast<int>(step);
        if (used + cost > room) break;
        used += cost;
        end += step;
    }
    return text.left(end);
}

// The text that a key would put in, or "" for a key that puts in none.
QString typed_text(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return QString(u'\n');
    const QString text = event->text();
    if (text.isEmpty() || !(text.at(0).isPrint() || text.at(0) == u'\t')) return {};
    return text;
}

}  // namespace

void gbk_plain_text_edit::set_max_length(int characters)
{
    max_length_ = characters < 0 || characters > no_limit ? no_limit : characters;
    const QString now = toPlainText();
    if (stored_length(now) > max_length_) setPlainText(within_limit(now));
}

QString gbk_plain_text_edit::within_limit(const QString& text) const { return fitted(text, max_length_); }

int gbk_plain_text_edit::room() const
{
    const QString selected = textCursor().selection().toPlainText();
    return max_length_ - stored_length(toPlainText()) + stored_length(selected);
}

bool gbk_plain_text_edit::canInsertFromMimeData(const QMimeData* source) const
{
    return QPlainTextEdit::canInsertFromMimeData(source) && gbk_holds(source->text());
}

void gbk_plain_text_edit::insertFromMimeData(const QMimeData* source)
{
    if (!gbk_holds(source->text())) return;
    // What goes past the limit is cut off, as a one-line box cuts a paste.
    QMimeData cut;
    cut.setText(fitted(source->text(), room()));
    QPlainTextEdit::insertFromMimeData(&cut);
}

void gbk_plain_text_edit::keyPressEvent(QKeyEvent* event)
{
    if (!gbk_holds(event->text())) {
        event->accept();  // refused, and not passed on to the window either
        return;
    }
    if (const QString typed = typed_text(event); !typed.isEmpty() && stored_length(typed) > room()) {
        event->accept();  // the box is full; keys that put nothing in still work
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
    if (!event->commitString().isEmpty() && stored_length(event->commitString()) > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(fitted(event->commitString(), room()), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

}  // namespace ui::detail
