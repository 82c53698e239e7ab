#!/usr/bin/env bash
# Builds the game in Release and measures it with no display:
#   - the first frame: a whole run of one frame, from start to exit (so an
#     upper bound of the time to the first frame), median of several runs;
#   - the main menu idling: the peak resident memory of a run that boots
#     and then sits on the menu for 25 s of game time (showcase scenes and
#     all).
# Fails when the first frame takes 200 ms or more or the menu needs 120 MB
# or more.  RUNS (default 7) sets how many first-frame runs are timed, JOBS
# the build's parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build/release"
if [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target zovrek_tamblo >/dev/null
game="$dir/zovrek_tamblo"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export ZOVREK_DATA_DIR="$data"
cd "$root"

runs="${RUNS:-7}"
times=()
cpus=()
"$game" --frames 1 >/dev/null 2>&1   # warm the file cache
for ((i = 0; i < runs; i++)); do
  t0=$(date +%s%N)
  cpu=$(/usr/bin/time -f '%U %S' "$game" --frames 1 2>&1 >/dev/null | tail -n 1)
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000000)))
  cpus+=($(awk '{ printf "%d", ($1 + $2) * 1000 }' <<<"$cpu"))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
first_ms=${sorted[$((runs / 2))]}
cpu_sorted=($(printf '%s\n' "${cpus[@]}" | sort -n))

# 120 frames of boot, then 1500 frames (25 s) on the menu.
kb=$(/usr/bin/time -f '%M' "$game" --frames 1620 2>&1 >/dev/null | tail -n 1)
mb=$((kb / 1024))

echo "first frame (whole one-frame run): median ${first_ms} ms over ${runs} runs (min ${sorted[0]}, max ${sorted[$((runs - 1))]}); limit 200 ms"
echo "  processor time of those runs (user + system): median ${cpu_sorted[$((runs / 2))]} ms; load average $(cut -d' ' -f1 /proc/loadavg)"
echo "menu idling: peak ${mb} MB resident; limit 120 MB"
status=0
((first_ms < 200)) || { echo "FIRST FRAME TOO SLOW"; status=1; }
((mb < 120)) || { echo "MENU USES TOO MUCH MEMORY"; status=1; }
exit $status
