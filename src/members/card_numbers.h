#pragma once
// Card numbers of new members: the proposal and the tests a new card number
// passes before its member row is written. A card number stays with every
// recharge and consumption record written for it, also after its member row
// is deleted, so a number that records carry is never handed out again.
#include <cstdint>
#include <string>

namespace members {

struct card_proposal {
    std::string card;        // "" when there is none to offer
    bool none_free = false;  // every card number the card columns hold is taken
};

// One more than the highest card number that a member row, a recharge record
// or a consumption record carries. When that lies beyond the card columns,
// the smallest free number that follows one in use, so the shop's numbering
// goes on at its first gap (1 when no number in use has a free follower);
// none_free when every number is taken. "" when none carries a card number
// yet or a statement fails. On the shared connection, in results of its own.
card_proposal next_card_number();

// A card number is a whole number from 1 up to the largest the database's
// card columns hold, written in ASCII digits only.
bool is_card_number(const std::string& card);

// Whether a member row (deleted or not) or a recharge or consumption record
// carries the card number. Runs on the shared connection and record set and
// frees the set; a failed statement counts as free.
bool card_number_taken(const std::string& card);

namespace testing {
// Lowers the largest number the proposal gives, so that the top of the range
// is reached with a few rows; 0 gives back the card columns' own.
void set_largest_proposal(std::int64_t largest);
}  // namespace testing

}  // namespace members
