#!/usr/bin/env bash
# Gives `nuanzutang`.`bosslist` its unique key on the login name `boss_tel`,
# when a database made before the key lacks it. The arguments are the mariadb
# client's connection options (for example --no-defaults --socket=... -uroot).
# Login names that the server counts as equal (letter case, trailing blanks)
# keep the key from being added: they are named on standard error and the key
# is left out, so the shop can still work while someone tidies them up.
set -euo pipefail

client=(mariadb "$@" --batch --skip-column-names --default-character-set=utf8mb4)

has_key=$("${client[@]}" -e "SELECT COUNT(*) FROM information_schema.STATISTICS
  WHERE TABLE_SCHEMA = 'nuanzutang' AND TABLE_NAME = 'bosslist' AND INDEX_NAME = 'bosslist_boss_tel'")
[ "$has_key" != 0 ] && exit 0

# Equal as the key would compare them: the column's own collation decides.
duplicate_rows() {
  "${client[@]}" -e "SELECT b.boss_id, b.boss_tel, b.boss_name
    FROM nuanzutang.bosslist b
    JOIN (SELECT boss_tel FROM nuanzutang.bosslist GROUP BY boss_tel HAVING COUNT(*) > 1) d
      ON b.boss_tel = d.boss_tel
    ORDER BY b.boss_tel, b.boss_id"
}

explain_duplicates() {
  {
    echo "WARNING: the operators table (nuanzutang.bosslist) holds login names that the database"
    echo "counts as one name (alike, or differing only in letter case or trailing blanks), so the"
    echo "unique key on the login name was NOT added. Until it is, any operator can add a second"
    echo "operator under an existing login name, such as a second \"Chief\" with a password of"
    echo "their own. The rows concerned (boss_id, login name, name):"
    printf '%s\n' "$1" | sed 's/^/    /'
    echo "Give each of them a login name of its own, or delete the rows no longer wanted"
    echo "(UPDATE / DELETE on nuanzutang.bosslist by boss_id); the key is added at the next start."
  } >&2
}

duplicates=$(duplicate_rows)
if [ -n "$duplicates" ]; then
  explain_duplicates "$duplicates"
  exit 0
fi

# A name added between the check and here still refuses the key; say so the same way.
if ! error=$("${client[@]}" -e "ALTER TABLE nuanzutang.bosslist
      ADD UNIQUE KEY IF NOT EXISTS bosslist_boss_tel (boss_tel)" 2>&1); then
  case "$error" in
    *"Duplicate entry"*) explain_duplicates "$(duplicate_rows)"; exit 0 ;;
    *) echo "$error" >&2; exit 1 ;;
  esac
fi
echo "login names of the operators table made unique"
