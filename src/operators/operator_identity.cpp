/*
 * Keeps the one identity of the process in a file-local object. Readers get const views, only the
 * login gets a writable reference, and both routines empty the texts.
 */
#include "operators/operator_identity.h"

namespace operators {

namespace {
operator_identity identity;
}

const operator_identity& current_operator() { return identity; }
bool logged_in() { return identity.logged_in; }
const std::string& op_boss_id() { return identity.op_boss_id; }
const std::string& op_boss_name() { return identity.op_boss_name; }
const std::string& op_boss_tel() { return identity.op_boss_tel; }

operator_identity& operator_identity_for_login() { return identity; }

void free_operator_texts()
{
    // Swapping with a fresh string releases the buffer, which clear() alone need not do.
    std::string().swap(identity.op_boss_id);
    std::string().swap(identity.op_boss_name);
    std::string().swap(identity.op_boss_tel);
}

void reset_operator_identity()
{
    free_operator_texts();
    identity.logged_in = false;
}

}  // namespace operators
