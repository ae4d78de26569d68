#pragma once
// The checkout panel on the real window: members with recharges, service items,
// a logged-in operator and the member list shown with its sums.
#include <ostream>
#include <string>
#include <vector>

#include "members/member_page_fixture.h"

namespace consumption_test {

// The boxes the picks change, and the hidden list of picks.
struct picks_state {
    std::string count, total, after, notes;
    std::vector<std::string> picks;
    friend bool operator==(const picks_state&, const picks_state&) = default;
};
std::ostream& operator<<(std::ostream& out, const picks_state& s);

class checkout_test : public members_test::member_page_test {
protected:
    // Adds a service item with the given id.
    static void add_item(const std::string& id, const std::string& name, const std::string& money);

    // Logs in and shows the member list with every member's sums.
    void open_member_page();
    // Makes the member's row current (-1 for none when card is empty).
    static void select_member(const std::string& card);
    // Selects the member and clicks "按钮_消费".
    static void open_for(const std::string& card);

    // Double-clicks the entry of the item list with this text.
    static void pick(const std::string& entry);
    // Replaces the total as the operator does: selects it and types.
    static void type_total(const std::string& text);
    // Left button pressed on a link label or box.
    static void press(const char* name);

    static picks_state picks();
    static std::vector<std::string> entries();
};

}  // namespace consumption_test
