#pragma once
// The checkout panel "外形框_快速消费" beside the member list: the member and
// balance, the active items to pick from, the picks with their count, total,
// balance after and notes. Its whole state lives in its controls.
#include <cstdint>
#include <string>

#include "consumption/text_between.h"
#include "ui/controls.h"

namespace consumption {

// Refusal of a pick or a checkout whose total is no exact whole number.
extern const char* const checkout_beyond_range_text;

// Resets the panel: picks, total, count, balance after and notes emptied, the
// checkout time now, and, when a member row with a card number is current,
// that member and balance with the items loaded afresh and the panel shown.
// "按钮_消费", the link "清空", a new current member row, a recomputation of
// the selected member's sums.
void open_checkout_panel();

// The part of a reset that empties the picks, the total, the balance after,
// the count and the notes.
void clear_checkout_picks();

// Fills the list box with the active service items: the entry text is the
// name with the price in brackets, its value the item's id.
void fill_checkout_item_list(ui::item_box list);

// The name and price of a listed or picked entry (its text and value): those of
// its item as the last fill read them, since a price typed with a bracket in it
// cannot be told from the entry's text; the entry's last bracket pair otherwise.
checkout_entry listed_item(const std::string& text, std::int64_t value);

// Double click in the item list: the current entry is picked when the balance
// covers it.
void add_checkout_item();

// Every change of the total: a total above the balance is cut back to it, and
// the balance after follows.
void guard_checkout_total();

// Press on the count box: the picks in a balloon.
void show_checkout_picks();

// The member list's current row changed: an open panel follows the new member.
void checkout_panel_follows_row();

// The selected member's sums were recomputed: an open panel takes the new
// balance and is reset. "" when they could not be: it refuses every pick, and
// only the picks are emptied, the item list is not read again.
void take_refreshed_balance(const std::string& balance);

void bind_checkout_panel();

}  // namespace consumption
