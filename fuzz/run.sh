#!/usr/bin/env bash
# Builds the fuzz targets with clang (address and undefined-behaviour
# sanitizers) and runs each briefly: 15 s apiece, ZT_FUZZ_SECONDS to change,
# ZT_FUZZ_TARGETS to run only some. Fails on any crash, sanitizer report,
# hang or leak.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${ZT_FUZZ_BUILD:-$root/build-fuzz}
seconds=${ZT_FUZZ_SECONDS:-15}
targets=${ZT_FUZZ_TARGETS:-save_load_fuzz save_turns_fuzz scene_load_fuzz}

CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for target in $targets; do
  # Each target grows its own copy of its seeds: saves, or (for the scene
  # loader) scene files with their own words.
  seeds=corpus dict=save.dict
  if [[ $target == scene_load_fuzz ]]; then seeds=scene_corpus dict=scene.dict; fi
  mkdir -p "$work/$target"
  cp "$here/$seeds"/* "$work/$target/"
  echo "== $target (${seconds} s)"
  ASAN_OPTIONS=detect_leaks=1 "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/$dict" -print_final_stats=1 "$work/$target"
done
