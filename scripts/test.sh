#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
# The web build (its libraries, the game's wasm) runs beside the native build
# and its tests; the page's data needs the assets the native build makes.
mkdir -p "$root/build"
web_log="$root/build/web-build.log"
"$root/scripts/web.sh" game >"$web_log" 2>&1 &
web_pid=$!
trap 'kill "$web_pid" 2>/dev/null || true' EXIT
"$root/scripts/build.sh" "$root/build/test" RelWithDebInfo
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$root/build/test" --output-on-failure
if ! wait "$web_pid"; then
  tail -n 60 "$web_log"
  echo "The web build failed (whole log: $web_log)" >&2
  exit 1
fi
trap - EXIT
"$root/scripts/web.sh" data
# The page in headless Chromium.
ZT_WEB_PAGE="$root/build/web/page" node --test "$root/tests/web/"
# Fuzz the save loader for a while (clang's libFuzzer with the address sanitizer).
if [[ -x "$root/fuzz/run.sh" ]]; then
  "$root/fuzz/run.sh"
fi
