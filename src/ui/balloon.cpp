// The balloon tip "气球提示框1": a tool-tip window with the text, its top-left
// corner at the given screen point, up for a few seconds.
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/text.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

constexpr int shown_ms = 4000;

QPointer<QLabel> windowless_tip;  // only when there is no main window

QLabel* make_tip(QWidget* owner)
{
    auto* tip = new QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint);
    tip->setObjectName(u"气球提示框1"_s);
    tip->setTextFormat(Qt::PlainText);
    tip->setMargin(6);
    auto* timer = new QTimer(tip);
    timer->setObjectName(u"hide"_s);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, tip, &QWidget::hide);
    return tip;
}

QLabel* tip_of(QWidget* owner)
{
    if (!owner) {
        if (!windowless_tip) windowless_tip = make_tip(nullptr);
        return windowless_tip;
    }
    if (auto* tip = owner->findChild<QLabel*>(u"气球提示框1"_s, Qt::FindDirectChildrenOnly)) return tip;
    return make_tip(owner);
}

// The style numbers callers pass pick a colour: 0 the login tips, 1 the list of picks, others plain.
QString style_sheet(int style)
{
    const char16_t* background = style == 0 ? u"#e8f1fb" : style == 1 ? u"#eaf7e6" : u"#ffffe1";
    return u"QLabel { background: %1; color: #202020; border: 1px solid #767676; border-radius: 4px; }"_s.arg(
        QString::fromUtf16(background));
}

}  // namespace

void show_balloon(const std::string& text, int x, int y, int style, bool /*flag*/)
{
    check_window_thread();
    QLabel* tip = tip_of(main_window());
    // Setting a style sheet parses it and polishes the tip again; most tips keep the last one's.
    if (const QString sheet = style_sheet(style); tip->styleSheet() != sheet) tip->setStyleSheet(sheet);
    tip->setText(to_qt_lines(text));
    tip->adjustSize();
    tip->move(x, y);
    tip->show();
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
