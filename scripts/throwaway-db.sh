# Sourced by the scripts that run against a database of their own (test.sh,
# bench.sh, screenshots.sh, window-screenshot.sh), after private-network.sh:
# starts a throwaway server in a fresh data folder with a random password, left
# in `datadir` and `password`, and stops it and removes the folder when the
# calling script exits.
datadir=$(mktemp -d /tmp/nzt-db.XXXXXX)
password="t$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
cleanup() { "$root/scripts/db-stop.sh" "$datadir"; rm -rf "$datadir"; }
trap cleanup EXIT
NZT_DB_PASSWORD=$password "$root/scripts/db-start.sh" "$datadir" >/dev/null
