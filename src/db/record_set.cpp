/*
 * Wraps one stored result. The constructor reads the column count and field descriptions and makes
 * row 0 current. seek fetches a row and its field lengths, skipping the library's seek when the
 * row is the next one in order. Every lookup by name goes through column_index, which remembers
 * name pointers, and text, read and number all read the current row that way.
 */
#include "db/record_set.h"

#include <cstring>
#include <utility>

#include "common/whole_value.h"

namespace db {

record_set::record_set(MYSQL_RES* result) : result_(result)
{
    // With a null result, columns_ stays 0 and asked_as_ empty, so every lookup gives -1.
    if (result_) {
        columns_ = mysql_num_fields(result_);
        fields_ = mysql_fetch_fields(result_);
        asked_as_.assign(columns_, nullptr);
    }
    // On an empty result no row becomes current, so text reads "" and number reads 0.
    seek(0);
}

record_set::~record_set()
{
    if (result_) mysql_free_result(result_);
}

record_set::record_set(record_set&& other) noexcept
    : result_(std::exchange(other.result_, nullptr)), columns_(std::exchange(other.columns_, 0)),
      fields_(std::exchange(other.fields_, nullptr)), asked_as_(std::move(other.asked_as_)),
      row_(std::exchange(other.row_, nullptr)), lengths_(std::exchange(other.lengths_, nullptr)),
      next_(std::exchange(other.next_, 0)), next_column_(std::exchange(other.next_column_, 0))
{}

record_set& record_set::operator=(record_set&& other) noexcept
{
    if (this != &other) {
        // Frees the result held so far before taking the other's; the self check keeps it from
        // freeing the one it would take.
        if (result_) mysql_free_result(result_);
        result_ = std::exchange(other.result_, nullptr);
        row_ = std::exchange(other.row_, nullptr);
        lengths_ = std::exchange(other.lengths_, nullptr);
        next_ = std::exchange(other.next_, 0);
        next_column_ = std::exchange(other.next_column_, 0);
        columns_ = std::exchange(other.columns_, 0);
        fields_ = std::exchange(other.fields_, nullptr);
        asked_as_ = std::move(other.asked_as_);
    }
    return *this;
}

std::uint64_t record_set::row_count() const { return result_ ? mysql_num_rows(result_) : 0; }

void record_set::seek(std::uint64_t row)
{
    row_ = nullptr;
    lengths_ = nullptr;
    if (!result_ || row >= mysql_num_rows(result_)) return;
    // After seek(0), next_ is 1, so seek(1) fetches at once, while seek(0) again calls
    // mysql_data_seek.
    if (row != next_) mysql_data_seek(result_, row);
    row_ = mysql_fetch_row(result_);
    next_ = row + 1;
    // Fields are copied by length, not up to a zero byte.
    if (row_) lengths_ = mysql_fetch_lengths(result_);
}

int record_set::column_index(const char* column) const
{
    if (!result_ || !column || columns_ == 0) return -1;
    // Row readers ask for the columns in table order, so the search starts
    // after the column found last and mostly hits at once.
    const unsigned int start = next_column_ < columns_ ? next_column_ : 0;
    // The walk wraps around: with 3 columns and start 2, it visits 2, 0, 1.
    for (unsigned int k = 0, i = start; k < columns_; ++k, i = i + 1 == columns_ ? 0 : i + 1) {
        if (asked_as_[i] == column) {
            next_column_ = i + 1;
            return static_cast<int>(i);
        }
    }
    for (unsigned int k = 0, i = start; k < columns_; ++k, i = i + 1 == columns_ ? 0 : i + 1) {
        if (std::strcmp(fields_[i].name, column) == 0) {
            next_column_ = i + 1;
            // The next ask with the same pointer then matches in the first loop.
            asked_as_[i] = column;
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string record_set::text(const char* column) const
{
    const int i = column_index(column);
    return i < 0 ? std::string() : text_at(static_cast<unsigned int>(i));
}

void record_set::read(const char* column, std::string& into) const
{
    const int i = column_index(column);
    // A NULL field has a null pointer in the row and reads as "".
    if (i < 0 || !row_ || !lengths_ || !row_[i]) {
        into.clear();
        return;
    }
    into.assign(row_[i], lengths_[i]);
}

unsigned int record_set::column_count() const { return columns_; }

std::string record_set::text_at(unsigned int column) const
{
    if (!row_ || !lengths_ || column >= column_count() || !row_[column]) return {};
    return std::string(row_[column], lengths_[column]);
}

std::int64_t record_set::number(const char* column) const { return common::whole_value(text(column)); }

}  // namespace db
