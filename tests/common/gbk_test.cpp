#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/gbk.h"
#include "support/test_env.h"

TEST(Gbk, RoundTripsThroughUtf8)
{
    const std::string gbk = "暖足堂-洗脚店管理系统";  // narrow literals are GBK
    EXPECT_EQ(gbk.size(), 21u);
    EXPECT_EQ(common::utf8_to_gbk(common::gbk_to_utf8(gbk)), gbk);
    EXPECT_EQ(common::gbk_to_utf8(gbk), std::string(reinterpret_cast<const char*>(u8"暖足堂-洗脚店管理系统")));
}

namespace {

// UTF-8 of one character, written out here rather than by the code under test.
std::string utf8_of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Whether the text is one private-use character (U+E000..U+F8FF, three bytes in UTF-8).
bool one_private_use_character(const std::string& utf8)
{
    if (utf8.size() != 3) return false;
    const auto b = [&](int i) { return static_cast<unsigned char>(utf8[i]); };
    const char32_t c = (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    return c >= 0xE000 && c <= 0xF8FF && utf8 == utf8_of(c);
}

std::string bytes_of_hex(const std::string& hex)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

bool private_use(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }

using GbkRepertoire = test_env::db_test;

// The codes or characters that disagree, the first few of them named.
struct disagreements {
    std::vector<std::string> found;
    void add(bool agrees, const std::string& what)
    {
        if (!agrees) found.push_back(what);
    }
    std::string said() const
    {
        std::string text = std::to_string(found.size()) + " disagree:";
        for (std::size_t i = 0; i < found.size() && i < 10; ++i) text += " " + found[i];
        return text;
    }
};

// The server's gbk decides what a text can hold; the conversion must agree
// with it on every double-byte code and every character of the basic plane.
TEST_F(GbkRepertoire, EveryCodeAsTheServersGbkHasIt)
{
    const auto codes =
        test_env::sql_rows("SELECT HEX(h.seq * 256 + t.seq), "
                           "HEX(CONVERT(CONVERT(UNHEX(HEX(h.seq * 256 + t.seq)) USING gbk) USING utf32)) "
                           "FROM seq_129_to_254 h, seq_64_to_254 t WHERE t.seq <> 127");
    ASSERT_EQ(codes.size(), 126u * 190u);
    disagreements wrong;
    int unmapped = 0;
    for (const auto& row : codes) {
        const std::string code = bytes_of_hex(row[0]);
        const auto c = static_cast<char32_t>(std::stoul(row[1], nullptr, 16));
        const std::string utf8 = common::gbk_to_utf8(code);
        if (c != U'?') {
            wrong.add(utf8 == utf8_of(c), row[0]);
        } else {
            // A code that stands for no character reads as a private-use one.
            ++unmapped;
            wrong.add(one_private_use_character(utf8), row[0]);
        }
        // Read and written back: the same bytes.
        wrong.add(common::utf8_to_gbk(utf8) == code, row[0] + " back");
    }
    EXPECT_TRUE(wrong.found.empty()) << wrong.said();
    EXPECT_GT(unmapped, 0);

    const auto characters =
        test_env::sql_rows("SELECT s.seq, HEX(CONVERT(CONVERT(UNHEX(LPAD(HEX(s.seq), 8, '0')) USING utf32) USING gbk)) "
                           "FROM seq_128_to_65535 s WHERE s.seq NOT BETWEEN 55296 AND 57343");
    ASSERT_EQ(characters.size(), 65536u - 128u - 2048u);
    disagreements wrong_characters;
    for (const auto& row : characters) {
        const auto c = static_cast<char32_t>(std::stoul(row[0]));
        if (row[1] != "3F") {
            wrong_characters.add(common::gbk_holds(c), "U+" + row[0]);
            wrong_characters.add(common::utf8_to_gbk(utf8_of(c)) == bytes_of_hex(row[1]), "U+" + row[0]);
        } else if (!private_use(c)) {
            wrong_characters.add(!common::gbk_holds(c), "U+" + row[0]);
            wrong_characters.add(common::utf8_to_gbk(utf8_of(c)) == "?", "U+" + row[0]);
        }
    }
    EXPECT_TRUE(wrong_characters.found.empty()) << wrong_characters.said();
}

TEST_F(GbkRepertoire, EveryCodeReadsBackAsWritten)
{
    // Every well-formed double-byte code, in texts of 2000 characters, written
    // to and read from the database, then through Unicode and back.
    std::vector<std::string> texts(1);
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            if (texts.back().size() == 4000) texts.emplace_back();
            texts.back() += static_cast<char>(lead);
            texts.back() += static_cast<char>(trail);
        }
    }
    for (const std::string& text : texts)
        ASSERT_TRUE(test_env::sql("INSERT INTO paylist (user_id, pay_notes) VALUES (1, ?)", {text}));
    const auto rows = test_env::sql_rows("SELECT pay_notes FROM paylist ORDER BY pay_id");
    ASSERT_EQ(rows.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(rows[i][0] == texts[i]) << "text " << i << " read back changed";
        EXPECT_TRUE(common::utf8_to_gbk(common::gbk_to_utf8(rows[i][0])) == texts[i])
            << "text " << i << " changed through Unicode";
    }
}

TEST(Gbk, CharactersTheServerCannotHoldAndBrokenBytes)
{
    const struct {
        char32_t c;
        bool held;
    } cases[] = {{U'a', true}, {U'中', true}, {U'，', true}, {U'€', false}, {U'™', false}, {U'\U0001F600', false}};
    for (const auto& c : cases) {
        EXPECT_EQ(common::gbk_holds(c.c), c.held) << static_cast<unsigned>(c.c);
        EXPECT_EQ(common::utf8_to_gbk(utf8_of(c.c)) == "?", !c.held) << static_cast<unsigned>(c.c);
    }
    // The euro sign is no single byte 80, which the server's gbk refuses.
    EXPECT_EQ(common::utf8_to_gbk(utf8_of(U'€')), "?");
    // A2E3 stands for no character of the server's gbk, yet reads back as written.
    EXPECT_EQ(common::utf8_to_gbk(common::gbk_to_utf8("\xA2\xE3")), "\xA2\xE3");
    // Bytes that begin no character, broken UTF-8.
    EXPECT_EQ(common::gbk_to_utf8("a\x80"
                                  "b\xFF"
                                  "c\x81"),
              "a?b?c?");
    EXPECT_EQ(common::utf8_to_gbk("a\xC3"
                                  "b\xE4\xB8"
                                  "c\xF0\x9F\x98\x80"),
              "a?b??c?");  // each broken byte
}

}  // namespace
