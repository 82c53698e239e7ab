#!/usr/bin/env bash
# Builds the libraries the web build links (the SDL2 family, FreeType,
# HarfBuzz, libthai, libvorbis and what they need) for Emscripten from
# Debian's own source packages, offline from anything but the Debian archive.
#
# Each library is built once per Debian version into a prefix outside the
# checkout ($ZT_WEB_CACHE, default ~/.cache/zovrek_tamblo/web): a second run
# with the same versions only checks the stamps. Prints the prefix last.
#
#   scripts/web-deps.sh            # build what is missing
#   ZT_WEB_CACHE=/tmp/w scripts/web-deps.sh
set -euo pipefail

CACHE="${ZT_WEB_CACHE:-${HOME}/.cache/zovrek_tamblo/web}"
JOBS="${ZT_WEB_JOBS:-$(nproc)}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

log() { printf 'web-deps: %s\n' "$*" >&2; }

# ---- tools: Debian's emscripten, and dpkg-source to unpack sources ---------
need=()
command -v emcc >/dev/null || need+=(emscripten)
command -v dpkg-source >/dev/null || need+=(dpkg-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v pkg-config >/dev/null || need+=(pkg-config)
command -v autoreconf >/dev/null || need+=(autoconf automake libtool)
# libthai's dictionary is data: the same file on every machine.
[ -f /usr/share/libthai/thbrk.tri ] || need+=(libthai-data)
if [ "${#need[@]}" -gt 0 ]; then
  log "installing ${need[*]}"
  $SUDO apt-get install -y --no-install-recommends "${need[@]}" >&2
fi

# ---- a deb-src entry for the archive the machine already uses --------------
src_list=/etc/apt/sources.list.d/zovrek-web-src.sources
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  log "adding deb-src entries beside the deb ones"
  tmp="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$src_list" ] || continue
    # Every deb stanza again as deb-src.
    awk 'BEGIN{RS=""; ORS="\n\n"} /(^|\n)Types:[^\n]*deb([ \n]|$)/ {gsub(/Types:[^\n]*/, "Types: deb-src"); print}' "$f" >> "$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /tmp/zovrek-web-src.list || true
    [ -s /tmp/zovrek-web-src.list ] && $SUDO cp /tmp/zovrek-web-src.list /etc/apt/sources.list.d/zovrek-web-src.list
  fi
  [ -s "$tmp" ] && $SUDO cp "$tmp" "$src_list"
  rm -f "$tmp"
  $SUDO apt-get update >&2
fi

version_of() { apt-cache showsrc "$1" | awk '/^Version:/ {print $2; exit}'; }
# A version as a folder name (no epoch: make cannot take a colon in a path).
folder_of() { printf '%s-%s' "$1" "${2#*:}"; }

PREFIX="$CACHE/prefix"
mkdir -p "$CACHE/src" "$PREFIX/lib/pkgconfig" "$PREFIX/include" "$CACHE/stamps"
export PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig"
export EM_PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's
# node modules, whichever node runs them.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
COMMON_CFLAGS="-O2"

