#!/usr/bin/env bash
# The folders of src/ depend on each other one way only: common on nothing of
# ours; settings on common; db on common and settings; ui on common; the
# subsystems on those and on lower subsystems (operators < members < recharges
# < consumption); app on everything. Lists every include that breaks this and
# exits non-zero. Since the allowed folders form a ladder, no two folders can
# include each other.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

base="common settings db ui"
declare -A allowed=(
  [common]=""
  [settings]="common"
  [db]="common settings"
  [ui]="common"
  [operators]="$base"
  [members]="$base operators"
  [recharges]="$base operators members"
  [consumption]="$base operators members recharges"
  [app]="$base operators members recharges consumption"
)

status=0
# Every line: <file> <its folder> <the folder it includes>.
while read -r file folder included; do
  [ "$folder" = "$included" ] && continue
  case " ${allowed[$folder]-} " in
    *" $included "*) ;;
    *) echo "$file: $folder may not include $included/"; status=1 ;;
  esac
done < <(cd "$root" && grep -rEo '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' src \
           | sed -E 's|^(src/([^/]+)/[^:]*):.*"([A-Za-z0-9_]+)/$|\1 \2 \3|')
[ "$status" -eq 0 ] && echo "src/ folders include one way only"
exit "$status"
