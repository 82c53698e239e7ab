#pragma once
// Every picture of the game, by its path under assets-src/art.
#include <string>
#include <vector>

namespace art {

struct Picture {
  std::string rel;  // e.g. "cast/zovrek_idle.svg"
  std::string svg;
};

void add_cast(std::vector<Picture>& out);      // the man, the women, the buffalo
void add_icons(std::vector<Picture>& out);     // emotes, food, props, effects, gold, cards
void add_backdrops(std::vector<Picture>& out); // backdrop layers, scenes, brand

}  // namespace art
