#pragma once
// Edit boxes take only characters the database's gbk can hold: one it cannot
// hold (an emoji, the euro sign) is refused as it is typed or pasted, instead
// of turning into "?" without a word when the text is stored.
#include <QPlainTextEdit>
#include <QValidator>

class QLineEdit;

namespace ui::detail {

class gbk_validator : public QValidator {
public:
    explicit gbk_validator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& position) const override;
};

void accept_only_gbk(QLineEdit* edit);

// A multi-line edit box that refuses what its text could not hold.
class gbk_plain_text_edit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace ui::detail
