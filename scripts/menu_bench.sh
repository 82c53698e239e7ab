#!/usr/bin/env bash
# Builds the game in Release and measures it with no display:
#   - the first frame: a whole run of one frame, from start to exit (so an
#     upper bound of the time to the first frame), median of several runs;
#   - the main menu idling: the peak resident memory of a run that boots
#     and then sits on the menu for 25 s of game time (showcase scenes and
#     all).
# Fails when the first frame takes 200 ms or more or the menu needs 120 MB
# or more.  RUNS (default 7) sets how many first-frame runs are timed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" "$root/build/release" Release >/dev/null
game="$root/build/release/zovrek_tamblo"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export ZOVREK_DATA_DIR="$data"
cd "$root"

runs="${RUNS:-7}"
times=()
"$game" --frames 1 >/dev/null 2>&1   # warm the file cache
for ((i = 0; i < runs; i++)); do
  t0=$(date +%s%N)
  "$game" --frames 1 >/dev/null 2>&1
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
first_ms=${sorted[$((runs / 2))]}

# 120 frames of boot, then 1500 frames (25 s) on the menu.
kb=$(/usr/bin/time -f '%M' "$game" --frames 1620 2>&1 >/dev/null | tail -n 1)
mb=$((kb / 1024))

echo "first frame (whole one-frame run): median ${first_ms} ms over ${runs} runs (min ${sorted[0]}, max ${sorted[$((runs - 1))]}); limit 200 ms"
echo "menu idling: peak ${mb} MB resident; limit 120 MB"
status=0
((first_ms < 200)) || { echo "FIRST FRAME TOO SLOW"; status=1; }
((mb < 120)) || { echo "MENU USES TOO MUCH MEMORY"; status=1; }
exit $status
