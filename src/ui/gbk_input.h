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

// A multi-line edit box that refuses what its text could not hold: characters
// outside gbk, and characters past its maximum length (as a one-line box's),
// counted as the text is stored, a line break as the two characters "\r\n".
class gbk_plain_text_edit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    static constexpr int no_limit = 32767;  // as QLineEdit's
    void set_max_length(int characters);
    int max_length() const { return max_length_; }
    // The longest start of `text` that the box holds as its whole text.
    QString within_limit(const QString& text) const;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The characters that may still go in place of the selection.
    int room() const;
    int max_length_ = no_limit;
};

}  // namespace ui::detail
