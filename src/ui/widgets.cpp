/*
 * Draws and shows the program's own controls. picture_button paints itself with a pixmap from
 * draw_button_picture for its current look: pressed wins over hovered, hovered over normal. It
 * repaints on enter, leave and press so the look follows the mouse. link_label is a plain-text,
 * underlined, blue label that accepts its own mouse presses and releases. draw_emblem paints a
 * standalone circular picture with optional words under it.
 */
#include "ui/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ui::detail {

picture_button::picture_button(const QString& words, QColor accent, QWidget* parent, const QString& glyph)
    : QAbstractButton(parent), words_(words), glyph_(glyph), accent_(accent)
{
    // Without WA_Hover, entering and leaving would not reliably trigger repaints, and underMouse()
    // would not drive the hovered look.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);  // a picture, not a focusable push button
}

picture_button::look picture_button::current_look() const
{
    // Pressed is checked first, so a held button stays darker even while the mouse is over it.
    if (isDown()) return look::pressed;
    if (underMouse()) return look::hovered;
    return look::normal;
}

// Redrawn on every paint at the widget's present size, so a resize needs no cached pictures to be
// refreshed.
QPixmap picture_button::picture(look l) const { return draw_button_picture(size(), words_, accent_, l, glyph_); }

void picture_button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A disabled button keeps its normal picture, drawn at 45% opacity.
    if (!isEnabled()) p.setOpacity(0.45);
    p.drawPixmap(0, 0, picture(current_look()));
}

void picture_button::enterEvent(QEnterEvent* e)
{
    // Repaints so current_look() is evaluated again once the mouse has entered.
    update();
    QAbstractButton::enterEvent(e);
}

void picture_button::leaveEvent(QEvent* e)
{
    update();
    QAbstractButton::leaveEvent(e);
}

link_label::link_label(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette pal = palette();
    // Fixed colour in WindowText, so the text looks like a link whatever the application palette
    // gives.
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x66, 0xcc));
    setPalette(pal);
}

// Accepting the press keeps it from propagating to the parent widget.
void link_label::mousePressEvent(QMouseEvent* e) { e->accept(); }
void link_label::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

QPixmap draw_button_picture(QSize size, const QString& words, QColor accent, picture_button::look l,
                            const QString& glyph)
{
    // An empty size becomes 1x1, so the painter always gets a non-null pixmap to draw on.
    QPixmap pix(size.isEmpty() ? QSize(1, 1) : size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    QColor base = accent;
    if (l == picture_button::look::hovered) base = accent.lighter(118);
    if (l == picture_button::look::pressed) base = accent.darker(125);
    // The pressed look moves the tile one pixel right and down without shrinking it.
    const int shift = l == picture_button::look::pressed ? 1 : 0;

    // A 1-pixel inset leaves room for the pen. For example, 120x40 gives a 118x38 tile at (1,1),
    // or at (2,2) when pressed.
    const QRectF tile = QRectF(pix.rect()).adjusted(1 + shift, 1 + shift, -1 + shift, -1 + shift);
    // The corner radius scales with the short side: a 38-pixel-high tile gets about 5.4.
    const qreal radius = std::min(tile.width(), tile.height()) / 7.0;
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, base.lighter(112));
    fill.setColorAt(1, base.darker(112));
    p.setPen(QPen(base.darker(140), 1));
    p.setBrush(fill);
    p.drawRoundedRect(tile, radius, radius);

    // The glyph: a white disc holding one character (the first of the words
    // unless the form names another); a
    // small wide tile has room for the words alone.
    const bool wide = tile.width() >= tile.height() * 1.4;
    // A tile between 1.4 and 2.6 times as wide as high shows only the words. For example, an 80x40
    // button has a 78x38 tile: 78 ≥ 53.2 and 78 < 98.8, so the words are drawn in bold at
    // min(15.2, 18) → 15 px.
    if (wide && tile.width() < tile.height() * 2.6) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(6, static_cast<int>(std::min(tile.height() * 0.4, 18.0))));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(tile, Qt::AlignCenter, words);
        return pix;
    }
    // Tiles wider than 2.6 get a disc at the left, sized to the height. Narrower tiles get a disc
    // centred horizontally in their upper part, sized to the short side.
    const qreal disc = wide ? tile.height() * 0.56 : std::min(tile.width(), tile.height()) * 0.42;
    const QPointF centre = wide ? QPointF(tile.left() + tile.height() * 0.5, tile.center().y())
                                : QPointF(tile.center().x(), tile.top() + tile.height() * 0.36);
    const QRectF disc_rect(centre.x() - disc / 2, centre.y() - disc / 2, disc, disc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(disc_rect);

    QFont f = p.font();
    f.setBold(true);
    // With empty words no character is drawn in the disc, even when a glyph is given.
    if (!words.isEmpty()) {
        f.setPixelSize(std::max(6, static_cast<int>(disc * 0.52)));
        p.setFont(f);
        p.setPen(base.darker(115));
        p.drawText(disc_rect, Qt::AlignCenter, glyph.isEmpty() ? words.left(1) : glyph);
    }

    // The words beside or below the glyph.
    QRectF text_rect =
        wide ? QRectF(disc_rect.right() + tile.height() * 0.2, tile.top(),
                      tile.right() - disc_rect.right() - tile.height() * 0.3, tile.height())
             : QRectF(tile.left() + 2, disc_rect.bottom(), tile.width() - 4, tile.bottom() - disc_rect.bottom());
    // Text is at least 6 px and at most 18 px, and is smaller below the disc than beside it.
    f.setPixelSize(std::max(6, static_cast<int>(std::min(tile.height() * (wide ? 0.36 : 0.17), 18.0))));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(text_rect, Qt::AlignCenter | Qt::TextWordWrap, words);
    return pix;
}

