#pragma once
// The form places a tab page's controls relative to the whole tab control,
// header strip included, as the Windows tab control does. QTabWidget's own
// pages start below the strip, so each page's controls live on a transparent
// layer that covers the whole control; the strip stays on top of the layers.
#include <QObject>
#include <QPointer>
#include <QVector>

class QTabWidget;
class QWidget;

namespace ui::detail {

class tab_pages final : public QObject {
    Q_OBJECT
public:
    // Makes the tab control with its titled pages.
    static QTabWidget* make(const QStringList& titles, QWidget* parent);
    // The layer that holds page `page`'s controls, or nullptr.
    static QWidget* page(QTabWidget* tabs, int page);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit tab_pages(QTabWidget* tabs);
    void show_current();

    QTabWidget* tabs_;
    QVector<QPointer<QWidget>> layers_;
};

}  // namespace ui::detail
