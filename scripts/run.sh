#!/usr/bin/env bash
# The run command: installs, builds, makes sure there is a database (a local
# one kept under ~/.local/share/nzt/ unless db.cnf already names a server),
# creates the first operator "Chief" when there is none, and opens the window.
# Chief's password comes from NZT_CHIEF_PASSWORD or is asked at the terminal.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NZT_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

# The XDG rule, as the program follows it: a relative or empty value is ignored.
case "${XDG_CONFIG_HOME:-}" in
  /*) config_dir=$XDG_CONFIG_HOME/nzt ;;
  *) config_dir=$HOME/.config/nzt ;;
esac
cnf=$config_dir/db.cnf
datadir=${XDG_DATA_HOME:-$HOME/.local/share}/nzt/db
marker="# written by scripts/run.sh for the local database in"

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

started_here=no
stop_local_db() { [ "$started_here" = yes ] && "$root/scripts/db-stop.sh" "$datadir"; return 0; }
trap stop_local_db EXIT

if [ -n "$(cnf_value host)" ] && ! grep -qF "$marker" "$cnf"; then
  echo "using the database server named in $cnf"
else
  password=$(cnf_value password)
  if [ -z "$password" ]; then
    # Generated once; db.cnf keeps it for the next runs.
    password="n$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  fi
  running=no
  [ -f "$datadir/mysqld.pid" ] && kill -0 "$(cat "$datadir/mysqld.pid")" 2>/dev/null && running=yes
  if [ "$running" = no ] && mariadb-admin --no-defaults --connect-timeout=2 -h127.0.0.1 -P17002 ping >/dev/null 2>&1; then
    echo "another database server already listens on 127.0.0.1:17002." >&2
    echo "Stop it, or name it in $cnf ([nuanzutang] host=... password=...)." >&2
    exit 1
  fi
  echo "starting the local database in $datadir"
  "$root/scripts/db-start.sh" "$datadir" "$password"
  [ "$running" = no ] && started_here=yes
  mkdir -p "$config_dir"
  (
    umask 077
    printf '%s %s\n[nuanzutang]\nhost=127.0.0.1\npassword=%s\n' "$marker" "$datadir" "$password" >"$cnf.new"
  )
  chmod 600 "$cnf.new"
  mv -f "$cnf.new" "$cnf"
fi

"$build/nzt-first-operator"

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
