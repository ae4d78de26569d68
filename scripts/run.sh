#!/usr/bin/env bash
# The run command: installs, builds, makes sure there is a database (a local
# one kept under ~/.local/share/nzt/ when this command made db.cnf for it),
# creates the first operator "Chief" when there is none, and opens the window.
# Chief's password comes from NZT_CHIEF_PASSWORD or is asked at the terminal.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NZT_BUILD_DIR:-$root/build}

# Chief's password goes to the first-operator command alone: no other command
# and not the window keep it in their environment.
chief_password=${NZT_CHIEF_PASSWORD-}
unset NZT_CHIEF_PASSWORD

"$root/scripts/install-deps.sh"
# Only what the shop runs: the window and the first-operator command.
"$root/scripts/build.sh" nzt nzt-first-operator

# The XDG rule, as the program follows it: a relative or empty value is ignored.
case "${XDG_CONFIG_HOME:-}" in
  /*) config_dir=$XDG_CONFIG_HOME/nzt ;;
  *) config_dir=$HOME/.config/nzt ;;
esac
cnf=$config_dir/db.cnf
datadir=${XDG_DATA_HOME:-$HOME/.local/share}/nzt/db
first_line="# written by scripts/run.sh for the local database in $datadir"

# The value of key $1 in the group [nuanzutang] of db.cnf.
cnf_value() {
  [ -f "$cnf" ] || return 0
  awk -v key="$1" '
    /^[ \t]*\[/ { in_group = ($0 ~ /^[ \t]*\[nuanzutang\][ \t]*$/); next }
    in_group {
      line = $0; sub(/^[ \t]*/, "", line)
      n = index(line, "=")
      if (n == 0) next
      k = substr(line, 1, n - 1); sub(/[ \t]*$/, "", k)
      if (k == key) { v = substr(line, n + 1); sub(/^[ \t]*/, "", v); sub(/[ \t]*$/, "", v); value = v }
    }
    END { print value }' "$cnf"
}

# db.cnf is made here once, for the local database, and never rewritten: once
# it exists it is the user's. noclobber keeps a second run command that gets
# there at the same moment from replacing the first one's file.
if [ ! -e "$cnf" ]; then
  mkdir -p "$config_dir"
  password="n$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  ( umask 077; set -C; printf '%s\n[nuanzutang]\nhost=127.0.0.1\npassword=%s\n' "$first_line" "$password" >"$cnf" ) 2>/dev/null || true
fi

stop_local_db() {
  # The last run command to end stops the database; while others still hold
  # their shared lock on the data folder, it keeps running for them.
  flock -xn 9 && "$root/scripts/db-stop.sh" "$datadir"
  return 0
}

if [ -f "$cnf" ] && [ "$(head -n 1 "$cnf")" = "$first_line" ] && [ "$(cnf_value host)" = 127.0.0.1 ]; then
  password=$(cnf_value password)
  if [ -z "$password" ]; then
    echo "$cnf names the local database but holds no password." >&2
    exit 1
  fi
  mkdir -p "$(dirname "$datadir")"
  # Every run command that uses the local database holds a shared lock on its
  # data folder while it runs; waiting here lets one that is ending stop it first.
  exec 9>>"$datadir.lock"
  flock -s 9
  trap stop_local_db EXIT
  if ! "$root/scripts/db-pid.sh" "$datadir" >/dev/null &&
     mariadb-admin --no-defaults --connect-timeout=2 -h127.0.0.1 -P17002 ping >/dev/null 2>&1; then
    echo "another database server already listens on 127.0.0.1:17002." >&2
    echo "Stop it, or name it in $cnf ([nuanzutang] host=... password=...)." >&2
    exit 1
  fi
  echo "starting the local database in $datadir"
  # The server must not inherit the lock, or the folder would never be free.
  NZT_DB_PASSWORD=$password "$root/scripts/db-start.sh" "$datadir" 9>&-
else
  echo "using the database settings in $cnf"
fi

if [ -n "$chief_password" ]; then
  NZT_CHIEF_PASSWORD=$chief_password "$build/nzt-first-operator"
else
  "$build/nzt-first-operator"
fi
unset chief_password

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the window cannot open." >&2
  echo "The set-up is done; run this command again from a desktop session (or under xvfb-run)." >&2
  exit 1
fi

set +e
"$build/nzt"
code=$?
set -e
exit $code
