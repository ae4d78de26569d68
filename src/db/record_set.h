#pragma once
// The whole stored result of one SELECT, read row by row by column name.
#include <mysql.h>

#include <cstdint>
#include <string>
#include <vector>

namespace db {

class record_set {
public:
    // Takes ownership of a stored result; the current row is row 0.
    explicit record_set(MYSQL_RES* result);
    ~record_set();
    record_set(record_set&& other) noexcept;
    record_set& operator=(record_set&& other) noexcept;
    record_set(const record_set&) = delete;
    record_set& operator=(const record_set&) = delete;

    std::uint64_t row_count() const;
    // Makes row `row` (from 0) current; past the end no row is current.
    void seek(std::uint64_t row);

    // The field of the current row by column name or alias, as GBK text. The
    // name is a literal (or lives, unchanged, as long as the record set): a
    // name asked again at the same address is taken as the same name.
    // NULL, an unknown column or no current row read as "".
    std::string text(const char* column) const;
    // The same text written into `into`, whose room is reused: a row reader
    // that keeps one record for a whole load allocates nothing per row.
    void read(const char* column, std::string& into) const;
    // The same field's whole value; NULL, unknown column or no row read as 0.
    std::int64_t number(const char* column) const;

    // The number of columns and a field of the current row by position from 0.
    unsigned int column_count() const;
    std::string text_at(unsigned int column) const;

private:
    // The column named `column`, or -1.
    int column_index(const char* column) const;

    MYSQL_RES* result_ = nullptr;
    unsigned int columns_ = 0;
    const MYSQL_FIELD* fields_ = nullptr;
    // The name pointer each column was last asked by: readers pass the same
    // literals row after row, so most lookups compare one pointer.
    mutable std::vector<const char*> asked_as_;
    MYSQL_ROW row_ = nullptr;
    unsigned long* lengths_ = nullptr;
    // The row that the next fetch gives without a seek: the client library
    // seeks by walking its rows from the first, so reading a result row after
    // row would cost time in the square of its size.
    std::uint64_t next_ = 0;
    mutable unsigned int next_column_ = 0;  // where the next search by name starts
};

}  // namespace db
