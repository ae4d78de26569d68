/*
 * Converts between GBK bytes and UTF-8 through two tables built once from the C library's iconv.
 * build_tables asks iconv for every well-formed double-byte code. A code that has no mapping, maps
 * beyond 16 bits or maps to a character an earlier code already took gets the next private-use
 * character from U+E000, which keeps to_unicode and from_unicode inverse. gbk_to_utf8 looks codes
 * up by slot, and utf8_to_gbk decodes with next_utf8 and looks characters up in from_unicode.
 * ASCII passes through unchanged both ways.
 */
#include "common/gbk.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <vector>

namespace common {
namespace {

// GBK's double-byte codes: a lead byte 81..FE and a trail byte 40..FE but 7F.
constexpr int trail_span = 0xFF - 0x40;
// 126 lead bytes times 191 trail columns gives 24066 slots; the column of 7F is never filled.
constexpr int code_slots = (0xFF - 0x81) * trail_span;
// Private-use characters stand for the well-formed codes that stand for none.
constexpr char32_t first_stand_in = 0xE000;

bool is_lead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool is_trail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }
// Lead 81 with trail 40 is slot 0; lead 82 with trail 40 is slot 191.
int slot_of(unsigned char lead, unsigned char trail) { return (lead - 0x81) * trail_span + (trail - 0x40); }

struct tables {
    std::array<char32_t, code_slots> to_unicode{};                                     // by slot
    // Indexed by a 16-bit character. 0 can mark "no code" because no real code has a lead byte
    // below 81.
    std::vector<std::uint16_t> from_unicode = std::vector<std::uint16_t>(0x10000, 0);  // 0: none
};

// The character a double-byte code stands for in the C library's GBK, or 0.
// The library's GBK equals the database's gbk code by code (a test compares
// them); its only extra, the euro sign as the single byte 80, is never asked for.
char32_t library_character(iconv_t cd, unsigned char lead, unsigned char trail)
{
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    unsigned char out[4];
    char* src = in;
    char* dst = reinterpret_cast<char*>(out);
    std::size_t src_left = sizeof in;
    std::size_t dst_left = sizeof out;
    // Resets the converter's state, so one code's conversion cannot affect the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // The output must be exactly four bytes, one UTF-32 character; anything else returns 0.
    if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1) || dst_left != 0) return 0;
    return static_cast<char32_t>(out[0]) << 24 | static_cast<char32_t>(out[1]) << 16 |
           static_cast<char32_t>(out[2]) << 8 | out[3];
}

tables build_tables()
{
    tables t;
    iconv_t cd = iconv_open("UTF-32BE", "GBK");
    // Without a GBK converter both tables stay zero. Every double-byte code then reads as "?", and
    // every non-ASCII character writes as "?".
    if (cd == reinterpret_cast<iconv_t>(-1)) return t;
    char32_t next_stand_in = first_stand_in;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (!is_trail(static_cast<unsigned char>(trail))) continue;
            char32_t c = library_character(cd, static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
            // Codes with no mapping, codes beyond the 16-bit table and a second code for an
            // already-taken character each get a fresh private-use character, so every code keeps
            // its own character.
            if (c == 0 || c > 0xFFFF || t.from_unicode[c] != 0) c = next_stand_in++;
            t.to_unicode[slot_of(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))] = c;
            t.from_unicode[c] = static_cast<std::uint16_t>(lead << 8 | trail);
        }
    }
    iconv_close(cd);
    return t;
}

const tables& gbk_tables()
{
    static const tables t = build_tables();
    return t;
}

// Encodes one code point in 1 to 4 bytes chosen by range; U+E000, for example, becomes EE 80 80.
void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The character that begins at text[at] and its length; a byte that begins no
// well-formed UTF-8 character reads as an invalid character of length 1.
constexpr char32_t invalid = 0xFFFFFFFF;
char32_t next_utf8(const std::string& text, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b = byte(at);
    length = 1;
    if (b < 0x80) return b;
    // The lead byte sets how many continuation bytes follow. C0, C1, F5..FF and a stray 80..BF get
    // -1.
    const int more = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    // A sequence that would run past the end is invalid. Only the lead byte is consumed, so the
    // bytes after it are read again on their own.
    if (more < 0 || at + static_cast<std::size_t>(more) >= text.size()) return invalid;
    // 0x3F >> more keeps the lead's payload bits: 5 for two-byte forms, 4 for three-byte forms and
    // 3 for four-byte forms.
    char32_t c = b & (0x3F >> more);
    for (int i = 1; i <= more; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return invalid;
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values above U+10FFFF and surrogates. E0 80 80 decodes to 0, which
    // is below 0x800, so it is invalid.
    if (c < smallest[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return invalid;
    length = static_cast<std::size_t>(more) + 1;
    return c;
}

}  // namespace

std::string gbk_to_utf8(const std::string& gbk)
{
    const tables& t = gbk_tables();
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    for (std::size_t i = 0; i < gbk.size();) {
        const auto b = static_cast<unsigned char>(gbk[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
        } else if (is_lead(b) && i + 1 < gbk.size() && is_trail(static_cast<unsigned char>(gbk[i + 1]))) {
            const char32_t c = t.to_unicode[slot_of(b, static_cast<unsigned char>(gbk[i + 1]))];
            // A slot left at 0, which happens only without a converter, shows as "?".
            append_utf8(out, c ? c : U'?');
            i += 2;
        } else {
            // A broken byte still shows instead of vanishing.
            out.push_back('?');
            ++i;
        }
    }
    return out;
}

std::string utf8_to_gbk(const std::string& utf8)
{
    const tables& t = gbk_tables();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const char32_t c = next_utf8(utf8, i, length);
        i += length;
        // invalid is 0xFFFFFFFF, so it falls to the "?" branch, giving one "?" per bad byte.
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c <= 0xFFFF && t.from_unicode[c]) {
            out.push_back(static_cast<char>(t.from_unicode[c] >> 8));
            out.push_back(static_cast<char>(t.from_unicode[c] & 0xFF));
        } else {
            out.push_back('?');
        }
    }
    return out;
}

bool gbk_holds(char32_t c) { return c < 0x80 || (c <= 0xFFFF && gbk_tables().from_unicode[c] != 0); }

std::size_t gbk_char_size(const std::string& text, std::size_t at)
{
    // Unlike gbk_to_utf8, this does not check the trail byte: a lead byte followed by any byte
    // counts as 2.
    const auto lead = static_cast<unsigned char>(text[at]);
    return lead >= 0x81 && lead <= 0xFE && at + 1 < text.size() ? 2 : 1;
}

}  // namespace common
