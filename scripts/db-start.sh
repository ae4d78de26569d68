#!/usr/bin/env bash
# Starts a private MariaDB server for the data folder $1 on 127.0.0.1:17002,
# with its socket in that folder, and makes sure the database, the user
# nuanzutang and the schema exist. The user's password comes in NZT_DB_PASSWORD,
# never as an argument, which every local user could read in the process list.
# A server it started is stopped again when any later step fails, so nothing is
# left holding the port.
set -euo pipefail
if [ $# -ne 1 ] || [ -z "${NZT_DB_PASSWORD:-}" ]; then
  echo "usage: NZT_DB_PASSWORD=... $0 DATADIR (the password in the environment, not as an argument)" >&2
  exit 2
fi
password=$NZT_DB_PASSWORD
# The server started below keeps no copy of it in its environment.
unset NZT_DB_PASSWORD
datadir=$(mkdir -p "$1" && cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
sock=$datadir/mysqld.sock
pidfile=$datadir/mysqld.pid
# The server lives in /usr/sbin, which is not on an ordinary user's PATH.
mariadbd_bin=$(command -v mariadbd || echo /usr/sbin/mariadbd)
# mariadb-install-db gives socket login to the user who ran it (root: root).
admin=$(id -un)
runas=()
[ "$(id -u)" -eq 0 ] && runas=(--user=root)

# The password goes in through a quoted literal; refuse anything that would need escaping.
case "$password" in *"'"*|*"\\"*) echo "the database password may not hold ' or \\"; exit 1;; esac

sql_mode=ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION

started_pid=""
finished=no
stop_on_failure() {
  if [ "$finished" = no ] && [ -n "$started_pid" ]; then
    kill "$started_pid" 2>/dev/null || true
    wait "$started_pid" 2>/dev/null || true
  fi
}
trap stop_on_failure EXIT

if "$root/scripts/db-pid.sh" "$datadir" >/dev/null; then
  echo "database already running for $datadir"
else
  if [ ! -d "$datadir/mysql" ]; then
    # No test database and no anonymous account.
    mariadb-install-db --no-defaults "${runas[@]}" --datadir="$datadir" --skip-test-db \
      --auth-root-authentication-method=socket >"$datadir/install.log" 2>&1 \
      || { cat "$datadir/install.log"; exit 1; }
  fi
  # MySQL 8's default mode, the one a shop's own server most likely runs in:
  # a statement that only MariaDB's lenient default lets through fails here too.
  "$mariadbd_bin" --no-defaults "${runas[@]}" --datadir="$datadir" --socket="$sock" \
    --pid-file="$pidfile" --port=17002 --bind-address=127.0.0.1 \
    --character-set-server=gbk --collation-server=gbk_chinese_ci \
    --sql-mode="$sql_mode" \
    --skip-name-resolve --log-error="$datadir/error.log" &
  started_pid=$!
  for _ in $(seq 1 300); do
    mariadb-admin --no-defaults --socket="$sock" -u"$admin" ping >/dev/null 2>&1 && break
    kill -0 "$started_pid" 2>/dev/null || break
    sleep 0.1
  done
  mariadb-admin --no-defaults --socket="$sock" -u"$admin" ping >/dev/null 2>&1 \
    || { echo "database did not start:"; tail -20 "$datadir/error.log"; exit 1; }
fi

# Data folders made before --skip-test-db lose the open test database and the
# anonymous accounts, which any local user could log in with.
mariadb --no-defaults --socket="$sock" -u"$admin" <<'SQL'
DROP DATABASE IF EXISTS test;
DELETE FROM mysql.db WHERE Db = 'test' OR Db = 'test\_%';
DELETE FROM mysql.global_priv WHERE User = '';
FLUSH PRIVILEGES;
SQL

mariadb --no-defaults --socket="$sock" -u"$admin" <<SQL
SOURCE $root/db/schema.sql;
CREATE USER IF NOT EXISTS 'nuanzutang'@'127.0.0.1' IDENTIFIED BY '$password';
CREATE USER IF NOT EXISTS 'nuanzutang'@'localhost' IDENTIFIED BY '$password';
ALTER USER 'nuanzutang'@'127.0.0.1' IDENTIFIED BY '$password';
ALTER USER 'nuanzutang'@'localhost' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON nuanzutang.* TO 'nuanzutang'@'127.0.0.1';
GRANT ALL PRIVILEGES ON nuanzutang.* TO 'nuanzutang'@'localhost';
FLUSH PRIVILEGES;
SQL
"$root/scripts/login-name-key.sh" --no-defaults --socket="$sock" -u"$admin"
finished=yes
