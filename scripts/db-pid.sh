#!/usr/bin/env bash
# Prints the process id of the MariaDB server that runs for the data folder $1
# and exits 0; exits 1 when none does. The pid file alone is not trusted: after
# a crash or a reboot it may name any process, so that process must be a
# database server started for this very folder.
set -u
datadir=$(cd "$1" 2>/dev/null && pwd) || exit 1
pidfile=$datadir/mysqld.pid
[ -f "$pidfile" ] || exit 1
pid=$(head -c 32 "$pidfile" | tr -dc 0-9)
[ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] || exit 1
mapfile -d '' args <"/proc/$pid/cmdline"
[ "${#args[@]}" -gt 0 ] || exit 1
case "${args[0]##*/}" in mariadbd|mysqld) ;; *) exit 1 ;; esac
for arg in "${args[@]}"; do
  [ "$arg" = "--datadir=$datadir" ] && { echo "$pid"; exit 0; }
done
exit 1
