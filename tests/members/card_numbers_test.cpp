// Card numbers of new members: what counts as one, the proposal and the
// existence test, against the test database.
#include <gtest/gtest.h>

#include <string>

#include "members/card_numbers.h"
#include "support/test_env.h"

namespace {

using CardNumbers = test_env::db_test;

// The accepted range runs from 1 to 2147483647. Leading zeros are allowed, as in 007. Strings of
// only zeros, signs, spaces, full-width digits and anything past the top are refused.
TEST(CardNumberText, OnlyWholeNumbersFromOneInAsciiDigits)
{
    const struct {
        std::string card;
        bool ok;
    } cases[] = {
        {"1", true},
        {"10001", true},
        {"007", true},
        {"2147483647", true},
        {"", false},
        {"0", false},
        {"000", false},
        {"abc", false},
        {"8.7", false},
        {"12abc", false},
        {" 12", false},
        {"12 ", false},
        {"-5", false},
        {"+5", false},
        {"１２", false},
        // Beyond what the card columns hold.
        {"2147483648", false},
        {"99999999999999999999999", false},
    };
    for (const auto& c : cases) EXPECT_EQ(members::is_card_number(c.card), c.ok) << c.card;
}

// The steps build on each other because the tables are not emptied between them, and each proposal
// is the highest user_id across userlist, paylist and costlist plus one.
TEST_F(CardNumbers, TheProposalIsOneAboveEveryCardNumberInUse)
{
    // Nothing carries a card number yet: the operator types the first one.
    EXPECT_EQ(members::next_card_number().card, "");

    const struct {
        const char* what;
        const char* statement;
        const char* proposal;
    } steps[] = {
        {"a member", "INSERT INTO userlist (user_id, user_name) VALUES (5, 'a')", "6"},
        {"a deleted member", "INSERT INTO userlist (user_id, user_del, user_name) VALUES (9, 1, 'b')", "10"},
        // Records outlive the deletion of their member row; their number stays taken.
        {"a recharge of a member deleted since", "INSERT INTO paylist (user_id, pay_money) VALUES (20, '1')", "21"},
        {"a consumption of a member deleted since", "INSERT INTO costlist (user_id, cost_money) VALUES (30, '1')",
         "31"},
        {"a lower member", "INSERT INTO userlist (user_id, user_name) VALUES (12, 'c')", "31"},
    };
    // After the recharge of 20 and the consumption of 30 the highest is 30, so the lower member 12
    // leaves the proposal at 31.
    for (const auto& s : steps) {
        ASSERT_TRUE(test_env::sql(s.statement)) << s.what;
        EXPECT_EQ(members::next_card_number().card, s.proposal) << s.what;
    }
}

// One above the highest would not fit the card columns: the numbering goes on
// at its first gap instead, and only when every number is taken is there none.
TEST_F(CardNumbers, AtTheTopOfTheRangeTheProposalIsTheFirstFreeNumberAfterOneInUse)
{
    struct step {
        const char* what;
        const char* statement;
        const char* proposal;
    };
    // 1 is offered while no number in use has a free follower within range. Once one does, the
    // lowest such follower wins: 10001 gives 10002, and 10004 taken leaves 10003 free. Filling
    // 10003 moves it to 10005, member 7 gives 8 ahead of 10005, and taking 1 gives 2.
    const step steps[] = {
        {"the top alone", "INSERT INTO userlist (user_id, user_name) VALUES (2147483647, 'top')", "1"},
        {"the one below it too", "INSERT INTO costlist (user_id, cost_money) VALUES (2147483646, '1')", "1"},
        {"a member", "INSERT INTO userlist (user_id, user_name) VALUES (10001, 'a')", "10002"},
        {"the next, a recharge of a member deleted since",
         "INSERT INTO paylist (user_id, pay_money, pay_del) VALUES (10002, '1', 1)", "10003"},
        {"a consumption two above", "INSERT INTO costlist (user_id, cost_money) VALUES (10004, '1')", "10003"},
        {"the gap filled", "INSERT INTO userlist (user_id, user_del, user_name) VALUES (10003, 1, 'b')", "10005"},
        {"a lower member with a free follower", "INSERT INTO userlist (user_id, user_name) VALUES (7, 'c')", "8"},
        {"the number 1", "INSERT INTO userlist (user_id, user_name) VALUES (1, 'd')", "2"},
    };
    for (const step& s : steps) {
        ASSERT_TRUE(test_env::sql(s.statement)) << s.what;
        const members::card_proposal proposal = members::next_card_number();
        EXPECT_EQ(proposal.card, s.proposal) << s.what;
        // none_free stays false at every step, because a free number is always left.
        EXPECT_FALSE(proposal.none_free) << s.what;
    }
}

// A card number of zero or below counts as no number in use, so the proposal stays at 1.
TEST_F(CardNumbers, BelowOneTheProposalStartsAtOne)
{
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id, user_name) VALUES (-5, 'a')"));
    EXPECT_EQ(members::next_card_number().card, "1");
    ASSERT_TRUE(test_env::sql("INSERT INTO paylist (user_id, pay_money) VALUES (0, '1')"));
    EXPECT_EQ(members::next_card_number().card, "1");
}

// Every number taken cannot be reached with 2147483647 rows: the top is lowered to 3.
TEST_F(CardNumbers, WithEveryNumberTakenThereIsNoneToOffer)
{
    // Sets the top for this test only; its destructor sets it back to 0 even when an ASSERT ends
    // the test early.
    struct lowered_top {
        lowered_top() { members::testing::set_largest_proposal(3); }
        ~lowered_top() { members::testing::set_largest_proposal(0); }
    } top;
    // With the top at 3, a 3 alone gives 1 and adding 1 gives 2. Adding 2 takes all of 1 to 3,
    // leaving the card empty with none_free set. 9 lies beyond the top and leaves that unchanged.
    const struct {
        const char* statement;
        const char* proposal;
        bool none_free;
    } steps[] = {
        {"INSERT INTO userlist (user_id, user_name) VALUES (3, 'a')", "1", false},
        {"INSERT INTO paylist (user_id, pay_money) VALUES (1, '1')", "2", false},
        {"INSERT INTO costlist (user_id, cost_money) VALUES (2, '1')", "", true},
        // The highest beyond the top changes nothing.
        {"INSERT INTO userlist (user_id, user_name) VALUES (9, 'b')", "", true},
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(test_env::sql(s.statement)) << s.statement;
        const members::card_proposal proposal = members::next_card_number();
        EXPECT_EQ(proposal.card, s.proposal) << s.statement;
        EXPECT_EQ(proposal.none_free, s.none_free) << s.statement;
    }
}

// Deleted members and deleted recharges still take their number.
TEST_F(CardNumbers, ANumberIsTakenByAnyMemberRowOrRecord)
{
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id, user_name) VALUES (1, 'a')"));
    ASSERT_TRUE(test_env::sql("INSERT INTO userlist (user_id, user_del, user_name) VALUES (2, 1, 'b')"));
    ASSERT_TRUE(test_env::sql("INSERT INTO paylist (user_id, pay_money, pay_del) VALUES (3, '1', 1)"));
    ASSERT_TRUE(test_env::sql("INSERT INTO costlist (user_id, cost_money) VALUES (4, '1')"));
    const struct {
        const char* card;
        bool taken;
    } cases[] = {{"1", true}, {"2", true}, {"3", true}, {"4", true}, {"5", false}, {"01", true}};
    for (const auto& c : cases) EXPECT_EQ(members::card_number_taken(c.card), c.taken) << c.card;
}

}  // namespace
