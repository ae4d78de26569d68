#!/usr/bin/env bash
# Stops the private MariaDB server of the data folder $1 by its own process id,
# and only when that process is the server of that folder.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
pid=$("$root/scripts/db-pid.sh" "$1") || exit 0
kill "$pid" 2>/dev/null || exit 0
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
kill -9 "$pid" 2>/dev/null
exit 0
