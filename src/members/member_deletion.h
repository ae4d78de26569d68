#pragma once
// Deleting a member for good, from the member list: its `userlist` row goes,
// its recharge and consumption records stay.
#include <functional>
#include <string>

namespace members {

// Delete key in "超级列表框_会员管理_会员列表" and "删除会员" of the menu "会员操作".
// A deletion that did not happen is told and the list loaded afresh; one whose
// outcome is unknown is told and treated as done but for the balloon.
void delete_current_member();

// Called after a member was deleted, or may have been, with its card number,
// before the member list is reloaded; the checkout registers hiding its open
// panel of that member.
void set_member_deleted_hook(std::function<void(const std::string& card)> hook);

// Binds the Delete key, the right-click menu and its item.
void bind_member_deletion();

}  // namespace members
