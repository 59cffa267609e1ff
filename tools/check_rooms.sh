#!/usr/bin/env bash
# The rooms of native/ in their one order, and the checks that hold every
# room to it: a room names (includes and links) only itself and the rooms
# below it.
#
#   tools/check_rooms.sh [--build DIR] [ROOT]
#   tools/check_rooms.sh --libraries      (the room libraries' targets)
#
# Without --build it checks the sources: every folder is a known room, the
# list in native/README.md is this order, every #include "..." names a room
# at or below the includer's, and each room's CMake DEPENDS lists exactly the
# rooms its files include. With --build DIR (a configured build tree whose
# room libraries are built) it also reads the defined and undefined symbols
# of every room library with nm: a symbol taken from a room above, or a
# function defined in two objects of the room libraries, fails. Each failure
# names the file or object, the symbol and both rooms.
set -euo pipefail

# The order, lowest first; each line a room. This list is the one place the
# order is written; native/README.md shows it.
rooms_in_order="
os
runtime
platform
gfx
audio
hires
extras
shell
entity
world
terrain
ships
town
save
frontend
screens/sea
screens/port
screens/battle
screens/aftermath
app
"

build=
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --libraries)
      for room in $rooms_in_order; do echo "sm_${room//\//_}"; done
      echo sm_image_storage
      exit 0 ;;
    *) break ;;
  esac
done
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
if [ -n "$build" ]; then build=$(cd "$build" && pwd); fi
cd "$root/native"

declare -A rank
n=0
for room in $rooms_in_order; do
  rank[$room]=$n
  n=$((n + 1))
done
status=0
fail() {
  echo "$*" >&2
  status=1
}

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

# --- Every folder is a room of the order, and the README shows the order.
shopt -s nullglob
for dir in */ screens/*/; do
  dir=${dir%/}
  [ "$dir" = screens ] && continue
  [ -n "${rank[$dir]:-}" ] || fail "native/$dir: a folder that is no room of the order; add it to tools/check_rooms.sh and native/README.md"
done
readme_order=$(sed -nE 's/^[0-9]+\. `([a-z/]+)`.*/\1/p' README.md | tr '\n' ' ')
expected_order=$(echo $rooms_in_order | tr '\n' ' ')
if [ "${readme_order% }" != "${expected_order% }" ]; then
  fail "native/README.md: its list of rooms is not the order of tools/check_rooms.sh"
  fail "  README: ${readme_order% }"
  fail "  order:  ${expected_order% }"
fi

# --- Includes: upward ones fail; the set a room includes is its DEPENDS.
# Rows "U file line header from to" for upward includes, "I from to" for
# every include of another room.
include_rows=$({ grep -rnE --include='*.cpp' --include='*.h' --include='*.def' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . || true; } |
  sed 's|^\./||' | sort -t: -k1,1 -k2,2n | awk -v order="$rooms_in_order" '
  function room_of(path,   parts, n) {
    n = split(path, parts, "/")
    if (parts[1] == "screens") return n > 2 ? "screens/" parts[2] : ""
    return n > 1 && (parts[1] in rank) ? parts[1] : ""
  }
  BEGIN { n = split(order, list, /[[:space:]]+/); r = 0; for (i = 1; i <= n; i++) if (list[i] != "") rank[list[i]] = r++ }
  {
    split($0, f, ":"); file = f[1]; line = f[2]
    header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
    from = room_of(file); to = room_of(header)
    if (from == "" || to == "" || from == to) next
    print "I", from, to
    if (rank[to] > rank[from]) print "U", file, line, header, from, to
  }')
upward=0
declare -A includes
while read -r kind a b c d e; do
  case "$kind" in
    I) includes[$a]+=" $b" ;;
    U)
      fail "native/$a:$b: includes \"$c\": room $d may not name $e, a room above it"
      upward=$((upward + 1))
      ;;
  esac
done <<<"$include_rows"

# The DEPENDS of a room's sm_room() line (app links every room: no line).
for room in $rooms_in_order; do
  list=$room/CMakeLists.txt
  [ -f "$list" ] && grep -q 'sm_room(' "$list" || continue
  declared=$(tr '\n' ' ' <"$list" | awk '{
      if (!match($0, /sm_room\([^)]*\)/)) exit
      call = substr($0, RSTART, RLENGTH); n = split(call, w, /[[:space:]()]+/); on = 0
      for (i = 1; i <= n; i++) {
        if (w[i] == "DEPENDS") { on = 1; continue }
        if (w[i] == "LIBS" || w[i] == "DIRS" || w[i] == "GAME") { on = 0; continue }
        if (on && w[i] != "") print w[i]
      } }' | sort -u | tr '\n' ' ')
  used=$(tr ' ' '\n' <<<"${includes[$room]:-}" | awk 'NF' | sort -u | tr '\n' ' ')
  if [ "$declared" != "$used" ]; then
    fail "native/$list: DEPENDS is \"${declared% }\" but the room includes \"${used% }\""
  fi
