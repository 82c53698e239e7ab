#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/test" RelWithDebInfo
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$root/build/test" --output-on-failure
# Fuzz the save loader for a while (clang's libFuzzer with the address sanitizer).
if [[ -x "$root/fuzz/run.sh" ]]; then
  "$root/fuzz/run.sh"
fi
