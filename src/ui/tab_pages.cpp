/*
 * Builds a QTabWidget whose own pages stay empty. Each page's controls go on a layer widget
 * parented to the tab control and sized to its whole rect. A tab_pages child of the tab control
 * keeps the layers and refits them on every resize. On each tab change it shows only the current
 * layer and raises the tab bar above it. page() finds that child again by type.
 */
#include "ui/tab_pages.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace ui::detail {

tab_pages::tab_pages(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {}

QTabWidget* tab_pages::make(const QStringList& titles, QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    auto* pages = new tab_pages(tabs);
    for (const QString& title : titles) {
        tabs->addTab(new QWidget, title);
        auto* layer = new QWidget(tabs);  // no background of its own: the page shows through
        pages->layers_.push_back(layer);
    }
    tabs->installEventFilter(pages);
    connect(tabs, &QTabWidget::currentChanged, pages, [pages] { pages->show_current(); });
    pages->show_current();
    return tabs;
}

QWidget* tab_pages::page(QTabWidget* tabs, int page)
{
    auto* pages = tabs ? tabs->findChild<tab_pages*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // A page number out of range, or a tab control not made by make, gives nullptr.
    if (!pages || page < 0 || page >= pages->layers_.size()) return nullptr;
    return pages->layers_[page];
}

bool tab_pages::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabs_ && event->type() == QEvent::Resize) {
        for (auto& layer : layers_)
            if (layer) layer->setGeometry(tabs_->rect());
    }
    // Returning false lets the tab widget handle its resize as usual.
    return false;
}

void tab_pages::show_current()
{
    const int current = tabs_->currentIndex();
    for (int i = 0; i < layers_.size(); ++i) {
        if (!layers_[i]) continue;
        layers_[i]->setGeometry(tabs_->rect());
        layers_[i]->setVisible(i == current);
        if (i == current) layers_[i]->raise();
    }
    // The bar is raised after the layers so the current layer cannot cover the tabs.
    tabs_->tabBar()->raise();
}

}  // namespace ui::detail
