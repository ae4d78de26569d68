#!/usr/bin/env bash
# Installs, builds, starts a throwaway database, runs every test, stops the database.
# Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# A private network when run as root (see the sourced script).
run_name="the tests"
# shellcheck source=private-network.sh
source "$root/scripts/private-network.sh"
"$root/scripts/install-deps.sh"
# Every target, the benchmark too, so that it keeps compiling.
"$root/scripts/build.sh"

# shellcheck source=throwaway-db.sh
source "$root/scripts/throwaway-db.sh"

# The data folder and the scripts let tests stop, start and reconfigure the server.
export NZT_TEST_DB_HOST=127.0.0.1 NZT_TEST_DB_PASSWORD="$password" QT_QPA_PLATFORM=offscreen
export NZT_TEST_DB_DIR="$datadir" NZT_TEST_SCRIPTS="$root/scripts"
cd "${NZT_BUILD_DIR:-$root/build}"
ctest --output-on-failure "$@"
