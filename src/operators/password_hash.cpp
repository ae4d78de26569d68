#include "operators/password_hash.h"

#include <sodium.h>

namespace operators {

namespace {

bool sodium_ready()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Every Argon2 variant ($argon2i$, $argon2id$, $argon2d$, ...) starts so. A stored
// hash string of any of them is verified, never compared as text: typing the
// stored string itself must not log in.
constexpr char argon2_prefix[] = "$argon2";

}  // namespace

std::string hash_password(const std::string& plain)
{
    if (!sodium_ready()) return {};
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hashed, plain.data(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return hashed;
}

bool password_matches(const std::string& stored, const std::string& typed)
{
    if (stored.starts_with(argon2_prefix)) {
        // A hash string holds no zero byte; one that does, or one of a variant
        // libsodium cannot verify, matches nothing.
        if (!sodium_ready() || stored.size() >= crypto_pwhash_STRBYTES || stored.find('\0') != std::string::npos)
            return false;
        return crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0;
    }
    return stored.size() == typed.size() && sodium_memcmp(stored.data(), typed.data(), stored.size()) == 0;
}

}  // namespace operators
