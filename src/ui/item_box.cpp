// Combo boxes and list boxes: items with a text and an integer value.
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/text.h"

namespace ui {

namespace {

// qobject_cast gives null for any other widget type. Each method below tries the combo box first,
// then the list, and does nothing for any other widget (or returns 0, "" or -1).
QComboBox* combo_of(QWidget* w) { return qobject_cast<QComboBox*>(w); }
QListWidget* list_of(QWidget* w) { return qobject_cast<QListWidget*>(w); }

}  // namespace

void item_box::clear()
{
    check_window_thread();
    if (auto* c = combo_of(w_))
        c->clear();
    else if (auto* l = list_of(w_))
        l->clear();
}

void item_box::add_item(const std::string& gbk, std::int64_t value)
{
    check_window_thread();
    if (auto* c = combo_of(w_)) {
        // Qt chooses the first item of an empty box; a Windows combo box chooses
        // none, and keeps what the operator typed meanwhile.
        if (c->count() == 0) {
            // Keeps signals about the brief choice of the new first item, and about its undoing,
            // from reaching any handler.
            const QSignalBlocker quiet(c);
            // Read before addItem, because Qt puts the first item's text into an editable box when
            // it chooses that item.
            const QString typed = c->currentText();
            c->addItem(to_qt(gbk), QVariant::fromValue<qint64>(value));
            c->setCurrentIndex(-1);
            if (c->isEditable()) c->setEditText(typed);
        } else {
            c->addItem(to_qt(gbk), QVariant::fromValue<qint64>(value));
        }
    } else if (auto* l = list_of(w_)) {
        // The list constructor argument adds the item to the list. The value goes under
        // Qt::UserRole, where item_value reads it back.
        auto* item = new QListWidgetItem(to_qt(gbk), l);
        item->setData(Qt::UserRole, QVariant::fromValue<qint64>(value));
    }
}

void item_box::add_items(const std::vector<std::pair<std::string, std::int64_t>>& items)
{
    check_window_thread();
    if (items.empty()) return;
    auto* c = combo_of(w_);
    // The one-insertion path needs a QStandardItemModel, which is the combo box's default model. A
    // list box, or a combo with another model, falls back to add_item for each item.
    auto* model = c ? qobject_cast<QStandardItemModel*>(c->model()) : nullptr;
    if (!model) {
        for (const auto& [gbk, value] : items) add_item(gbk, value);
        return;
    }
    QList<QStandardItem*> rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& [gbk, value] : items) {
        auto* row = new QStandardItem(to_qt(gbk));
        row->setData(QVariant::fromValue<qint64>(value), Qt::UserRole);
        rows.append(row);
    }
    // One insertion for the whole run; an empty box keeps choosing none, as add_item.
    const bool was_empty = c->count() == 0;
    // A blocker on nullptr blocks nothing, so signals are held back only while an empty box is
    // first filled.
    const QSignalBlocker quiet(was_empty ? c : nullptr);
    const QString typed = c->currentText();
    model->invisibleRootItem()->appendRows(rows);
    if (was_empty) {
        c->setCurrentIndex(-1);
        if (c->isEditable()) c->setEditText(typed);
    }
}

int item_box::count() const
{
    check_window_thread();
    if (auto* c = combo_of(w_)) return c->count();
    if (auto* l = list_of(w_)) return l->count();
    return 0;
}

std::string item_box::item_text(int index) const
{
    check_window_thread();
    // An index outside the items gives "", and item_value gives 0, which is the same as an item
    // whose value is 0.
    if (auto* c = combo_of(w_)) return index >= 0 && index < c->count() ? from_qt(c->itemText(index)) : "";
    if (auto* l = list_of(w_)) return index >= 0 && index < l->count() ? from_qt(l->item(index)->text()) : "";
    return {};
}

std::int64_t item_box::item_value(int index) const
{
    check_window_thread();
    if (auto* c = combo_of(w_)) return index >= 0 && index < c->count() ? c->itemData(index).toLongLong() : 0;
    if (auto* l = list_of(w_))
        return index >= 0 && index < l->count() ? l->item(index)->data(Qt::UserRole).toLongLong() : 0;
    return 0;
}

int item_box::current() const
{
    check_window_thread();
    if (auto* c = combo_of(w_)) return c->currentIndex();
    // A list can have a current item that is not selected, for example after set_current(-1). Only
    // a selected current item counts as chosen.
    if (auto* l = list_of(w_)) return l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : -1;
    return -1;
}

// Choosing an item of an editable combo box puts its text into the box.
void item_box::set_current(int index)
{
    check_window_thread();
    if (auto* c = combo_of(w_)) {
        // An index past the end leaves the choice as it was, while any negative index clears it.
        if (index >= c->count()) return;
        c->setCurrentIndex(index < 0 ? -1 : index);
        if (index < 0 && c->isEditable()) c->setEditText({});
    } else if (auto* l = list_of(w_)) {
        if (index >= l->count()) return;
        if (index < 0) {
            // The selection is cleared as well as the current row, so current() then reads -1.
            l->clearSelection();
            l->setCurrentRow(-1);
        } else {
            l->setCurrentRow(index);
        }
    }
}

void item_box::on_item_chosen(std::function<void()> handler)
{
    check_window_thread();
    // Replaces any handler set before.
    detail::control_events::of(w_)->item_chosen = std::move(handler);
}

}  // namespace ui
