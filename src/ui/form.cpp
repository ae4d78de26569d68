/*
 * Builds a window's widgets from a list of declarations. build_form goes through the list in
 * order: parent_of finds each parent by name in the window's registry, make_widget creates the Qt
 * widget for the declared kind, and the widget is then given its name, geometry and state and
 * added to the registry. Because of this order, a parent must be declared before its children. A
 * bad declaration ends the program through qFatal.
 */
#include "ui/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/gbk.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/gbk_input.h"
#include "ui/registry.h"
#include "ui/report_view.h"
#include "ui/tab_pages.h"
#include "ui/text.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Converts GBK names for qFatal messages; a null pointer reads as an empty name.
std::string readable(const char* gbk) { return common::gbk_to_utf8(gbk ? gbk : ""); }

// 0xRRGGBB split into bytes: 0x2f7fbf gives (47, 127, 191).
QColor colour_of(unsigned rgb) { return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

bool holds_controls(QWidget* w)
{
    // Group boxes, panels and lines may hold controls; labels and scroll areas are QFrames too but
    // are refused.
    if (qobject_cast<QGroupBox*>(w)) return true;
    return qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractScrollArea*>(w);
}

QWidget* parent_of(QWidget* window, detail::form_registry* registry, const control_decl& d)
{
    // A null or empty parent name means the window itself.
    if (!d.parent || !*d.parent) return window;
    auto it = registry->controls.find(d.parent);
    // An entry whose widget has been deleted reads null and counts as unknown.
    QWidget* parent = it != registry->controls.end() ? it->second.data() : nullptr;
    if (!parent)
        qFatal("ui: control %s names the unknown parent %s", readable(d.name).c_str(), readable(d.parent).c_str());
    if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
        // A tab control's children go onto the page with index d.page; when tab_pages returns no
        // page, the program stops.
        QWidget* page = detail::tab_pages::page(tabs, d.page);
        if (!page) qFatal("ui: control %s names no page of %s", readable(d.name).c_str(), readable(d.parent).c_str());
        return page;
    }
    if (!holds_controls(parent))
        qFatal("ui: control %s: %s holds no controls", readable(d.name).c_str(), readable(d.parent).c_str());
    return parent;
}

QWidget* make_edit(const control_decl& d, QWidget* parent)
{
    if (d.multi_line) {
        // Multi-line edits keep line breaks through to_qt_lines.
        auto* e = new detail::gbk_plain_text_edit(parent);
        e->setPlainText(to_qt_lines(d.text));
        return e;
    }
    auto* e = new QLineEdit(to_qt(d.text), parent);
    detail::accept_only_gbk(e);
    if (d.masked) {
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet(u"QLineEdit { lineedit-password-character: 42; }"_s);  // shown as "*"
    }
    return e;
}

QWidget* make_combo(const control_decl& d, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    if (d.editable) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);  // Enter does not add the typed text as an item
        c->setCompleter(nullptr);                 // nor does typing complete it
        detail::accept_only_gbk(c->lineEdit());
    }
    // Each item carries a qint64 0 as its data.
    for (const char* item : d.items) c->addItem(to_qt(item), QVariant::fromValue<qint64>(0));
    // Adding the first item makes it current, so the index is reset once all items are in.
    c->setCurrentIndex(-1);  // items are listed, none is chosen yet
    // The design-time text is set last, after the index reset.
    if (d.editable) c->setEditText(to_qt(d.text));
    return c;
}

