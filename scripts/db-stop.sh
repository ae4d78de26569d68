#!/usr/bin/env bash
# Stops the private MariaDB server of the data folder $1 by its own process id.
set -u
pidfile=$1/mysqld.pid
[ -f "$pidfile" ] || exit 0
pid=$(cat "$pidfile")
kill "$pid" 2>/dev/null || exit 0
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
kill -9 "$pid" 2>/dev/null
exit 0
