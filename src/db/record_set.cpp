#include "db/record_set.h"

#include <cstring>
#include <utility>

#include "common/whole_value.h"

namespace db {

record_set::record_set(MYSQL_RES* result) : result_(result)
{
    seek(0);
}

record_set::~record_set()
{
    if (result_) mysql_free_result(result_);
}

record_set::record_set(record_set&& other) noexcept
    : result_(std::exchange(other.result_, nullptr)),
      row_(std::exchange(other.row_, nullptr)),
      lengths_(std::exchange(other.lengths_, nullptr)),
      next_(std::exchange(other.next_, 0)),
      next_column_(std::exchange(other.next_column_, 0))
{
}

record_set& record_set::operator=(record_set&& other) noexcept
{
    if (this != &other) {
        if (result_) mysql_free_result(result_);
        result_ = std::exchange(other.result_, nullptr);
        row_ = std::exchange(other.row_, nullptr);
        lengths_ = std::exchange(other.lengths_, nullptr);
        next_ = std::exchange(other.next_, 0);
        next_column_ = std::exchange(other.next_column_, 0);
    }
    return *this;
}

std::uint64_t record_set::row_count() const
{
    return result_ ? mysql_num_rows(result_) : 0;
}

void record_set::seek(std::uint64_t row)
{
    row_ = nullptr;
    lengths_ = nullptr;
    if (!result_ || row >= mysql_num_rows(result_)) return;
    if (row != next_) mysql_data_seek(result_, row);
    row_ = mysql_fetch_row(result_);
    next_ = row + 1;
    if (row_) lengths_ = mysql_fetch_lengths(result_);
}

std::string record_set::text(const char* column) const
{
    if (!result_ || !column) return {};
    const unsigned int count = mysql_num_fields(result_);
    const MYSQL_FIELD* fields = mysql_fetch_fields(result_);
    // Row readers ask for the columns in table order, so the search starts
    // after the column found last and mostly hits at once.
    for (unsigned int k = 0; k < count; ++k) {
        const unsigned int i = (next_column_ + k) % count;
        if (std::strcmp(fields[i].name, column) == 0) {
            next_column_ = i + 1;
            return text_at(i);
        }
    }
    return {};
}

unsigned int record_set::column_count() const
{
    return result_ ? mysql_num_fields(result_) : 0;
}

std::string record_set::text_at(unsigned int column) const
{
    if (!row_ || !lengths_ || column >= column_count() || !row_[column]) return {};
    return std::string(row_[column], lengths_[column]);
}

std::int64_t record_set::number(const char* column) const
{
    return common::whole_value(text(column));
}

}  // namespace db