QPixmap draw_emblem(QSize size, const QString& words, QColor accent)
{
    QPixmap pix(size.isEmpty() ? QSize(1, 1) : size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal w = pix.width(), h = pix.height();
    // A band of 22% of the height is kept for the words only when there are words.
    const qreal text_height = words.isEmpty() ? 0 : h * 0.22;
    // For example, 100x100 with words gives a band of 22 and d = min(100, 78) × 0.92 ≈ 71.8.
    const qreal d = std::min(w, h - text_height) * 0.92;
    const QRectF circle((w - d) / 2, (h - text_height - d) / 2, d, d);

    QRadialGradient glow(circle.center(), d / 2);
    glow.setColorAt(0, accent.lighter(150));
    glow.setColorAt(1, accent);
    p.setPen(QPen(accent.darker(130), std::max(1.0, d / 40)));
    p.setBrush(glow);
    p.drawEllipse(circle);

    // Warm water: two waves across the lower part of the disc.
    p.setPen(QPen(QColor(255, 255, 255, 200), std::max(1.0, d / 30), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each wave runs three periods of 0.19d from 0.22d to 0.79d across the disc, at 0.74d and
    // 0.84d down.
    for (int i = 0; i < 2; ++i) {
        const qreal y = circle.top() + d * (0.74 + 0.1 * i);
        QPainterPath wave(QPointF(circle.left() + d * 0.22, y));
        for (int k = 0; k < 3; ++k) {
            const qreal x = circle.left() + d * (0.22 + 0.19 * k);
            wave.quadTo(QPointF(x + d * 0.05, y - d * 0.05), QPointF(x + d * 0.095, y));
            wave.quadTo(QPointF(x + d * 0.14, y + d * 0.05), QPointF(x + d * 0.19, y));
        }
        p.drawPath(wave);
    }

    // The foot: a sole and five toes, white.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF c = circle.center();
    // save/restore confines the translation and the −12° rotation to the shapes drawn in between.
    p.save();
    p.translate(c.x(), c.y() - d * 0.06);
    p.rotate(-12);
    p.drawEllipse(QRectF(-d * 0.13, -d * 0.12, d * 0.26, d * 0.4));
    const qreal toes[5][3] = {
        {-0.11, -0.22, 0.085}, {-0.02, -0.26, 0.07}, {0.06, -0.25, 0.06}, {0.12, -0.21, 0.05}, {0.165, -0.155, 0.045}};
    for (const auto& t : toes)
        p.drawEllipse(QPointF(d * t[0], d * t[1]), d * t[2] / 2 + d * 0.01, d * t[2] / 2 + d * 0.01);
    p.restore();

    if (!words.isEmpty()) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(6, static_cast<int>(text_height * 0.7)));
        p.setFont(f);
        p.setPen(accent.darker(140));
        p.drawText(QRectF(0, h - text_height, w, text_height), Qt::AlignCenter, words);
    }
    return pix;
}

}  // namespace ui::detail
