#!/usr/bin/env bash
# Sets up what is missing, builds the game in Release and starts it.
# Extra arguments go to the game (for example --frames 120 --screenshot out.png).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" Release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
fi
exec "$root/build/release/zovrek_tamblo" "$@"
