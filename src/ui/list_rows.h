#pragma once
// One row of a report list view as the list keeps it: every cell's text in a
// single block. A list of 100,000 rows then holds 100,000 blocks instead of a
// vector and a string per cell, which costs a third of the memory and spares
// a million allocations on every load and every clear. Copies share the block
// (the member list and its backup twin hold the same rows after a load); a
// change of a cell gives the row a new block of its own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class packed_row {
public:
    packed_row() = default;
    explicit packed_row(const std::vector<std::string>& cells) { pack(cells.data(), cells.size()); }
    packed_row(const std::string* cells, std::size_t count) { pack(cells, count); }
    ~packed_row() { release(); }

    packed_row(packed_row&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    packed_row& operator=(packed_row&& other) noexcept;
    packed_row(const packed_row& other);
    packed_row& operator=(const packed_row& other);

    // The number of cells held; cells past it read as "".
    int size() const;
    std::string_view cell(int c) const;
    // The row with cells first, first + 1, ... replaced (and "" cells added up to them).
    void set_cells(int first, const std::string* texts, std::size_t count);

private:
    void pack(const std::string* cells, std::size_t count);
    template <class text>
    void build(const text* cells, std::size_t count);
    std::size_t end_of(int c) const;  // where cell c's text ends, from the start of the texts
    std::size_t header_size() const;
    void release();

    // [share count][cell count][width][ends, `width` bytes each][texts]
    char* block_ = nullptr;
};

}  // namespace ui
