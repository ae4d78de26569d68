/*
 * Pins down how password_matches treats a stored text. A string in one of the Argon2 encoded forms
 * is only ever verified against the typed password; any other text is compared byte for byte as
 * clear text. One Argon2i hash is built directly with libsodium to show that variants other than
 * Argon2id are verified too. Typing a stored hash string itself, well formed or broken, never
 * matches.
 */
#include <gtest/gtest.h>

#include <sodium.h>

#include "operators/password_hash.h"

using operators::hash_password;
using operators::password_matches;

TEST(PasswordHash, HashVerifiesOnlyTheSamePassword)
{
    const std::string hashed = hash_password("Secret1");
    ASSERT_TRUE(hashed.starts_with("$argon2id$")) << hashed;
    EXPECT_TRUE(password_matches(hashed, "Secret1"));
    // The exact typed bytes are needed: a changed case, a blank before or after, or an empty text
    // each fail.
    for (const char* other : {"secret1", "Secret1 ", " Secret1", ""})
        EXPECT_FALSE(password_matches(hashed, other)) << other;

    // Text outside ASCII verifies only as a whole; dropping its last character fails.
    const std::string gbk = hash_password("暖足堂");
    EXPECT_TRUE(password_matches(gbk, "暖足堂"));
    EXPECT_FALSE(password_matches(gbk, "暖足"));

    // The empty password still yields a hash, and a single blank does not verify against it.
    const std::string empty = hash_password("");
    EXPECT_TRUE(password_matches(empty, ""));
    EXPECT_FALSE(password_matches(empty, " "));
}

TEST(PasswordHash, TwoHashesOfOnePasswordDiffer)
{
    const std::string a = hash_password("Secret1");
    const std::string b = hash_password("Secret1");
    // Two hashes of one password differ, so a check can only verify a hash string, never compare
    // two of them.
    EXPECT_NE(a, b);
    EXPECT_TRUE(password_matches(a, "Secret1"));
    EXPECT_TRUE(password_matches(b, "Secret1"));
}

TEST(PasswordHash, ClearStoredTextComparesByteForByte)
{
    // Any stored text not in an Argon2 encoded form is plain text: no trimming and no case
    // folding, an empty text matches only an empty one, and the bare prefix "$argon" still counts
    // as plain text.
    const struct {
        const char* stored;
        const char* typed;
        bool matches;
    } cases[] = {
        {"123456", "123456", true},
        {"abc", "ABC", false},
        {"abc", "abc ", false},
        {"abc ", "abc", false},
        {"", "", true},
        {"", " ", false},
        {" ", "", false},
        {"暖足堂", "暖足堂", true},
        {"暖足堂", "暖足", false},
        {"abc", "", false},
        {"", "abc", false},
        {"$argon", "$argon", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(password_matches(c.stored, c.typed), c.matches) << c.stored << " | " << c.typed;

    // typing the hash string itself is no match for it
    const std::string hashed = hash_password("x");
    EXPECT_FALSE(password_matches(hashed, hashed));
    // a broken hash string matches nothing, not even itself
    EXPECT_FALSE(password_matches("$argon2id$broken", "$argon2id$broken"));
}

TEST(PasswordHash, EveryArgon2VariantIsVerifiedNeverComparedAsText)
{
    // A row written elsewhere may hold an Argon2i hash: it verifies its password.
    ASSERT_GE(sodium_init(), 0);
    char argon2i[crypto_pwhash_STRBYTES];
    // Builds an Argon2i encoded string directly with libsodium at that algorithm's interactive
    // limits; a return of 0 means the string was written.
    ASSERT_EQ(crypto_pwhash_str_alg(argon2i, "Secret1", 7, crypto_pwhash_argon2i_OPSLIMIT_INTERACTIVE,
                                    crypto_pwhash_argon2i_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2I13),
              0);
    EXPECT_TRUE(password_matches(argon2i, "Secret1"));
    EXPECT_FALSE(password_matches(argon2i, "secret1"));

    // Typing the stored hash text logs in with no variant.
    for (const std::string& stored :
         {std::string(argon2i), hash_password("x"), std::string("$argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA"),
          std::string("$argon2d$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA"), std::string("$argon2id$broken")})
        EXPECT_FALSE(password_matches(stored, stored)) << stored;
}
