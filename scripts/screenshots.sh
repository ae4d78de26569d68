#!/usr/bin/env bash
# Builds the form screenshot tool and writes a picture of every page and pop-up
# panel of the main window into docs/screens/ (or the folder given), then the
# pictures of the real window over a throwaway database (see window-screenshot.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NZT_BUILD_DIR:-$root/build}
out=$(mkdir -p "${1:-$root/docs/screens}" && cd "${1:-$root/docs/screens}" && pwd)
# A private network when run as root (see the sourced script).
run_name="the picture tests"
# shellcheck source=private-network.sh
source "$root/scripts/private-network.sh"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" nzt_form_screenshots nzt_gui_tests
QT_QPA_PLATFORM=offscreen "$build/tests/app/nzt_form_screenshots" "$out"

# One throwaway database for every picture of the real window.
# shellcheck source=throwaway-db.sh
source "$root/scripts/throwaway-db.sh"
export NZT_TEST_DB_HOST=127.0.0.1 NZT_TEST_DB_PASSWORD="$password"
shot() { "$root/scripts/window-screenshot.sh" "$1" "$out/$2"; }

# The member page as the operator finds it: sample members with their sums, from a database.
shot 'MemberPageScreenshot.DISABLED_SavesTheMemberPage' page0_members_with_sums.png
# The danger box of a member's deletion, open over that page.
shot 'MemberPageScreenshot.DISABLED_SavesTheDangerBoxOfADeletion' page0_danger_box.png
# The current-member panel holding a balance of eleven digits.
shot 'MemberPageScreenshot.DISABLED_SavesTheCurrentMemberPanelWithAnElevenDigitBalance' page0_current_member_large_balance.png
# The new-member panel and the recharge panel, filled in.
shot 'MemberPanelScreenshot.DISABLED_SavesTheNewMemberPanel' page0_new_member_filled.png
shot 'MemberPanelScreenshot.DISABLED_SavesTheRechargePanel' page0_recharge_filled.png
# The checkout panel as it opens for a member, and with picks; the service-item panel listing items.
shot 'CheckoutScreenshot.DISABLED_SavesTheCheckoutPanelOfAMember' page0_checkout_of_a_member.png
shot 'CheckoutScreenshot.DISABLED_SavesTheCheckoutPanelWithPicks' page0_checkout_with_picks.png
shot 'CheckoutScreenshot.DISABLED_SavesTheItemPanel' page3_item_panel_with_items.png
# The recharge records of a December with a date box's calendar open.
shot 'RecordsViewScreenshot.DISABLED_SavesTheCalendarOfADateBox' page1_calendar_open.png
# The masked box that asks the login password again, open over the settings panel.
shot 'PasswordBoxScreenshot.DISABLED_SavesTheMaskedPasswordBox' page3_password_box.png
