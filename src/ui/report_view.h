#pragma once
// Inside the ui layer: the report list view, a QTableView over row_model.
//
// Which rows are selected is kept in the model, one flag per row. The program
// selects and deselects rows one at a time, often thousands in a row (the
// member search marks every match of the hidden backup list), and Qt's
// selection model grows slower with every range it holds. So the program's
// changes go to the flags only, and the selection model is brought in line in
// one step before the view is drawn or handles the operator's input; the
// operator's own changes come back into the flags at once. A list that is
// never shown never pays for its selection.
#include <QTableView>
#include <vector>

#include "ui/form.h"
#include "ui/list_view_model.h"

namespace ui::detail {

class report_view final : public QTableView {
    Q_OBJECT
public:
    report_view(const std::vector<column>& columns, bool multi_select, QWidget* parent);

    row_model* rows() const { return model_; }

    int current_row() const;        // the current row while selected, else the first selected, else -1
    void set_current_row(int row);  // selects it alone; -1 clears
    void select_row(int row);       // a list of one selected row gives up its other selection
    void deselect_row(int row);
    std::vector<int> selected_rows() const;
    std::vector<int> select_rows_where(int column, const std::function<bool(std::string_view)>& match);
    void scroll_to(int row);
    void delete_row(int row);
    void delete_all();

Q_SIGNALS:
    // The current row changed, once its selection is in place too.
    void current_row_changed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    int first_shown_column() const;
    void selection_changed_by_program();
    void bring_selection_in_line();

    row_model* model_;
    bool multi_;
    bool stale_ = false;  // the selection model lags behind the flags
    bool in_press_ = false;
    bool current_changed_in_press_ = false;
};

}  // namespace ui::detail
