#!/usr/bin/env bash
# Builds the save loader's fuzz target with clang and runs it for 30 s
# (ZT_FUZZ_SECONDS to change). Fails on any crash, hang or leak.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${ZT_FUZZ_BUILD:-$root/build-fuzz}
seconds=${ZT_FUZZ_SECONDS:-30}

CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
cp "$here"/corpus/* "$work/corpus/"
cd "$work"
ASAN_OPTIONS=detect_leaks=1 "$build/save_load_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict="$here/save.dict" -print_final_stats=1 "$work/corpus"
