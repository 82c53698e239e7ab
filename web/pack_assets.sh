#!/usr/bin/env bash
# Prepares the web page's copy of the game's assets (made by a native build
# under assets/), smaller so the page downloads quickly:
#  - the voice clips at 16 kHz, the music at 22 kHz, the short effects as
#    Ogg Vorbis instead of WAV (the game tries .ogg before .wav);
#  - the colour emoji font cut down to the characters the game's texts use;
#  - the pictures and the other fonts as they are.
# Only files newer than their copy are redone. Writes OUT/assets.stamp.
#
#   web/pack_assets.sh ASSETS_DIR OUT_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="$(cd "$1" && pwd)"
out="$2"
jobs="${ZT_WEB_JOBS:-$(nproc)}"
for tool in sox hb-subset; do
  command -v "$tool" >/dev/null || { echo "pack_assets: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
for dir in art fonts audio; do
  [[ -d "$src/$dir" ]] || { echo "pack_assets: $src/$dir is missing: build the game natively first" >&2; exit 1; }
done
mkdir -p "$out/assets"
dst="$out/assets"

# Pictures: as they are.
mkdir -p "$dst/art"
cp -a -u "$src/art/." "$dst/art/"

# Fonts: the emoji font keeps only the characters found in the game's
# sources and scenes (plus the joiners emoji sequences use).
mkdir -p "$dst/fonts"
for f in "$src/fonts"/*.ttf; do
  [[ "$(basename "$f")" == NotoColorEmoji.ttf ]] || cp -u "$f" "$dst/fonts/"
done
if [[ -f "$src/fonts/NotoColorEmoji.ttf" ]]; then
  chars="$out/emoji-chars.txt"
  find "$root/src" "$root/scenes" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.json' \) -print0 |
    xargs -0 cat | python3 -c '
import sys
text = sys.stdin.buffer.read().decode("utf-8", "ignore")
cps = {ord(c) for c in text if ord(c) >= 0x2000} | {0x200D, 0xFE0F, 0x20E3}
print(",".join("%X" % c for c in sorted(cps)))' > "$chars.new"
  if ! cmp -s "$chars.new" "$chars" || [[ ! -f "$dst/fonts/NotoColorEmoji.ttf" ]] ||
     [[ "$src/fonts/NotoColorEmoji.ttf" -nt "$dst/fonts/NotoColorEmoji.ttf" ]]; then
    hb-subset --unicodes-file="$chars.new" --output-file="$dst/fonts/NotoColorEmoji.ttf" "$src/fonts/NotoColorEmoji.ttf"
  fi
  mv "$chars.new" "$chars"
fi

# Sounds: each file whose copy is missing or older, in parallel.
export dst_audio="$dst/audio"
(cd "$src/audio" && find . -type f \( -name '*.ogg' -o -name '*.wav' -o -name '*.mp3' \) -print0) |
  xargs -0 -P "$jobs" -n 16 bash -c '
for rel in "$@"; do
  in="$0/$rel"
  case "$rel" in
    ./sfx/voice/*) out="$dst_audio/${rel%.*}.ogg"; opts=(-r 16000 -C -1) ;;
    ./music/*) out="$dst_audio/${rel%.*}.ogg"; opts=(-r 22050 -C 0) ;;
    *.wav) out="$dst_audio/${rel%.*}.ogg"; opts=(-r 22050 -C 2) ;;
    *) out="$dst_audio/$rel"; opts=() ;;
  esac
  [[ -f "$out" && "$out" -nt "$in" ]] && continue
  mkdir -p "$(dirname "$out")"
  if [[ ${#opts[@]} -gt 0 ]]; then
    sox -V1 "$in" "${opts[@]}" "$out.tmp.ogg" && mv "$out.tmp.ogg" "$out"
  else
    cp "$in" "$out"
  fi
done' "$src/audio"

touch "$out/assets.stamp"
du -sh "$dst" | awk '{print "pack_assets: page assets " $1}' >&2
