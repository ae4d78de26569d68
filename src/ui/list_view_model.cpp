/*
 * Holds a report view's table as packed_row GBK bytes, and turns a cell into a QString only when
 * data() is asked for the display role. Beside the rows runs chosen_, one byte flag per row, which
 * every append and remove keeps the same length as the rows; it holds the selection apart from
 * Qt's own selection model. Each change runs inside Qt's begin/end insert, remove or reset calls,
 * or emits dataChanged, so attached views follow it. The number of columns is the number of titles
 * given at construction.
 */
#include "ui/list_view_model.h"

#include <algorithm>
#include <cstring>

#include "ui/text.h"

namespace ui::detail {

row_model::row_model(QStringList titles, QObject* parent) : QAbstractTableModel(parent), titles_(std::move(titles)) {}

// A valid parent gets 0, so the table stays flat, with no child rows.
int row_model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int row_model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns(); }

QVariant row_model::data(const QModelIndex& index, int role) const
{
    // Every other role gets an empty QVariant, so cells show text only.
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return to_qt(std::string(cell(index.row(), index.column())));
}

QVariant row_model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columns()) return {};
    return titles_[section];
}

Qt::ItemFlags row_model::flags(const QModelIndex& index) const
{
    // No ItemIsEditable flag, so the view never edits a cell in place.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

std::string_view row_model::cell(int r, int c) const
{
    if (r < 0 || r >= rows() || c < 0 || c >= columns()) return {};
    return rows_[static_cast<size_t>(r)].cell(c);
}

void row_model::set_cell(int r, int c, std::string gbk)
{
    if (r < 0 || r >= rows() || c < 0 || c >= columns()) return;
    // A new block is built for this row, so any copy that shared the old block keeps the old text.
    rows_[static_cast<size_t>(r)].set_cells(c, &gbk, 1);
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
    // For example, with 5 columns, first_c 3 and 4 texts, last_c is 4 and only the first two texts
    // are used.
    const int last_c = std::min(columns() - 1, first_c + static_cast<int>(texts.size()) - 1);
    rows_[static_cast<size_t>(r)].set_cells(first_c, texts.data(), static_cast<size_t>(last_c - first_c + 1));
    Q_EMIT dataChanged(index(r, first_c), index(r, last_c), {Qt::DisplayRole});
}

// Cells past the last column are dropped.
int row_model::append(const row& cells)
{
    const int r = rows();
    beginInsertRows({}, r, r);
    // Cells past the last column are cut here, before packing.
    rows_.emplace_back(cells.data(), std::min(cells.size(), static_cast<size_t>(columns())));
    chosen_.push_back(0);
    endInsertRows();
    return r;
}

// One insertion for the whole load: the view lays out once, not per row.
void row_model::append(const std::vector<row>& many)
{
    std::vector<packed_row> packed;
    packed.reserve(many.size());
    for (const row& cells : many)
        packed.emplace_back(cells.data(), std::min(cells.size(), static_cast<size_t>(columns())));
    append(std::move(packed));
}

void row_model::append(std::vector<packed_row> many)
{
    if (many.empty()) return;
    const int first = rows();
    beginInsertRows({}, first, first + static_cast<int>(many.size()) - 1);
    // An empty model takes the vector whole, instead of moving each row.
    if (rows_.empty()) {
        rows_ = std::move(many);
    } else {
        rows_.reserve(rows_.size() + many.size());
        std::move(many.begin(), many.end(), std::back_inserter(rows_));
    }
    // The new rows get 0 flags, so they start unselected.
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
    // A reset sends one signal for any number of rows, instead of one removal per row.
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
    // select_only(-1) leaves every row unselected, because set_selected ignores -1.
    std::fill(chosen_.begin(), chosen_.end(), 0);
    set_selected(r, true);
}

std::vector<int> row_model::select_where(int c, const std::function<bool(std::string_view)>& match)
{
    std::vector<int> out;
    for (int r = 0; r < rows(); ++r) {
        const bool hit = match(cell(r, c));
        // Rows that do not match are deselected, so earlier choices are replaced.
        chosen_[static_cast<size_t>(r)] = hit ? 1 : 0;
        if (hit) out.push_back(r);
    }
    return out;
}

int row_model::first_selected() const
{
    if (chosen_.empty()) return -1;
    // The flags are only ever 0 or 1, so memchr for byte 1 finds the first selected row.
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
