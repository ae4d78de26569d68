#pragma once
// Operators' passwords are kept as Argon2id hash strings. Rows written outside
// the program may still hold the password in the clear; those are compared
// byte for byte.
#include <string>

namespace operators {

// An Argon2id hash string of the password ("$argon2id$..."), salted afresh on
// every call; "" when hashing fails (libsodium unusable, out of memory).
std::string hash_password(const std::string& plain);

// Whether the typed password matches the stored one: a stored Argon2 hash
// string (any variant) is verified, any other stored text must equal the typed one byte for byte
// (letter case counts, nothing is trimmed, "" matches only "").
bool password_matches(const std::string& stored, const std::string& typed);

}  // namespace operators
