#pragma once
// Inside the ui layer: the controls that Qt has no class for.
#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace ui::detail {

// A button that shows one of three pictures drawn here: normal, hovered
// (lighter) and pressed (darker, shifted by one pixel).
class picture_button final : public QAbstractButton {
    Q_OBJECT
public:
    enum class look { normal, hovered, pressed };

    picture_button(const QString& words, QColor accent, QWidget* parent, const QString& glyph = {});
    const QString& words() const { return words_; }
    QColor accent() const { return accent_; }
    // The picture of a look at the button's present size.
    QPixmap picture(look l) const;
    look current_look() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QString words_;
    QString glyph_;
    QColor accent_;
};

// A text that reads like a link; the program acts on the left-button press
// (the press is taken here, so it does not reach the parent as well).
class link_label final : public QLabel {
    Q_OBJECT
public:
    link_label(const QString& text, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The tile of a picture button, drawn for one look.
// glyph: the character in the disc; empty takes the first of the words.
QPixmap draw_button_picture(QSize size, const QString& words, QColor accent, picture_button::look l,
                            const QString& glyph = {});
// The emblem of a picture box: a foot over warm water, with the words below.
QPixmap draw_emblem(QSize size, const QString& words, QColor accent);

}  // namespace ui::detail
