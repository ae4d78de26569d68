#!/usr/bin/env bash
# Builds the form screenshot tool and writes a picture of every page and pop-up
# panel of the main window into docs/screens/ (or the folder given).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NZT_BUILD_DIR:-$root/build}
out=${1:-$root/docs/screens}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" nzt_form_screenshots nzt_gui_tests
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/tests/app/nzt_form_screenshots" "$out"
# The member page as the operator finds it: sample members with their sums, from a database.
"$root/scripts/window-screenshot.sh" 'MemberPageScreenshot.DISABLED_SavesTheMemberPage' "$out/page0_members_with_sums.png"
# The new-member panel and the recharge panel, filled in.
"$root/scripts/window-screenshot.sh" 'MemberPanelScreenshot.DISABLED_SavesTheNewMemberPanel' "$out/page0_new_member_filled.png"
"$root/scripts/window-screenshot.sh" 'MemberPanelScreenshot.DISABLED_SavesTheRechargePanel' "$out/page0_recharge_filled.png"
# The service-item panel listing items, and the checkout panel with picks.
"$root/scripts/window-screenshot.sh" 'CheckoutScreenshot.DISABLED_SavesTheItemPanel' "$out/page3_item_panel_with_items.png"
"$root/scripts/window-screenshot.sh" 'CheckoutScreenshot.DISABLED_SavesTheCheckoutPanelWithPicks' "$out/page0_checkout_with_picks.png"
