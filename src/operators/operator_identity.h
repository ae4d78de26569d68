#pragma once
// Who is logged in. Written by the login only and read on the window thread:
// recharge and consumption records carry the id and name, deletions test the
// login name.
#include <string>

namespace operators {

struct operator_identity {
    bool logged_in = false;  // set by the first successful login, never reset in a run
    std::string op_boss_id;
    std::string op_boss_name;
    std::string op_boss_tel;  // the login name
};

const operator_identity& current_operator();
bool logged_in();
const std::string& op_boss_id();
const std::string& op_boss_name();
const std::string& op_boss_tel();

// For the login: the identity it writes.
operator_identity& operator_identity_for_login();

// The exit routine: releases the identity's texts.
void free_operator_texts();

// A new main window starts a new run: nobody is logged in.
void reset_operator_identity();

}  // namespace operators
