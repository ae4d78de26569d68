#!/usr/bin/env bash
# Checks the run command and the local database scripts on a copy of the
# scripts, with stand-ins for install, build, the first-operator command and
# the window, against a real local MariaDB in a network of its own:
#  - db.cnf is made once (mode 600) and an existing one is never rewritten;
#  - two run commands share the local database, which stops when the last ends;
#  - no secret is passed as an argument, the server and the window do not keep
#    one in their environment, only the first-operator command gets Chief's;
#  - a stale pid file makes the start script start and the stop script kill nothing;
#  - the local database has no anonymous account and no test database;
#  - the build is asked for the shop's two programs alone.
set -euo pipefail
repo=$1

if [ -z "${NZT_RUN_TEST_NETNS:-}" ]; then
  if [ "$(id -u)" -ne 0 ] || ! unshare -n true 2>/dev/null; then
    echo "skipped: needs root and unshare -n for a network of its own"
    exit 77
  fi
  exec env NZT_RUN_TEST_NETNS=1 unshare -n bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$@"
fi

work=$(mktemp -d /tmp/nzt-run-test.XXXXXX)
copy=$work/nzt
datadir=$work/data/nzt/db
cnf=$work/config/nzt/db.cnf
sleeper=""
failures=0
cleanup() {
  [ -n "$sleeper" ] && kill "$sleeper" 2>/dev/null
  touch "$work"/close.A "$work"/close.B "$work"/close.C
  wait 2>/dev/null
  "$copy/scripts/db-stop.sh" "$datadir" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# Waits up to 30 s for a command to succeed.
wait_for() {
  for _ in $(seq 1 300); do "$@" && return 0; sleep 0.1; done
  return 1
}

mkdir -p "$copy/scripts" "$copy/db" "$copy/build" "$work/home"
cp "$repo"/scripts/*.sh "$copy/scripts/"
cp "$repo/db/schema.sql" "$copy/db/"
printf '#!/bin/sh\nexit 0\n' >"$copy/scripts/install-deps.sh"
# The build records which targets it is asked for.
printf '#!/bin/sh\necho "$*" >>"%s"\n' "$work/build.args" >"$copy/scripts/build.sh"
# The start script records its arguments, then does its work.
mv "$copy/scripts/db-start.sh" "$copy/scripts/db-start.real.sh"
cat >"$copy/scripts/db-start.sh" <<EOF
#!/usr/bin/env bash
printf '%s\n' "\$*" >>"$work/db-start.args"
exec bash "$copy/scripts/db-start.real.sh" "\$@"
EOF
cat >"$copy/build/nzt-first-operator" <<EOF
#!/usr/bin/env bash
env >"$work/first-operator.env"
EOF
# The window stays open until the test closes it.
cat >"$copy/build/nzt" <<EOF
#!/usr/bin/env bash
env >"$work/nzt.\$NZT_FAKE_NAME.env"
touch "$work/open.\$NZT_FAKE_NAME"
while [ ! -e "$work/close.\$NZT_FAKE_NAME" ]; do sleep 0.05; done
EOF
chmod +x "$copy"/scripts/*.sh "$copy"/build/*

run_command() {  # run_command NAME: the run command with the window NAME, in the background
  env -u NZT_BUILD_DIR HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    DISPLAY=:99 NZT_CHIEF_PASSWORD=chief-secret NZT_FAKE_NAME="$1" \
    bash "$copy/scripts/run.sh" >"$work/run.$1.log" 2>&1 &
}
admin_sql() { mariadb --no-defaults --socket="$datadir/mysqld.sock" -uroot -N -e "$1"; }
server_running() { "$copy/scripts/db-pid.sh" "$datadir" >/dev/null; }
server_stopped() { ! server_running; }

# --- first run: db.cnf made, local database started, secrets kept out of sight
run_command A
pid_a=$!
check "the first window opens" wait_for test -e "$work/open.A" || { cat "$work/run.A.log"; exit 1; }
check "db.cnf is made with mode 600" test "$(stat -c %a "$cnf")" = 600
password=$(sed -n 's/^password=//p' "$cnf")
check "db.cnf holds a password" test -n "$password"
check "the start script gets no password as an argument" \
  bash -c 'test -s "$1" && ! grep -qF -- "$0" "$1"' "$password" "$work/db-start.args"
server_pid=$("$copy/scripts/db-pid.sh" "$datadir")
check "the database server keeps no password in its environment" \
  bash -c '! tr "\0" "\n" <"/proc/$0/environ" | grep -qF -- "$1"' "$server_pid" "$password"
check "the window does not get Chief's password" bash -c '! grep -q NZT_CHIEF_PASSWORD "$0"' "$work/nzt.A.env"
check "the first-operator command gets Chief's password" grep -qx NZT_CHIEF_PASSWORD=chief-secret "$work/first-operator.env"
check "only the window and the first-operator command are built, not the tests or the benchmark" \
  test "$(cat "$work/build.args")" = "nzt nzt-first-operator"
check "no anonymous account" test "$(admin_sql "SELECT COUNT(*) FROM mysql.global_priv WHERE User = ''")" = 0
check "no test database" test -z "$(admin_sql "SHOW DATABASES LIKE 'test'")"

# --- a second run command shares the database; it stops when the last one ends
run_command B
pid_b=$!
check "the second window opens" wait_for test -e "$work/open.B"
touch "$work/close.A"
wait "$pid_a" || true
check "the database keeps running while the second window is open" server_running
check "the second window's connection still works" \
  mariadb --no-defaults -h127.0.0.1 -P17002 -unuanzutang -p"$password" nuanzutang -e "DO 1"
touch "$work/close.B"
wait "$pid_b" || true
check "the last run command to end stops the database" wait_for server_stopped

# --- a stale pid file names another process
sleep 300 &
sleeper=$!
echo "$sleeper" >"$datadir/mysqld.pid"
"$copy/scripts/db-stop.sh" "$datadir"
check "the stop script leaves an unrelated process alone" kill -0 "$sleeper"
NZT_DB_PASSWORD=$password "$copy/scripts/db-start.real.sh" "$datadir" >"$work/start.log" 2>&1 || cat "$work/start.log"
check "the start script starts the server despite the stale pid file" server_running
check "the unrelated process still runs" kill -0 "$sleeper"

# --- an older data folder with the anonymous account and the test database
admin_sql "CREATE USER ''@'localhost'; CREATE DATABASE test; INSERT INTO mysql.db (Host, Db, User) VALUES ('%', 'test\\_%', '');"
"$copy/scripts/db-stop.sh" "$datadir"
NZT_DB_PASSWORD=$password "$copy/scripts/db-start.real.sh" "$datadir" >"$work/start.log" 2>&1 || cat "$work/start.log"
check "a restart removes the anonymous account" test "$(admin_sql "SELECT COUNT(*) FROM mysql.global_priv WHERE User = ''")" = 0
check "a restart removes the test database and its grants" \
  test "$(admin_sql "SELECT COUNT(*) FROM mysql.db WHERE Db IN ('test', 'test\\_%')")$(admin_sql "SHOW DATABASES LIKE 'test'")" = 0
"$copy/scripts/db-stop.sh" "$datadir"

# --- a db.cnf edited to name another server, its first line kept, is left as it is
sed -i 's/^host=.*/host=192.0.2.1/; s/^password=.*/password=the-users-own/' "$cnf"
cp -p "$cnf" "$work/db.cnf.edited"
starts=$(wc -l <"$work/db-start.args")
touch "$work/close.C"
run_command C
wait $! || true
check "an edited db.cnf is not rewritten" cmp -s "$cnf" "$work/db.cnf.edited"
check "no local database is started for another server" test "$(wc -l <"$work/db-start.args")" = "$starts"
check "the window opens with the edited settings" test -e "$work/open.C"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; for f in "$work"/run.*.log; do echo "== $f"; cat "$f"; done; exit 1; }
echo "all checks passed"
