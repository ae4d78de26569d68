// Report list views: rows of GBK cells.
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/report_view.h"

namespace ui {

namespace {

// Every list_view method goes through here. A handle on a widget that is not a report view stops
// the program, rather than returning null.
detail::report_view* view_of(QWidget* w)
{
    auto* view = qobject_cast<detail::report_view*>(w);
    if (!view) qFatal("ui: a list view handle on a control that is no report list view");
    return view;
}

}  // namespace

int list_view::row_count() const
{
    check_window_thread();
    return view_of(w_)->rows()->rows();
}

int list_view::column_count() const
{
    check_window_thread();
    return view_of(w_)->rows()->columns();
}

int list_view::append_row(const std::vector<std::string>& cells)
{
    check_window_thread();
    // Returns the new row's index. Cells past the column count are dropped by the model.
    return view_of(w_)->rows()->append(cells);
}

void list_view::append_rows(const std::vector<std::vector<std::string>>& rows)
{
    check_window_thread();
    view_of(w_)->rows()->append(rows);
}

// Taken by value so that a caller can move in rows that are already packed; they are appended
// without being packed again.
void list_view::append_rows(std::vector<packed_row> rows)
{
    check_window_thread();
    view_of(w_)->rows()->append(std::move(rows));
}

void list_view::delete_all()
{
    check_window_thread();
    view_of(w_)->delete_all();
}

void list_view::delete_row(int row)
{
    check_window_thread();
    view_of(w_)->delete_row(row);
}

std::string list_view::cell(int row, int column) const
{
    check_window_thread();
    // Copies the bytes, because the model's view stays valid only until the row changes.
    return std::string(view_of(w_)->rows()->cell(row, column));
}

void list_view::set_cell(int row, int column, const std::string& gbk)
{
    check_window_thread();
    view_of(w_)->rows()->set_cell(row, column, gbk);
}

int list_view::find_row(int from_row, int column, const std::string& text) const
{
    check_window_thread();
    // Returns -1 if no row matches. A negative from_row starts at row 0.
    return view_of(w_)->rows()->find_row(from_row, column, text);
}

void list_view::set_cells(int row, int first_column, const std::vector<std::string>& texts)
{
    check_window_thread();
    // Texts past the last column are dropped. Nothing happens for a row or first column outside
    // the table.
    view_of(w_)->rows()->set_cells(row, first_column, texts);
}

int list_view::current_row() const
{
    check_window_thread();
    return view_of(w_)->current_row();
}

void list_view::set_current_row(int row)
{
    check_window_thread();
    view_of(w_)->set_current_row(row);
}

void list_view::select_row(int row)
{
    check_window_thread();
    view_of(w_)->select_row(row);
}

void list_view::deselect_row(int row)
{
    check_window_thread();
    view_of(w_)->deselect_row(row);
}

void list_view::scroll_to(int row)
{
    check_window_thread();
    view_of(w_)->scroll_to(row);
}

std::vector<int> list_view::selected_rows() const
{
    check_window_thread();
    return view_of(w_)->selected_rows();
}

std::vector<int> list_view::select_rows_where(int column, const std::function<bool(std::string_view cell)>& match)
{
    check_window_thread();
    return view_of(w_)->select_rows_where(column, match);
}

void list_view::append_rows_of(const list_view& from, const std::vector<int>& rows)
{
    check_window_thread();
    // Rows of `from` are read into copies before the append, so `from` may be this same list.
    const detail::row_model* source = view_of(from.w_)->rows();
    std::vector<packed_row> copies;
    copies.reserve(rows.size());
    // The copies share the source rows' blocks, so no text is copied. Invalid indexes are skipped
    // without a word; duplicates are appended once for each time they appear, in the order given.
    for (int r : rows)
        if (r >= 0 && r < source->rows()) copies.push_back(source->packed(r));
    view_of(w_)->rows()->append(std::move(copies));
}

void list_view::on_current_row_changed(std::function<void()> handler)
{
    check_window_thread();
    // Replaces any handler set before.
    detail::control_events::of(w_)->current_row_changed = std::move(handler);
}

void list_view::on_row_right_clicked(std::function<void(int row)> handler)
{
    check_window_thread();
    detail::control_events::of(w_)->row_right_clicked = std::move(handler);
}

}  // namespace ui
