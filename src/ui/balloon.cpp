// The balloon tip "气球提示框1": a tool-tip window with the text, drawn as a
// balloon whose small pointer touches the given screen point and whose body
// lies beside it, up for a few seconds. Clicks go through it to what lies under
// it: a tip shown at the mouse must not take the operator's next click.
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/text.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

constexpr int shown_ms = 4000;
constexpr int pointer_height = 10;
constexpr int pointer_half_width = 7;
constexpr int pointer_inset = 18;  // from the body's left edge to the pointer, where the screen allows
constexpr int corner = 4;

class balloon : public QLabel {
public:
    explicit balloon(QWidget* owner)
        : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(u"气球提示框1"_s);
        setTextFormat(Qt::PlainText);
        setMargin(6);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
        setPalette(colours);
    }

    void set_background(QColor colour)
    {
        if (colour == background_) return;
        background_ = colour;
        update();
    }

    // Lays the tip out for the text set: the pointer's tip at `point`, the body
    // above it where the screen has room, below it otherwise.
    void place(QPoint point)
    {
        setProperty("point", point);
        // A body too narrow for the pointer (a short or empty text) is widened
        // to hold it, and the pointer goes no further in than the body allows,
        // so its tip is at the point whatever the text.
        QSize body = sizeHint().shrunkBy(contentsMargins());
        body.setWidth(std::max(body.width(), 2 * (corner + pointer_half_width) + 1));
        const int inset = std::min(pointer_inset, body.width() - 1 - corner - pointer_half_width);
        const QScreen* screen = QGuiApplication::screenAt(point);
        const QRect room = screen ? screen->availableGeometry() : QRect();
        const bool on_screen = room.contains(point);
        const bool below = on_screen && point.y() - body.height() - pointer_height < room.top();

        int left = point.x() - inset;
        if (on_screen) left = std::max(room.left(), std::min(left, room.right() + 1 - body.width()));
        const int pointer_x = std::max(corner + pointer_half_width,
                                       std::min(point.x() - left, body.width() - 1 - corner - pointer_half_width));

        if (below != below_ || pointer_x != pointer_x_ || body != body_) {
            below_ = below;
            pointer_x_ = pointer_x;
            body_ = body;
            setContentsMargins(0, below ? pointer_height : 0, 0, below ? 0 : pointer_height);
            resize(body.width(), body.height() + pointer_height);
            if (platform_shapes_windows()) setMask(QRegion(outline().toFillPolygon().toPolygon()));
        }
        move(left, below ? point.y() : point.y() - height() + 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QColor(0x76, 0x76, 0x76));
            painter.setBrush(background_);
            painter.drawPath(outline());
        }
        QLabel::paintEvent(event);  // the text
    }

private:
    // The offscreen platform has no window shapes, and says so on every call.
    static bool platform_shapes_windows()
    {
        static const bool shapes = QGuiApplication::platformName() != u"offscreen"_s;
        return shapes;
    }

    // The body with its pointer, inside the widget's rectangle.
    QPainterPath outline() const
    {
        const qreal h = pointer_height;
        const QRectF body = QRectF(0, below_ ? h : 0, width(), height() - h).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(body, corner, corner);
        const qreal base = below_ ? body.top() + 1 : body.bottom() - 1;
        const qreal tip = below_ ? 0 : height();
        QPainterPath pointer;
        pointer.moveTo(pointer_x_ - pointer_half_width, base);
        pointer.lineTo(pointer_x_ + 0.5, tip);
        pointer.lineTo(pointer_x_ + pointer_half_width + 1, base);
        pointer.closeSubpath();
        return shape.united(pointer);
    }

    QColor background_;
    QSize body_;
    bool below_ = false;
    int pointer_x_ = -1;
};

// X11 gives a tool-tip window its input shape back each time it is mapped, so
// the flag is set again once the tip is up.
void let_clicks_through(QWidget* tip)
{
    if (QWindow* window = tip->windowHandle()) {
        window->setFlag(Qt::WindowTransparentForInput, false);
        window->setFlag(Qt::WindowTransparentForInput, true);
    }
}

QPointer<balloon> windowless_tip;  // only when there is no main window

balloon* make_tip(QWidget* owner)
{
    auto* tip = new balloon(owner);
    auto* timer = new QTimer(tip);
    timer->setObjectName(u"hide"_s);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, tip, &QWidget::hide);
    return tip;
}

balloon* tip_of(QWidget* owner)
{
    if (!owner) {
        if (!windowless_tip) windowless_tip = make_tip(nullptr);
        return windowless_tip;
    }
    if (auto* tip = dynamic_cast<balloon*>(owner->findChild<QLabel*>(u"气球提示框1"_s, Qt::FindDirectChildrenOnly)))
        return tip;
    return make_tip(owner);
}

// The style numbers callers pass pick a colour: 0 the login tips, 1 the list of picks, others plain.
QColor background(int style)
{
    return style == 0 ? QColor(0xe8, 0xf1, 0xfb) : style == 1 ? QColor(0xea, 0xf7, 0xe6) : QColor(0xff, 0xff, 0xe1);
}

}  // namespace

void show_balloon(const std::string& text, int x, int y, int style, bool /*flag*/)
{
    check_window_thread();
    balloon* tip = tip_of(main_window());
    tip->set_background(background(style));
    tip->setText(to_qt_lines(text));
    tip->place(QPoint(x, y));
    if (!tip->isVisible()) {
        tip->show();
        let_clicks_through(tip);
    }
    tip->findChild<QTimer*>(u"hide"_s, Qt::FindDirectChildrenOnly)
        ->start(shown_ms);  // the next call replaces the text and restarts the wait
}

void show_tip_at_mouse(const std::string& text)
{
    on_window_thread([&] {
        show_balloon(text.empty() ? std::string("感谢你使用青柠软件") : text, mouse_x(), mouse_y() - 10, -1, true);
    });
}

}  // namespace ui
