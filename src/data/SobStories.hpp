#pragma once
// The sob stories that come with every woman of the main story: 51 rows,
// each rated 1 (a small embarrassment) to 5 (a family catastrophe), a roll
// weighted towards the middle ratings, and the rating labels.
#include <string>
#include <vector>

namespace zt {

class Rng;

struct SobStoryRow {
  std::string id;
  int rating = 1;      // 1..5
  bool funny = false;  // an absurd mishap told for laughs
  std::string en;
  std::string th;
  bool operator==(const SobStoryRow&) const = default;
};

class SobStories {
public:
  // The 51 rows in table order.
  static const std::vector<SobStoryRow>& all();
  // A copy of one row with a rating in [lo, hi] (the whole table when none
  // fits), chosen by weight: 5 at rating 3, 4 at 2 and 4, 3 at 1 and 5, one
  // less for a funny row.
  static SobStoryRow roll(Rng& rng, int lo = 1, int hi = 5);
  // The weight a row carries in the roll.
  static int weight(const SobStoryRow& row);
  // Labels of a rating, clamped to 1..5 first.
  static std::string rating_label_en(int rating);
  static std::string rating_label_th(int rating);
};

}  // namespace zt
