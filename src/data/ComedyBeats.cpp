/*
 * Turns lists of clip ids into themed pools of spoken lines and picks from them by theme and
 * speaker. Each speaker side has its own static pool list, built on first use with texts looked up
 * by clip id. A deck card id can first be mapped to a theme name, which the pick then looks up,
 * falling back to the wife's pools and finally to a fixed line.
 */
#include "data/ComedyBeats.hpp"

#include <initializer_list>
#include <utility>

#include "core/Rng.hpp"
#include "data/VoiceLines.hpp"

namespace zt {

namespace {

using Row = std::pair<const char*, std::initializer_list<const char*>>;

ComedyBeats::Pools build(std::initializer_list<Row> rows) {
  ComedyBeats::Pools pools;
  for (const Row& r : rows) {
    ComedyPool p{r.first, {}};
    for (const char* id : r.second) {
      // The rows name clips only; both texts come from the clip's own record, so a joke is
      // reworded there and not here.
      const VoiceLine v = VoiceLines::get_line(id);
      p.lines.push_back(ComedyLine{v.th, v.en, id});
    }
    pools.push_back(std::move(p));
  }
  return pools;
}

}  // namespace

const ComedyBeats::Pools& ComedyBeats::wife_pools() {
  static const Pools pools = build({
      {"rice", {"voice_eat_yet", "voice_rice_then_pay", "voice_feed_zovrek", "voice_hungry_pay", "voice_somtum_pay"}},
      {"salary",
       {"voice_salary_day", "voice_salary_love", "voice_friday_today", "voice_pay_then_ball", "voice_account_smile"}},
      {"fight", {"voice_bar_fight", "voice_fight_fine", "voice_bruise_gold", "voice_bar_hero_pay", "voice_fight_wallet"}},
      {"ego",
       {"voice_handsome_pay", "voice_best_payer", "voice_massage_wallet", "voice_cute_dumb", "voice_farm_him",
        "voice_hug_pay"}},
      {"money",
       {"voice_transfer", "voice_love_pay", "voice_wife_spend", "voice_no_money", "voice_gold_wait",
        "voice_money_heart"}},
      {"shrug", {"voice_mai_pen_rai", "voice_next_zovrek", "voice_sad_gold", "voice_dump_soft"}},
      {"football", {"voice_football_mad", "voice_ball_after_pay", "voice_team_wallet"}},
  });
  return pools;
}

const ComedyBeats::Pools& ComedyBeats::man_pools() {
  static const Pools pools = build({
      {"football", {"voice_man_football", "voice_man_second_half", "voice_man_after_whistle"}},
      {"bar", {"voice_man_bar", "voice_man_boys_night", "voice_man_maybe_bit"}},
      {"fight", {"voice_man_fight", "voice_man_self_defence", "voice_man_face_fine"}},
      {"soju", {"voice_man_soju", "voice_man_last_one"}},
      {"broke", {"voice_man_broke", "voice_man_pay_later"}},
      {"love", {"voice_man_love", "voice_man_work"}},
      {"temple", {"voice_man_temple", "voice_man_not_me"}},
      {"nap", {"voice_man_nap", "voice_man_five_min"}},
      {"motorbike", {"voice_man_motorbike", "voice_man_ride"}},
      {"quiet", {"voice_man_quiet", "voice_man_not_money"}},
      {"massage", {"voice_man_massage", "voice_man_shoulders"}},
      {"wifi", {"voice_man_wifi", "voice_man_clips"}},
  });
  return pools;
}

const std::vector<ComedyLine>* ComedyBeats::lines(std::string_view theme, std::string_view speaker) {
  for (const ComedyPool& p : is_man_speaker(speaker) ? man_pools() : wife_pools())
    if (p.theme == theme) return &p.lines;
  // A found list lies inside a static pool, so the pointer stays valid for the rest of the program
  // and must not be freed.
  return nullptr;
}

ComedyLine ComedyBeats::placeholder() { return ComedyLine{"…", "…", "voice_uh_oh"}; }

ComedyLine ComedyBeats::pick(Rng& rng, std::string_view theme, std::string_view speaker) {
  const std::vector<ComedyLine>* list = lines(theme, speaker);
  // The fallback runs one way. "ego" for "man" is not among the husband's themes and draws from
  // the wife's six lines, while "nap" for the wife finds nothing twice and gives the placeholder
  // without touching the rng.
  if (!list || list->empty()) list = lines(theme, "wife");
  if (!list || list->empty()) return placeholder();
  return (*list)[static_cast<std::size_t>(rng.below(static_cast<int>(list->size())))];
}

std::string ComedyBeats::theme_for_card(std::string_view id) {
  struct ThemeRow {
    std::string_view id, theme;
  };
  static constexpr ThemeRow kRows[] = {
      {"food_ask", "rice"},       {"farm_feed_him", "rice"},    {"salary_day", "salary"},
      {"man_salary_farm", "salary"}, {"man_bar_fight", "fight"}, {"man_bar_night", "fight"},
      {"man_football", "football"}, {"man_soju", "money"},      {"gold_chain", "money"},
      {"farm_gold_trip", "money"}, {"nails_hair", "money"},     {"look_crisis", "ego"},
      {"attention", "ego"},        {"dump_her", "shrug"},       {"sponsor_leaves", "shrug"},
  };
  // Exact ids go before the prefix rule below, or "man_soju" would come out as "ego" instead of
  // "money".
  for (const ThemeRow& r : kRows)
    if (r.id == id) return std::string(r.theme);
  // Catches husband cards without a row of their own. On an id shorter than four characters substr
  // just returns what is there, so the test is false.
  if (id.substr(0, 4) == "man_") return "ego";
  return {};
}

}  // namespace zt
