#pragma once
// Deleting a member for good, from the member list: its `userlist` row goes,
// its recharge and consumption records stay.
#include <functional>
#include <string>

namespace members {

// Delete key in "超级列表框_会员管理_会员列表" and "删除会员" of the menu "会员操作".
// A deletion that did not happen, or may have, is told. While the link is up
// the list is loaded afresh first (after one that did not happen the member's
// figures are recomputed too); when the link went down with it nothing more is
// asked of the server: the list stays as it is, the member's figures withdrawn.
// A member that may be gone keeps no open panel either way.
void delete_current_member();

// Called after a member was deleted, or may have been, with its card number,
// before the member list is reloaded (or, the link down, left as it is); the
// checkout registers hiding its open panel of that member.
void set_member_deleted_hook(std::function<void(const std::string& card)> hook);

// Binds the Delete key, the right-click menu and its item.
void bind_member_deletion();

}  // namespace members
