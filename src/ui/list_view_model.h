#pragma once
// Inside the ui layer: the rows of a report list view, kept as GBK texts.
// A cell becomes a QString only when it is drawn. The model also keeps which
// rows the program or the operator selected (see report_view).
#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/list_rows.h"

namespace ui::detail {

class row_model final : public QAbstractTableModel {
    Q_OBJECT
public:
    using row = std::vector<std::string>;

    row_model(QStringList titles, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int rows() const { return static_cast<int>(rows_.size()); }
    int columns() const { return static_cast<int>(titles_.size()); }
    // "" outside the rows and columns; valid until the row changes.
    std::string_view cell(int r, int c) const;
    // Ignored outside the rows and columns.
    void set_cell(int r, int c, std::string gbk);
    // The first row from `from` on whose cell c equals text byte for byte; -1 if none.
    int find_row(int from, int c, const std::string& text) const;
    // Cells first_c, first_c + 1, ... of row r as one change; texts past the last column are dropped.
    void set_cells(int r, int first_c, const std::vector<std::string>& texts);
    // Row r as held (a copy shares its block); r must be a row.
    const packed_row& packed(int r) const { return rows_[static_cast<size_t>(r)]; }
    int append(const row& cells);
    void append(const std::vector<row>& many);
    void append(std::vector<packed_row> many);
    void remove(int r);
    void remove_all();

    bool selected(int r) const { return r >= 0 && r < rows() && chosen_[static_cast<size_t>(r)]; }
    void set_selected(int r, bool on);
    void select_only(int r);  // -1: none
    // Selects exactly the rows whose cell c matches; returns them, ascending.
    std::vector<int> select_where(int c, const std::function<bool(std::string_view)>& match);
    int first_selected() const;
    std::vector<int> selected_rows() const;

private:
    QStringList titles_;
    std::vector<packed_row> rows_;
    std::vector<char> chosen_;  // one flag per row
};

}  // namespace ui::detail
