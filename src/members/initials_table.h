#pragma once
// The table behind initials_key, generated at build time from Unihan: for each
// GBK two-byte character (lead byte 0x81..0xFE, trail byte 0x40..0xFF), the
// first letter of its first reading's initial consonant, '*' for a reading
// without one, '.' for a character without a reading.
#include <cstddef>

namespace members::detail {

inline constexpr std::size_t initials_table_size = 126 * 192;
extern const char initials_table[initials_table_size + 1];

// The table's entry for the character whose bytes are lead and trail.
inline char initial_of(unsigned char lead, unsigned char trail)
{
    if (lead < 0x81 || lead > 0xFE || trail < 0x40) return '.';
    return initials_table[static_cast<std::size_t>(lead - 0x81) * 192 + (trail - 0x40)];
}

}  // namespace members::detail
