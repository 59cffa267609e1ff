#!/usr/bin/env bash
# The rooms of native/ name only the rooms below them. Reads every #include
# "..." line of native/ and fails on one that names a header of a higher
# room, naming the file, the header and both rooms.
#
#   tools/check_rooms.sh [ROOT]     ROOT holds native/ (default: the checkout)
#
# The order, lowest first. The game subsystems share one level: they may
# name one another. A new room is added to one of these lists.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
lower_rooms="os runtime platform gfx"
game_rooms="shell entity world ships terrain town audio save hires extras screens/*"
top_room="app"

cd "$root/native"

# The room of a path below native/ ("screens/port/x.h" is in screens/port),
# or nothing for a path outside every room.
room_of() {
  local path=$1 first=${1%%/*}
  if [ "$first" = screens ]; then
    local rest=${path#screens/}
    [ "$rest" != "$path" ] && [ "${rest%%/*}" != "$rest" ] && echo "screens/${rest%%/*}"
    return 0
  fi
  [ -d "$first" ] && [ "$first" != "$path" ] && echo "$first"
  return 0
}

# os 0, runtime 1, platform 2, gfx 3, the game subsystems 4, app 5; -1 for
# a folder that is in no list.
rank_of() {
  local room=$1 rank=0 known
  for known in $lower_rooms; do
    [ "$room" = "$known" ] && { echo $rank; return; }
    rank=$((rank + 1))
  done
  for known in $game_rooms; do
    # shellcheck disable=SC2053  # screens/* matches every screen's room
    [[ "$room" == $known ]] && { echo 4; return; }
  done
  [ "$room" = "$top_room" ] && { echo 5; return; }
  echo -1
}

status=0
rooms=()
for dir in */; do
  dir=${dir%/}
  if [ "$dir" = screens ]; then
    for screen in screens/*/; do [ -d "$screen" ] && rooms+=("${screen%/}"); done
  else
    rooms+=("$dir")
  fi
done
declare -A rank
for room in "${rooms[@]}"; do
  rank[$room]=$(rank_of "$room")
  if [ "${rank[$room]}" -lt 0 ]; then
    echo "native/$room: a folder that is no known room; add it to the room lists of tools/check_rooms.sh" >&2
    status=1
  fi
done

upward=0
while IFS= read -r match; do
  file=${match%%:*}
  rest=${match#*:}
  line=${rest%%:*}
  header=$(sed -E 's/^[^"]*"([^"]*)".*$/\1/' <<<"${rest#*:}")
  from=$(room_of "$file")
  to=$(room_of "$header")
  [ -z "$from" ] || [ -z "$to" ] && continue
  [ -n "${rank[$to]:-}" ] && [ -n "${rank[$from]:-}" ] || continue
  if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    echo "native/$file:$line: includes \"$header\": room $from may not name $to, a room above it" >&2
    upward=$((upward + 1))
    status=1
  fi
done < <(grep -rnE --include='*.cpp' --include='*.h' --include='*.def' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . |
  sed 's|^\./||' | sort -t: -k1,1 -k2,2n)

if [ $status -ne 0 ]; then
  echo "check_rooms: $upward upward include(s)" >&2
  exit 1
fi
echo "check_rooms: no room names a room above it"
