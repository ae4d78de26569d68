#pragma once
// The panel "外形框_新增会员" in new-member mode: opening it, the card-number
// proposal, the checks and the insert of a new member, closing it. The same
// panel is the recharge panel while its name box is disabled.
#include <functional>
#include <string>

#include "db/settled_write.h"
#include "members/member_list.h"

namespace members {

// Handler of "按钮_新增会员": the panel in new-member mode under the button.
void open_new_member_panel();

// Fits the panel's name, phone, amount and gift boxes to the columns their
// texts are written into; both modes run it as the panel opens.
void fit_member_panel_boxes();

// Handler of "按钮_会员管理_新增会员_获取卡号": the proposal into the card box,
// which gets the focus.
void fill_next_card_number();

// Enables or disables the card, name and phone boxes and the proposal button
// together: enabled is new-member mode, disabled recharge mode.
void set_member_boxes_enabled(bool on);

// The new member's row as the card, name and phone boxes hold it, untrimmed.
user_record new_member_record();

// How a refused new member is told: the text and the title of its box.
using refusal = std::function<void(const std::string& text, const std::string& title)>;

// The checks of a new member, in order: a card number, a name or a phone
// number, a card number nobody carries. On a refusal tells it through
// `refuse`, moves the focus and returns false. Uses the shared connection.
bool check_new_member(const user_record& record, const refusal& refuse);

// The text told when the member row could not be written.
extern const char* const member_insert_failed_text;

// The text told when it could not be found out whether the member with this
// card number was written; with_recharge: its first recharge was not tried.
std::string member_unknown_text(const std::string& card, bool with_recharge);

// Inserts the member row on the shared connection (ensured there). Gives
// whether the row was written, also when the link failed after the statement
// was sent: it is then looked for by its card number.
db::write_outcome insert_user_record(const user_record& record);

// Creates a member without a recharge; refusals show as balloons at the mouse.
void create_member();

// Handler of the link "关闭": hides the panel; reloads the member list when a
// member was created since the panel was last opened with "按钮_新增会员".
void close_new_member_panel();

// Binds the handlers of this panel's new-member side.
void bind_new_member_panel();

}  // namespace members