# Unpacks the Debian source of $1 (its version in $2) and prints the folder.
unpack() {
  local pkg="$1" ver="$2" dir
  dir="$CACHE/src/$(folder_of "$1" "$2")"
  if [ ! -d "$dir/.unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    if ! (cd "$dir" && apt-get source -q "$pkg=$ver" >&2); then
      # The archive can lack a package's Debian part while its upstream
      # tarball is there: that is enough to build the library.
      local orig
      orig="$(find "$dir" -maxdepth 1 -name '*.orig.tar.*' ! -name '*.asc' | head -1)"
      [ -n "$orig" ] || { log "could not fetch the source of $pkg $ver"; exit 1; }
      log "$pkg: unpacking the upstream tarball only"
      tar -xf "$orig" -C "$dir"
    fi
    mkdir -p "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d ! -name .unpacked | head -1
}

# build PKG KIND [options...]: KIND is cmake, configure (autotools) or plain.
build() {
  local pkg="$1" kind="$2"
  shift 2
  local ver stamp src
  ver="$(version_of "$pkg")"
  [ -n "$ver" ] || { log "no source package $pkg"; exit 1; }
  stamp="$CACHE/stamps/$(folder_of "$pkg" "$ver")"
  if [ -f "$stamp" ]; then
    log "$pkg $ver (cached)"
    return
  fi
  log "$pkg $ver"
  src="$(unpack "$pkg" "$ver")"
  local bdir
  bdir="$CACHE/build/$(folder_of "$pkg" "$ver")"
  rm -rf "$bdir"
  mkdir -p "$bdir"
  if [ "$kind" = cmake ]; then
    (cd "$bdir" && emcmake cmake "$src" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
      -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_C_FLAGS="$COMMON_CFLAGS -I$PREFIX/include" -DCMAKE_CXX_FLAGS="$COMMON_CFLAGS -I$PREFIX/include" \
      "$@" >&2 && emmake make -j"$JOBS" >&2 && emmake make install >&2)
  elif [ "$kind" = plain ]; then
    # zlib's own configure script: in its folder, its own switches.
    (cd "$src" && CFLAGS="$COMMON_CFLAGS" emconfigure ./configure --prefix="$PREFIX" "$@" >&2 &&
      emmake make -j"$JOBS" libz.a >&2 && emmake make install >&2)
  else
    # Older config.sub files do not know wasm32-emscripten: automake's does.
    local sub
    sub="$(ls /usr/share/misc/config.sub /usr/share/automake-*/config.sub 2>/dev/null | head -1)"
    if [ -n "$sub" ]; then
      find "$src" -name config.sub -exec cp "$sub" {} \;
      find "$src" -name config.guess -exec cp "${sub%.sub}.guess" {} \;
    fi
    (cd "$src" && { [ -x configure ] || NOCONFIGURE=1 autoreconf -fi >&2; } &&
      cd "$bdir" && CFLAGS="$COMMON_CFLAGS -I$PREFIX/include" LDFLAGS="-L$PREFIX/lib" \
      emconfigure "$src/configure" --prefix="$PREFIX" --host=wasm32-unknown-emscripten \
      --disable-shared --enable-static "$@" >&2 && emmake make -j"$JOBS" >&2 && emmake make install >&2)
  fi
  touch "$stamp"
}

# Chains of libraries that need one another build in order; the chains
# build side by side (most of each build is a one-core configure step).
pids=()
side_by_side() {
  ( "$@" ) &
  pids+=("$!")
}
join_all() {
  local failed=0 pid
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  pids=()
  [ "$failed" -eq 0 ] || { log "a library failed to build (its output is above)"; exit 1; }
}

# (CMake cannot read type sizes out of a wasm build: wasm32's given.)
sizes=()
for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
done

pictures_and_fonts() {
  build zlib plain --static
  side_by_side build libpng1.6 cmake -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$PREFIX"
  build freetype cmake -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
    -DFT_REQUIRE_ZLIB=ON
  build harfbuzz cmake -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF
  join_all
}
sound() {
  build libogg cmake "${sizes[@]}"
  build libvorbis cmake
}
thai() {
  build libdatrie configure --disable-doxygen-doc
  build libthai configure --disable-doxygen-doc --disable-dict
}
side_by_side pictures_and_fonts
side_by_side sound
side_by_side thai
side_by_side build libmd configure
side_by_side build libsdl2 cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
join_all

side_by_side build libsdl2-image cmake -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DBUILD_SHARED_LIBS=OFF
side_by_side build libsdl2-ttf cmake -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DBUILD_SHARED_LIBS=OFF
side_by_side build libsdl2-mixer cmake -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DBUILD_SHARED_LIBS=OFF
join_all

# nlohmann-json is headers only: the machine's own copy.
if [ ! -d "$PREFIX/include/nlohmann" ]; then
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  mkdir -p "$PREFIX/share/cmake"
  cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/" 2>/dev/null || true
fi

echo "$PREFIX"
