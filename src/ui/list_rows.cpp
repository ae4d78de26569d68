/*
 * Keeps a row's cells in one heap block: a head with the share count, the cell count and the width
 * of the end offsets, then one end offset per cell, then all texts back to back. A copy only
 * raises the share count, and the release that drops it to zero destroys the head and frees the
 * block. Any change builds a whole new block through build and then releases the old one. A cell
 * is read as the bytes between the end of the cell before it and its own end, so no length or
 * terminator is stored per cell.
 */
#include "ui/list_rows.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>

namespace ui {

namespace {

// The bytes of each cell's end: one while the texts fit 255 bytes (most rows), else two, else four.
unsigned char ends_width(std::size_t texts) { return texts <= UINT8_MAX ? 1 : texts <= UINT16_MAX ? 2 : 4; }

// The block's head: how many rows share it, then the cell count and the width of the ends.
struct block_head {
    // A copy raises this with a relaxed add; release lowers it with acq_rel, so the release that
    // frees the block sees all earlier writes to it.
    std::atomic<std::uint32_t> shares;
    unsigned char count;
    unsigned char width;  // of each end
};
constexpr std::size_t head_size = sizeof(block_head);

// Valid only on a block made by build, whose first bytes hold the head built in place there.
block_head* head_of(char* block) { return reinterpret_cast<block_head*>(block); }

}  // namespace

packed_row& packed_row::operator=(packed_row&& other) noexcept
{
    if (this != &other) {
        release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

packed_row::packed_row(const packed_row& other) : block_(other.block_)
{
    // A relaxed add is enough here, because the row being copied already holds a share and the
    // block cannot be freed meanwhile.
    if (block_) head_of(block_)->shares.fetch_add(1, std::memory_order_relaxed);
}

packed_row& packed_row::operator=(const packed_row& other)
{
    // Returns at once on self-assignment and on two rows already sharing a block. Without this, a
    // row assigned to itself with a share count of 1 would free its block and then keep using it.
    if (block_ == other.block_) return *this;
    release();
    block_ = other.block_;
    if (block_) head_of(block_)->shares.fetch_add(1, std::memory_order_relaxed);
    return *this;
}

void packed_row::release()
{
    if (!block_) return;
    block_head* head = head_of(block_);
    if (head->shares.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // The head was made by placement new on raw memory, so it is destroyed by hand before the
        // raw operator delete.
        head->~block_head();
        ::operator delete(block_);
    }
    block_ = nullptr;
}

int packed_row::size() const { return block_ ? head_of(block_)->count : 0; }

std::size_t packed_row::header_size() const
{
    // For example, 3 cells with 1-byte ends give head_size + 3. Only reached with a block, because
    // cell checks size first.
    return head_size + static_cast<std::size_t>(size()) * head_of(block_)->width;
}

std::size_t packed_row::end_of(int c) const
{
    const char* at = block_ + head_size;
    // memcpy reads the 2- and 4-byte ends out of a char array without any alignment or aliasing
    // assumptions.
    switch (head_of(block_)->width) {
    case 1: return static_cast<unsigned char>(at[c]);
    case 2: {
        std::uint16_t e;
        std::memcpy(&e, at + static_cast<std::size_t>(c) * sizeof e, sizeof e);
        return e;
    }
    default: {
        std::uint32_t e;
        std::memcpy(&e, at + static_cast<std::size_t>(c) * sizeof e, sizeof e);
        return e;
    }
    }
}

std::string_view packed_row::cell(int c) const
{
    if (c < 0 || c >= size()) return {};
    // For example, cells "ab", "" and "xyz" store the ends 2, 2 and 5, so cell 2 begins at 2 and
    // is 3 bytes long.
    const std::size_t begin = c ? end_of(c - 1) : 0;
    return {block_ + header_size() + begin, end_of(c) - begin};
}

// Builds the new block aside, so that the cells may point into the old one.
template <class text>
void packed_row::build(const text* cells, std::size_t count)
{
    // The cell count is kept in one byte, so cells past the 255th are dropped.
    count = std::min<std::size_t>(count, 255);
    std::size_t texts = 0;
    for (std::size_t c = 0; c < count; ++c) texts += cells[c].size();
    const unsigned char width = ends_width(texts);
    const std::size_t header = head_size + count * width;
    // One allocation holds the header and all texts. With no text bytes, the block is just the
    // header.
    char* block = static_cast<char*>(::operator new(header + texts));
    block_head* head = new (block) block_head;
    head->shares.store(1, std::memory_order_relaxed);
    head->count = static_cast<unsigned char>(count);
    head->width = width;
    char* ends = block + head_size;
    char* out = block + header;
    std::size_t end = 0;
    for (std::size_t c = 0; c < count; ++c) {
        std::memcpy(out + end, cells[c].data(), cells[c].size());
        end += cells[c].size();
        if (width == 1) {
            // Width 1 is chosen only when all texts total at most 255 bytes, so every end fits in
            // a byte.
            ends[c] = static_cast<char>(end);
        } else if (width == 2) {
            const std::uint16_t e = static_cast<std::uint16_t>(end);
            std::memcpy(ends + c * sizeof e, &e, sizeof e);
        } else {
            const std::uint32_t e = static_cast<std::uint32_t>(end);
            std::memcpy(ends + c * sizeof e, &e, sizeof e);
        }
    }
    // The old block is released only after the copies, because set_cells passes views that point
    // into it.
    release();
    block_ = block;
}

void packed_row::pack(const std::string* cells, std::size_t count) { build(cells, count); }

void packed_row::set_cells(int first, const std::string* texts, std::size_t count)
{
    if (first < 0) return;
    // For example, 2 held cells with first 4 and count 1 give n = 5. Cells 2 and 3 stay empty
    // views and are stored as "".
    const std::size_t n = std::max<std::size_t>(static_cast<std::size_t>(size()), first + count);
    std::vector<std::string_view> cells(n);
    for (int c = 0; c < size(); ++c) cells[static_cast<std::size_t>(c)] = cell(c);
    // Cells past 255 that this reaches are cut off by build.
    for (std::size_t k = 0; k < count; ++k) cells[static_cast<std::size_t>(first) + k] = texts[k];
    build(cells.data(), cells.size());
}

}  // namespace ui
