#pragma once
// Card numbers of new members: the proposal and the tests a new card number
// passes before its member row is written. A card number stays with every
// recharge and consumption record written for it, also after its member row
// is deleted, so a number that records carry is never handed out again.
#include <string>

namespace members {

// One more than the highest card number that a member row, a recharge record
// or a consumption record carries; "" when none carries one or the statement
// fails. On the shared connection, in a result of its own.
std::string next_card_number();

// A card number is a whole number from 1 up to the largest the database's
// card columns hold, written in ASCII digits only.
bool is_card_number(const std::string& card);

// Whether a member row (deleted or not) or a recharge or consumption record
// carries the card number. Runs on the shared connection and record set and
// frees the set; a failed statement counts as free.
bool card_number_taken(const std::string& card);

}  // namespace members
