#include "ui/list_view_model.h"

#include <algorithm>
#include <cstring>

#include "ui/text.h"

namespace ui::detail {

row_model::row_model(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles))
{
}

int row_model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int row_model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns(); }

QVariant row_model::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return to_qt(cell(index.row(), index.column()));
}

QVariant row_model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columns())
        return {};
    return titles_[section];
}

Qt::ItemFlags row_model::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

const std::string& row_model::cell(int r, int c) const
{
    static const std::string none;
    if (r < 0 || r >= rows() || c < 0 || c >= columns()) return none;
    const row& cells = rows_[static_cast<size_t>(r)];
    return static_cast<size_t>(c) < cells.size() ? cells[static_cast<size_t>(c)] : none;
}

void row_model::set_cell(int r, int c, std::string gbk)
{
    if (r < 0 || r >= rows() || c < 0 || c >= columns()) return;
    row& cells = rows_[static_cast<size_t>(r)];
    if (static_cast<size_t>(c) >= cells.size()) cells.resize(static_cast<size_t>(c) + 1);
    cells[static_cast<size_t>(c)] = std::move(gbk);
    const QModelIndex at = index(r, c);
    Q_EMIT dataChanged(at, at, {Qt::DisplayRole});
}

int row_model::find_row(int from, int c, const std::string& text) const
{
    if (c < 0 || c >= columns()) return -1;
    for (int r = std::max(from, 0); r < rows(); ++r)
        if (cell(r, c) == text) return r;
    return -1;
}

void row_model::set_cells(int r, int first_c, const std::vector<std::string>& texts)
{
    if (r < 0 || r >= rows() || first_c < 0 || first_c >= columns() || texts.empty()) return;
    const int last_c = std::min(columns() - 1, first_c + static_cast<int>(texts.size()) - 1);
    row& cells = rows_[static_cast<size_t>(r)];
    if (cells.size() <= static_cast<size_t>(last_c)) cells.resize(static_cast<size_t>(last_c) + 1);
    for (int c = first_c; c <= last_c; ++c)
        cells[static_cast<size_t>(c)] = texts[static_cast<size_t>(c - first_c)];
    Q_EMIT dataChanged(index(r, first_c), index(r, last_c), {Qt::DisplayRole});
}

int row_model::append(row cells)
{
    const int r = rows();
    beginInsertRows({}, r, r);
    rows_.push_back(std::move(cells));
    chosen_.push_back(0);
    endInsertRows();
    return r;
}

// One insertion for the whole load: the view lays out once, not per row.
void row_model::append(std::vector<row> many)
{
    if (many.empty()) return;
    const int first = rows();
    beginInsertRows({}, first, first + static_cast<int>(many.size()) - 1);
    rows_.reserve(rows_.size() + many.size());
    std::move(many.begin(), many.end(), std::back_inserter(rows_));
    chosen_.resize(rows_.size(), 0);
    endInsertRows();
}

void row_model::remove(int r)
{
    if (r < 0 || r >= rows()) return;
    beginRemoveRows({}, r, r);
    rows_.erase(rows_.begin() + r);
    chosen_.erase(chosen_.begin() + r);
    endRemoveRows();
}

void row_model::remove_all()
{
    beginResetModel();
    rows_.clear();
    chosen_.clear();
    endResetModel();
}

void row_model::set_selected(int r, bool on)
{
    if (r >= 0 && r < rows()) chosen_[static_cast<size_t>(r)] = on ? 1 : 0;
}

void row_model::select_only(int r)
{
    std::fill(chosen_.begin(), chosen_.end(), 0);
    set_selected(r, true);
}

int row_model::first_selected() const
{
    if (chosen_.empty()) return -1;
    const void* hit = std::memchr(chosen_.data(), 1, chosen_.size());
    return hit ? static_cast<int>(static_cast<const char*>(hit) - chosen_.data()) : -1;
}

std::vector<int> row_model::selected_rows() const
{
    std::vector<int> out;
    for (size_t r = 0; r < chosen_.size(); ++r)
        if (chosen_[r]) out.push_back(static_cast<int>(r));
    return out;
}

}  // namespace ui::detail