done

# --- Symbols: with a build, the libraries' symbols against the order.
symbol_rows=0
if [ -n "$build" ]; then
  archives=()
  declare -A archive_room
  for room in $rooms_in_order; do
    lib="$build/native/$room/libsm_${room//\//_}.a"
    [ -f "$lib" ] || continue
    archives+=("$lib")
    archive_room[$lib]=$room
  done
  if [ ${#archives[@]} -eq 0 ]; then
    echo "check_rooms: no room library under $build/native; build the room libraries first" >&2
    exit 1
  fi
  storage="$build/native/libsm_image_storage.a"
  # Globals the generated storage defines belong to the room whose manifest
  # declares them.
  owners=$(for def in */image.def screens/*/image.def; do
    awk -v room="${def%/image.def}" '
      match($0, /^[[:space:]]*(IMAGE_VAR|IMAGE_ARRAY|IMAGE_ZERO|IMAGE_ZERO_ARRAY)\(/) {
        n = split($0, parts, ","); name = parts[3]; gsub(/[ )]/, "", name); print name, room; next }
      match($0, /^[[:space:]]*NATIVE_VAR\(([A-Za-z0-9_]+)\)/) {
        name = $0; sub(/.*NATIVE_VAR\(/, "", name); sub(/\).*/, "", name); print name, room }' "$def"
  done)
  rows=$( {
    echo "$owners" | sed 's/^/O /'
    [ -f "$storage" ] && nm -g --defined-only "$storage" | awk 'NF == 3 { print "S", $3 }'
    for lib in "${archives[@]}"; do
      nm -A -g --defined-only "$lib" | awk -v room="${archive_room[$lib]}" 'NF == 3 { split($1, loc, ":"); print "D", room, loc[2], $2, $3 }'
      nm -A -u "$lib" | awk -v room="${archive_room[$lib]}" '{ split($1, loc, ":"); print "U", room, loc[2], $NF }'
    done
  } | awk -v order="$rooms_in_order" '
    BEGIN { n = split(order, list, /[[:space:]]+/); r = 0; for (i = 1; i <= n; i++) if (list[i] != "") rank[list[i]] = r++ }
    $1 == "O" { owner[$2] = $3; next }
    $1 == "S" { if ($2 in owner) { room[$2] = owner[$2]; object[$2] = "the image storage" } next }
    $1 == "D" {
      # Weak and vague symbols (inline functions, templates) may repeat.
      if ($4 ~ /^[VvWwu]$/) next
      if (($5 in room) && $4 ~ /^[Tt]$/ && dtype[$5] ~ /^[Tt]$/)
        print "DUP", $5, room[$5], object[$5], $2, $3
      room[$5] = $2; object[$5] = $3; dtype[$5] = $4; next }
    $1 == "U" { use_room[++uses] = $2; use_object[uses] = $3; use_symbol[uses] = $4; next }
    END {
      for (i = 1; i <= uses; i++) {
        s = use_symbol[i]
        if (!(s in room)) continue
        from = use_room[i]; to = room[s]
        if (rank[to] > rank[from]) print "UP", s, from, use_object[i], to, object[s]
      }
    }')
  while read -r kind symbol a b c d; do
    [ -n "$kind" ] || continue
    name=$(c++filt "$symbol")
    symbol_rows=$((symbol_rows + 1))
    if [ "$kind" = UP ]; then
      fail "native/$a: $b uses $name of room $c ($d): room $a may not name $c, a room above it"
    else
      fail "native/$c: $name is defined twice: in $b of room $a and in $d of room $c"
    fi
  done <<<"$rows"
fi

if [ $status -ne 0 ]; then
  echo "check_rooms: $upward upward include(s), $symbol_rows upward or repeated symbol(s)" >&2
  exit 1
fi
if [ -n "$build" ]; then
  echo "check_rooms: no room names a room above it, by include or by symbol; no function is defined twice"
else
  echo "check_rooms: no room includes a room above it; every DEPENDS lists the rooms included"
fi