QWidget* make_widget(const control_decl& d, QWidget* parent)
{
    switch (d.k) {
    case kind::edit: return make_edit(d, parent);
    case kind::label:
    case kind::transparent_label: {
        auto* l = new QLabel(to_qt_lines(d.text), parent);
        l->setTextFormat(Qt::PlainText);
        l->setAutoFillBackground(d.k == kind::label);
        // A label drawn narrow but tall enough for two lines breaks its text
        // over them, as the form expects, instead of cutting it.
        if (d.height >= 2 * l->fontMetrics().height()) l->setWordWrap(true);
        return l;
    }
    case kind::link_label: return new detail::link_label(to_qt_lines(d.text), parent);
    case kind::panel: {
        auto* f = new QFrame(parent);
        f->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        f->setAutoFillBackground(true);  // a pop-up panel covers what lies under it
        return f;
    }
    case kind::line: {
        auto* f = new QFrame(parent);
        // A wider-than-tall frame is horizontal: 200×1 gives HLine, and a square also gives HLine.
        f->setFrameShape(d.width >= d.height ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Plain);
        QPalette pal = f->palette();
        pal.setColor(QPalette::WindowText, QColor(0xb0, 0xb0, 0xb0));
        f->setPalette(pal);
        return f;
    }
    case kind::picture_button: {
        // The drawn words default to the caption when no picture words are given.
        const char* words = d.picture && *d.picture ? d.picture : d.text;
        auto* b = new detail::picture_button(to_qt(words), colour_of(d.accent), parent, to_qt(d.glyph));
        b->setText(to_qt(d.text));
        return b;
    }
    case kind::button: return new QPushButton(to_qt(d.text), parent);
    case kind::date_box: {
        auto* e = new QDateTimeEdit(parent);
        e->setCalendarPopup(true);
        // The earliest date allowed is 1 January 100.
        e->setMinimumDateTime(QDateTime(QDate(100, 1, 1), QTime(0, 0)));
        e->setDisplayFormat(d.show_time ? u"yyyy-MM-dd HH:mm:ss"_s : u"yyyy-MM-dd"_s);
        // The round trip through the OLE form drops the milliseconds: 10:15:30.740 becomes
        // 10:15:30, as the box's later values will be.
        e->setDateTime(detail::to_qt_date_time(detail::from_qt_date_time(QDateTime::currentDateTime())));
        detail::make_date_box_usual(e);
        return e;
    }
    case kind::list_view: return new detail::report_view(d.columns, d.multi_select, parent);
    case kind::check_box: return new QCheckBox(to_qt(d.text), parent);
    case kind::combo_box: return make_combo(d, parent);
    case kind::list_box: {
        auto* l = new QListWidget(parent);
        for (const char* item : d.items) {
            auto* entry = new QListWidgetItem(to_qt(item), l);
            entry->setData(Qt::UserRole, QVariant::fromValue<qint64>(0));
        }
        return l;
    }
    case kind::tab_control: {
        QStringList titles;
        for (const char* title : d.items) titles << to_qt(title);
        return detail::tab_pages::make(titles, parent);
    }
    case kind::picture_box: {
        auto* l = new QLabel(parent);
        l->setAlignment(Qt::AlignCenter);
        l->setPixmap(detail::draw_emblem(QSize(d.width, d.height), to_qt(d.picture), colour_of(d.accent)));
        return l;
    }
    case kind::group_box: {
        auto* g = new QGroupBox(to_qt(d.text), parent);
        g->setAutoFillBackground(true);
        return g;
    }
    }
    // Reached only by a value outside the enum's cases.
    qFatal("ui: control %s has an unknown kind", readable(d.name).c_str());
}

}  // namespace

void build_form(QWidget* window, std::span<const control_decl> controls)
{
    check_window_thread();
    if (!window) qFatal("ui: build_form without a window");
    // The first top-level window built becomes the main window that dialogs use as parent.
    if (window->isWindow() && !main_window()) set_main_window(window);
    detail::form_registry* registry = detail::form_registry::of(window, true);

    for (const control_decl& d : controls) {
        if (!d.name || !*d.name) qFatal("ui: a control without a name");
        auto it = registry->controls.find(d.name);
        // A name whose earlier widget has been deleted may be declared again.
        if (it != registry->controls.end() && it->second)
            qFatal("ui: control %s is declared twice", readable(d.name).c_str());

        // The parent is resolved before the widget is created, so parents must come earlier in
        // this list or in an earlier one.
        QWidget* w = make_widget(d, parent_of(window, registry, d));
        w->setObjectName(to_qt(d.name));
        w->setGeometry(d.left, d.top, d.width, d.height);
        if (d.hand_cursor) w->setCursor(Qt::PointingHandCursor);
        w->setEnabled(d.enabled);
        w->setVisible(d.visible);
        // The widget is registered after it is made, so later declarations can name it as their
        // parent.
        registry->controls[d.name] = w;
    }
}

}  // namespace ui
