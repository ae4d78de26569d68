#!/usr/bin/env bash
# Installs, builds, starts a throwaway database, runs every test, stops the database.
# Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The throwaway database wants 127.0.0.1:17002, the port of the shop's own local
# database. As root the run moves into a private network namespace first, so it
# never collides with a running shop database or another test run.
if [ -z "${NZT_TEST_NETNS:-}" ]; then
  "$root/scripts/install-deps.sh"
  if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    exec env NZT_TEST_NETNS=1 unshare -n bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$@"
  fi
  if (exec 3<>/dev/tcp/127.0.0.1/17002) 2>/dev/null; then
    echo "127.0.0.1:17002 is taken (a local shop database?). Run the tests as root, which gives"
    echo "them a private network of their own, or stop that database first."
    exit 1
  fi
fi
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

datadir=$(mktemp -d /tmp/nzt-testdb.XXXXXX)
password="t$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
cleanup() { "$root/scripts/db-stop.sh" "$datadir"; rm -rf "$datadir"; }
trap cleanup EXIT
NZT_DB_PASSWORD=$password "$root/scripts/db-start.sh" "$datadir"

export NZT_TEST_DB_HOST=127.0.0.1 NZT_TEST_DB_PASSWORD="$password" QT_QPA_PLATFORM=offscreen
cd "${NZT_BUILD_DIR:-$root/build}"
ctest --output-on-failure "$@"
