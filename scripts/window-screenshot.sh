#!/usr/bin/env bash
# Draws the real main window into a PNG file by running one picture test of the
# window tests (off by default), on the offscreen platform, against the test
# database named by NZT_TEST_DB_HOST and NZT_TEST_DB_PASSWORD, or a throwaway
# one started here. Usage: window-screenshot.sh <Suite.DISABLED_Test> <file.png>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NZT_BUILD_DIR:-$root/build}
test_name=$1
out=$2

own_database=no
if [ -z "${NZT_TEST_DB_HOST:-}" ] || [ -z "${NZT_TEST_DB_PASSWORD:-}" ]; then
  own_database=yes
  # A private network when run as root (see the sourced script).
  run_name="the picture test"
  # shellcheck source=private-network.sh
  source "$root/scripts/private-network.sh"
fi
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" nzt_gui_tests

if [ "$own_database" = yes ]; then
  # shellcheck source=throwaway-db.sh
  source "$root/scripts/throwaway-db.sh"
  export NZT_TEST_DB_HOST=127.0.0.1 NZT_TEST_DB_PASSWORD="$password"
fi

mkdir -p "$(dirname "$out")"
NZT_SCREENSHOT="$out" QT_QPA_PLATFORM=offscreen \
  "$build/tests/nzt_gui_tests" --gtest_also_run_disabled_tests --gtest_filter="$test_name"
echo "wrote $out"
