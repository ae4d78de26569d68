#include "common/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace common {
namespace {

// Converts with iconv; a byte that does not convert becomes '?', so a broken
// text still shows instead of vanishing.
std::string convert(const char* to, const char* from, const std::string& in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    std::string out;
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char* dst = out.data();
    size_t dst_left = out.size();
    while (src_left > 0) {
        if (iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            size_t used = static_cast<size_t>(dst - out.data());
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dst_left = out.size() - used;
            continue;
        }
        // EILSEQ or EINVAL: skip one byte
        if (dst_left == 0) continue;
        *dst++ = '?';
        --dst_left;
        ++src;
        --src_left;
    }
    out.resize(static_cast<size_t>(dst - out.data()));
    iconv_close(cd);
    return out;
}

}  // namespace

std::string gbk_to_utf8(const std::string& gbk) { return convert("UTF-8", "GBK", gbk); }
std::string utf8_to_gbk(const std::string& utf8) { return convert("GBK", "UTF-8", utf8); }

std::size_t gbk_char_size(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    return lead >= 0x81 && lead <= 0xFE && at + 1 < text.size() ? 2 : 1;
}

}  // namespace common
