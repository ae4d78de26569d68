#pragma once
// The one handler of the current-row change of the member list
// "超级列表框_会员管理_会员列表": an open pop-up panel follows the newly
// selected member.
namespace consumption {

void member_row_changed();

}  // namespace consumption
