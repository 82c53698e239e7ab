#pragma once
// The symbol filter for shown texts: swaps the few glyphs the UI fonts lack
// (corner quotes, arrows, check marks, hearts, stars) for plain ASCII. Pure
// text work, so the game logic (captions of the audio service) can use it;
// the Fonts service answers the same.
#include <string>
#include <string_view>

namespace zt {

// Every "「」『』" becomes '"', "→" "->", "←" "<-", "⇒" "=>", "✔" "OK",
// "✗" "X", "❤" "<3" and "⭐" "*"; everything else passes unchanged.
std::string safe_text(std::string_view s);

}  // namespace zt
