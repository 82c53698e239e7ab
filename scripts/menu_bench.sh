#!/usr/bin/env bash
# Builds the game in Release and measures it with no display:
#   - the first frame: a whole run of one frame, from start to exit (so an
#     upper bound of the time to the first frame), median of several runs;
#   - the main menu idling: the peak resident memory of a run that boots
#     and then sits on the menu for 25 s of game time (showcase scenes and
#     all).
#   - the boot screen on a display: the peak resident memory of the boot
#     (120 frames) under Xvfb with SDL's OpenGL renderer (Mesa's llvmpipe),
#     when Xvfb is installed.
# Fails when the first frame takes 200 ms or more, the menu needs 120 MB or
# more, or the boot under Xvfb 120 MB or more.  RUNS (default 7) sets how
# many first-frame runs are timed, JOBS the build's parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build/release"
if [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# The art too: the half-size copies the game reads on a 1x screen.
cmake --build "$dir" -j"${JOBS:-$(nproc)}" --target zovrek_tamblo art >/dev/null
game="$dir/zovrek_tamblo"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export ZOVREK_DATA_DIR="$data"
cd "$root"

runs="${RUNS:-7}"
times=()
cpus=()
# Each timed run on one processor (PIN, default the last one), so a busy
# machine moving the game between processors does not blur the figure.
pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "${PIN:-$(($(nproc) - 1))}"); fi
"$game" --frames 1 >/dev/null 2>&1   # warm the file cache
for ((i = 0; i < runs; i++)); do
  t0=$(date +%s%N)
  cpu=$(/usr/bin/time -f '%U %S' "${pin[@]}" "$game" --frames 1 2>&1 >/dev/null | tail -n 1)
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

# The boot under Xvfb, on its own display; the run is checked to have drawn
# through OpenGL (Mesa's driver mapped in while it ran).
boot_gl_mb=""
if command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null; then
  gl_probe=$(
    SDL_VIDEODRIVER= SDL_RENDER_DRIVER=opengl xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
      unset SDL_VIDEODRIVER
      /usr/bin/time -f "peak %M" -o "$1/boot_gl_time" "$2" --frames 120 >/dev/null 2>&1 &
      gl=no
      while kill -0 $! 2>/dev/null; do
        for p in $(pgrep -P $! 2>/dev/null) $!; do
          grep -q -e "_dri\.so" -e "libGLX_mesa" "/proc/$p/maps" 2>/dev/null && gl=yes
        done
        sleep 0.2
      done
      wait $!
      echo "$gl $(cut -d" " -f2 "$1/boot_gl_time")"' _ "$data" "$game"
  )
  read -r boot_gl boot_gl_kb <<<"$gl_probe"
  boot_gl_mb=$((boot_gl_kb / 1024))
fi

echo "first frame (whole one-frame run): median ${first_ms} ms over ${runs} runs (min ${sorted[0]}, max ${sorted[$((runs - 1))]}); limit 200 ms"
echo "  processor time of those runs (user + system): median ${cpu_sorted[$((runs / 2))]} ms; load average $(cut -d' ' -f1 /proc/loadavg)"
echo "menu idling: peak ${mb} MB resident; limit 120 MB"
if [[ -n "$boot_gl_mb" ]]; then
  echo "boot under Xvfb (OpenGL: ${boot_gl}): peak ${boot_gl_mb} MB resident; limit 120 MB"
else
  echo "boot under Xvfb: not measured (xvfb-run or Xvfb missing)"
fi
status=0
((first_ms < 200)) || { echo "FIRST FRAME TOO SLOW"; status=1; }
((mb < 120)) || { echo "MENU USES TOO MUCH MEMORY"; status=1; }
if [[ -n "$boot_gl_mb" ]]; then
  [[ "$boot_gl" == yes ]] || { echo "THE XVFB RUN DID NOT DRAW THROUGH OPENGL"; status=1; }
  ((boot_gl_mb < 120)) || { echo "BOOT UNDER XVFB USES TOO MUCH MEMORY"; status=1; }
fi
exit $status
