#!/usr/bin/env bash
# Builds the game for the web with Debian's emscripten and serves the page
# on a loopback port.
#
#   scripts/web.sh              # build everything, then serve the page
#   scripts/web.sh build        # build everything
#   scripts/web.sh game         # the libraries and the game's wasm only
#   scripts/web.sh data         # the page's data package only (needs the
#                               # assets a native build makes)
#   scripts/web.sh serve        # serve what was built
#   scripts/web.sh test         # build everything, then run the page's test
#                               # in headless Chromium (tests/web)
#
# ZT_WEB_BUILD (default build/web) is the build folder, ZT_WEB_PORT (default
# 8765) the port on 127.0.0.1, ZT_WEB_JOBS the parallel jobs. The libraries
# come from scripts/web-deps.sh, cached outside the checkout.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
what="${1:-all}"
build="${ZT_WEB_BUILD:-$root/build/web}"
port="${ZT_WEB_PORT:-8765}"
jobs="${ZT_WEB_JOBS:-$(nproc)}"
export ZT_WEB_JOBS="$jobs"
page="$build/page"
assets="$build/web-assets"

configure() {
  local prefix
  prefix="$("$root/scripts/web-deps.sh" | tail -1)"
  export PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
  export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DZT_WEB_ASSETS="$assets" >/dev/null
  fi
}

game() {
  configure
  cmake --build "$build" -j"$jobs" --target zovrek_tamblo
}

data() {
  configure
  "$root/web/pack_assets.sh" "$root/assets" "$assets"
  cmake --build "$build" --target zt_web_data
}

serve() {
  [[ -f "$page/zovrek_tamblo.wasm" && -f "$page/game.data" ]] || { echo "web: nothing built in $page" >&2; exit 1; }
  echo "web: serving http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
}

browser_test() {
  [[ -d "$root/tests/web/node_modules/playwright-core" ]] || (cd "$root/tests/web" && npm ci --no-audit --no-fund)
  ZT_WEB_PAGE="$page" node --test "$root/tests/web/"
}

case "$what" in
  game) game ;;
  data) data ;;
  build) game; data ;;
  serve) serve ;;
  test) game; data; browser_test ;;
  all) game; data; serve ;;
  *) echo "usage: scripts/web.sh [build|game|data|serve|test]" >&2; exit 2 ;;
esac
