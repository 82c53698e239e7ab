#!/usr/bin/env bash
# Installs whatever Debian packages are missing and places the fonts under
# assets/fonts/. Safe to run again: it does nothing when all is in place.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < "$root/scripts/debian-packages.txt"

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Fonts come from Debian's Noto packages; the game loads them from assets/fonts/.
fonts="$root/assets/fonts"
mkdir -p "$fonts"
noto=/usr/share/fonts/truetype/noto
for f in NotoSans-Regular.ttf NotoSans-Bold.ttf NotoSans-Italic.ttf NotoSans-BoldItalic.ttf \
         NotoSansThai-Regular.ttf NotoSansThai-Bold.ttf \
         NotoSansSymbols-Regular.ttf NotoSansSymbols-Bold.ttf NotoSansSymbols2-Regular.ttf \
         NotoSansMono-Regular.ttf NotoColorEmoji.ttf; do
  if [[ -f "$noto/$f" ]] && ! cmp -s "$noto/$f" "$fonts/$f"; then
    cp "$noto/$f" "$fonts/$f"
  fi
done

# The web page's browser test drives Debian's Chromium with playwright-core.
if [[ ! -d "$root/tests/web/node_modules/playwright-core" ]]; then
  (cd "$root/tests/web" && npm ci --no-audit --no-fund)
fi
