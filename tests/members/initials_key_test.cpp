// The search key of a name, and where a search text may match in it.
#include <gtest/gtest.h>

#include <string>

#include "common/gbk.h"
#include "members/initials_key.h"

namespace {

// Each Chinese character becomes the first letter of its reading, with zh, ch and sh giving z, c
// and s, and a reading that begins with a vowel gives nothing. ASCII, full-width forms, symbols
// and a lone lead byte at the end are copied unchanged.
TEST(InitialsKey, EachCharacterByItsInitial)
{
    struct case_ {
        const char* what;
        std::string text, key;
    };
    const case_ cases[] = {
        {"empty", "", ""},
        {"ASCII stays", "Tom Lee-2 (vip)", "Tom Lee-2 (vip)"},
        {"digits stay", "13800001111", "13800001111"},
        {"zh and s", "张三", "zs"},
        {"ch and sh", "陈少", "cs"},
        {"w and y count", "王杨", "wy"},
        {"common surnames", "李赵刘黄周吴", "lzlhzw"},
        {"a reading without an initial gives nothing", "欧阳", "y"},
        {"only such readings", "安爱", ""},
        {"second byte 0x5C", "禱癨", "dh"},
        {"second byte an ASCII letter", "癆癮盳", "lyw"},
        {"mixed", "A张1三b", "Az1sb"},
        {"punctuation and full-width forms stay", "，Ａ１（　", "，Ａ１（　"},
        {"a symbol whose second byte is 'C' stays", "\xA8\x43", "\xA8\x43"},
        {"a compatibility ideograph reads as its unified twin", "\xFD\x9C", "l"},
        {"a lone first byte at the end stays", "张\xD5", "z\xD5"},
        {"a lone first byte alone", "\x81", "\x81"},
    };
    // The message shows both the text and the actual key in UTF-8 so that GBK bytes can be read.
    for (const case_& c : cases)
        EXPECT_EQ(members::initials_key(c.text), c.key) << c.what << ": " << common::gbk_to_utf8(c.text) << " -> "
                                                        << common::gbk_to_utf8(members::initials_key(c.text));
}

// Matching ignores case and may begin only where a key character begins. A kept two-byte symbol's
// second byte, such as 0x43, therefore never matches a letter, while a letter after it still does.
// An empty search text is found in a non-empty key, but nothing is found in an empty key.
TEST(InitialsKey, ASearchTextMatchesWhereACharacterBegins)
{
    struct case_ {
        std::string key, text;
        bool found;
    };
    const case_ cases[] = {
        {"zs", "zs", true},
        {"zs", "ZS", true},
        {"zs", "Zs", true},
        {"Tom", "tOM", true},
        {"wzs", "zs", true},
        {"zs", "s", true},
        {"zs", "sz", false},
        {"zs", "zsz", false},
        {"13800001111", "0000", true},
        {"13800001111", "138", true},
        {"13800001111", "111", true},
        {"", "z", false},
        {"z", "", true},
        // The second byte of a kept two-byte character is no letter to a search.
        {"\xA8\x43", "C", false},
        {"\xA8\x43", "c", false},
        {"a\xA8\x43", "aC", false},
        {"\xA8\x43"
         "c",
         "c", true},
        {"\xA8\x43"
         "C",
         "C", true},
        {"\xD5", "z", false},
    };
    // The key is printed in UTF-8 because it may hold GBK bytes.
    for (const case_& c : cases)
        EXPECT_EQ(members::key_contains(c.key, c.text), c.found) << common::gbk_to_utf8(c.key) << " / " << c.text;
}

}  // namespace
