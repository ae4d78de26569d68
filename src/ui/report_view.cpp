#include "ui/report_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "ui/text.h"

namespace ui::detail {

namespace {

QStringList titles_of(const std::vector<column>& columns)
{
    QStringList titles;
    for (const column& c : columns) titles << to_qt(c.title);
    return titles;
}

}  // namespace

report_view::report_view(const std::vector<column>& columns, bool multi_select, QWidget* parent)
    : QTableView(parent), model_(new row_model(titles_of(columns), this)), multi_(multi_select)
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(multi_select ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Fixed row height and no row header: nothing is measured per row, so big loads stay quick.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(1);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (in_press_)
            current_changed_in_press_ = true;
        else
            Q_EMIT current_row_changed();
    });
    for (size_t i = 0; i < columns.size(); ++i) {
        const int c = static_cast<int>(i);
        if (columns[i].width <= 0)
            setColumnHidden(c, true);  // a column the operator cannot see, only the program
        else
            header->resizeSection(c, columns[i].width);
    }
}

int report_view::first_shown_column() const
{
    for (int c = 0; c < model_->columns(); ++c)
        if (!isColumnHidden(c)) return c;
    return 0;
}

int report_view::current_row() const
{
    const int current = selectionModel()->currentIndex().row();
    if (current >= 0 && model_->selected(current)) return current;
    return model_->first_selected();
}

void report_view::set_current_row(int row)
{
    if (row >= model_->rows()) return;
    // The flags first: the current-row handler that setCurrentIndex runs reads them.
    model_->select_only(row);
    selection_changed_by_program();
    const QModelIndex at = row < 0 ? QModelIndex() : model_->index(row, first_shown_column());
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
}

void report_view::select_row(int row)
{
    if (row < 0 || row >= model_->rows()) return;
    if (multi_)
        model_->set_selected(row, true);
    else
        model_->select_only(row);
    selection_changed_by_program();
}

void report_view::deselect_row(int row)
{
    if (!model_->selected(row)) return;
    model_->set_selected(row, false);
    selection_changed_by_program();
}

std::vector<int> report_view::selected_rows() const { return model_->selected_rows(); }

// In a single-selection list only the last match stays selected, as one select_row after another leaves it.
std::vector<int> report_view::select_rows_where(int column, const std::function<bool(std::string_view)>& match)
{
    std::vector<int> rows = model_->select_where(column, match);
    if (!multi_ && rows.size() > 1) {
        model_->select_only(rows.back());
        rows = {rows.back()};
    }
    selection_changed_by_program();
    if (!rows.empty()) scroll_to(rows.back());
    return rows;
}

// A list nobody sees has nothing to scroll.
void report_view::scroll_to(int row)
{
    if (row < 0 || row >= model_->rows() || !isVisible()) return;
    scrollTo(model_->index(row, first_shown_column()));
}

// As on Windows, the removed current row leaves no current or selected row
// behind (Qt would select the next one), and no event.
void report_view::delete_row(int row)
{
    if (row < 0 || row >= model_->rows()) return;
    if (selectionModel()->currentIndex().row() == row) {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    model_->remove(row);
}

// A click makes the row current before it selects it; the handler hears of
// the new current row once both are done, as keys and the program order it.
void report_view::mousePressEvent(QMouseEvent* e)
{
    in_press_ = true;
    QTableView::mousePressEvent(e);
    in_press_ = false;
    if (current_changed_in_press_) {
        current_changed_in_press_ = false;
        Q_EMIT current_row_changed();
    }
}

void report_view::delete_all()
{
    model_->remove_all();  // a model reset clears the selection model too
    stale_ = false;
}

void report_view::selection_changed_by_program()
{
    stale_ = true;
    if (isVisible()) viewport()->update();
}

// One clear and one select of whole runs, with the selection model's signals
// held back: its change reports compare range lists pairwise.
void report_view::bring_selection_in_line()
{
    stale_ = false;
    QItemSelection runs;
    const int last_column = model_->columns() - 1;
    if (last_column >= 0) {
        const int n = model_->rows();
        for (int r = 0; r < n;) {
            if (!model_->selected(r)) {
                ++r;
                continue;
            }
            int end = r;
            while (end + 1 < n && model_->selected(end + 1)) ++end;
            runs.append(QItemSelectionRange(model_->index(r, 0), model_->index(end, last_column)));
            r = end + 1;
        }
    }
    QItemSelectionModel* selection = selectionModel();
    {
        const QSignalBlocker quiet(selection);
        selection->clearSelection();
        if (!runs.isEmpty()) selection->select(runs, QItemSelectionModel::Select);
    }
    viewport()->update();
}

bool report_view::event(QEvent* e)
{
    if (stale_) {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod: bring_selection_in_line(); break;
        default: break;
        }
    }
    return QTableView::event(e);
}

bool report_view::viewportEvent(QEvent* e)
{
    if (stale_) {
        switch (e->type()) {
        case QEvent::Paint:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu: bring_selection_in_line(); break;
        default: break;
        }
    }
    return QTableView::viewportEvent(e);
}

// The operator's clicks and keys (and rows removed under a selection).
void report_view::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    for (const QItemSelectionRange& range : deselected)
        for (int r = range.top(); r <= range.bottom(); ++r) model_->set_selected(r, false);
    for (const QItemSelectionRange& range : selected)
        for (int r = range.top(); r <= range.bottom(); ++r) model_->set_selected(r, true);
    QTableView::selectionChanged(selected, deselected);
}

}  // namespace ui::detail
