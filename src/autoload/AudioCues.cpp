/*
 * Holds the audio cues as constant tables and answers lookups in them; no sound is played and no
 * voice is drawn here. Each table is built on its first call with the small row builders and then
 * stays unchanged, so lookups hand out pointers and references into it without copying. Event and
 * card lookups return nullptr for an unknown key, while pack and ending lookups fall back on the
 * last row of their table. followed_voices reads the same tables to gather the voices that a
 * follow-up cuts short, so an edited row can change its answer too.
 */
#include "autoload/AudioCues.hpp"

#include <algorithm>
#include <utility>

namespace zt::audio_cues {

namespace {
using P = Effect::Pick;
Effect fx(std::string_view id, double pitch = 1.0) { return {id, {}, P::Fixed, pitch}; }
// The choice is stored, not made: fx_or("glass_clink", "ui_glass") keeps both ids in the row, and
// whoever runs the step settles which one sounds.
Effect fx_or(std::string_view id, std::string_view alt) { return {id, alt, P::IfHas, 1.0}; }
Effect fx_coin(std::string_view id, std::string_view alt) { return {id, alt, P::EvenChance, 1.0}; }

// Every row but the one for "good" and "recover" stops at `then` and leaves the own-voice pair
// empty. The cue keeps string views, not copies, so the texts passed in must outlive the table, as
// string literals do.
EventCue ev(std::vector<std::string_view> kinds, std::vector<Effect> effects, std::string_view sting,
            std::string_view bed, std::vector<std::string_view> voices, std::vector<std::string_view> then,
            std::string_view own_voice_kind = {}, std::string_view own_voice = {}) {
  EventCue c;
  c.kinds = std::move(kinds);
  c.effects = std::move(effects);
  c.sting = sting;
  c.bed = bed;
  c.voices = std::move(voices);
  c.then = std::move(then);
  c.own_voice_kind = own_voice_kind;
  c.own_voice = own_voice;
  return c;
}
// An empty effect or as_wife marks a card without one. as_wife is set on man_ cards only, and not
// on all of them: man_salary_farm has none.
CardCue card(std::vector<std::string_view> ids, std::vector<std::string_view> voices, std::string_view effect,
             std::string_view as_wife) {
  CardCue c;
  c.ids = std::move(ids);
  c.voices = std::move(voices);
  c.effect = effect;
  c.as_wife = as_wife;
  return c;
}
// Arguments follow the field order of EndingCue, because the braces fill the struct by position.
// Five string views stand in a row, so a swapped pair would still compile and put a sound in the
// wrong step.
EndingCue ending(std::string_view id, bool as_wife, std::string_view effect, std::string_view sting,
                 std::string_view voice, std::string_view bed, std::string_view then) {
  return EndingCue{id, as_wife, effect, sting, voice, bed, then};
}

bool holds(const std::vector<std::string_view>& v, std::string_view s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

// A row can serve several kinds, but a kind belongs in one row only: event_cue stops at the first
// match and would never reach a second. Empty braces leave a step out, and even the voice may be
// missing, as for "work". "recover" shares coins, cheer and happy_sting with "good" but speaks
// voice_recover instead of voice_yay.
const std::vector<EventCue>& event_table() {
  // Static, so the rows are built once and never move. That keeps the pointers given out by
  // event_cue valid; with a plain local they would dangle.
  static const std::vector<EventCue> rows = {
      ev({"fart"}, {fx_coin("fart_big", "fart")}, {}, {}, {"voice_fart_react"}, {}),
      ev({"temple"}, {fx("temple_bell"), fx("fart_squeak")}, {}, {}, {"voice_temple"}, {}),
      ev({"good", "card_good", "recover"},
       {fx("coins"), fx("cheer", 1.05)},
       "happy_sting",
       {},
       {"voice_yay"},
       {},
       "recover",
       "voice_recover"),
      ev({"bad", "card_bad", "spending"}, {fx("ui_error"), fx("cash_drop")}, "fail_sting", {}, {"voice_oh_no"}, {}),
      ev({"twist"}, {fx("dramatic"), fx("ui_glitch")}, {}, {}, {"voice_twist"}, {}),
      ev({"buffalo"}, {fx("buffalo")}, {}, {}, {"voice_buffalo"}, {}),
      ev({"beach"}, {fx("fail"), fx("water_splash")}, {}, {}, {"voice_beach"}, {}),
      ev({"secret", "butterfly"}, {fx("secret"), fx("ui_question")}, {}, {}, {"voice_secret"}, {}),
      ev({"gik"}, {fx_or("phone_notify", "phone_buzz")}, {}, {}, {"voice_gik"}, {}),
      ev({"drink"}, {fx_or("glass_clink", "ui_glass")}, {}, {}, {"voice_drink"}, {}),
      ev({"work"}, {fx("ui_pluck")}, {}, {}, {}, {}),
      ev({"family"}, {fx("tuk_tuk")}, {}, {}, {"voice_family"}, {}),
      ev({"crypto"}, {fx("coins")}, {}, {}, {"voice_crypto"}, {}),
      ev({"bar_fail"}, {fx("fail"), fx("slapstick")}, {}, "bar_night", {"voice_oh_no"}, {}),
      ev({"bar_win"},
       {fx("cheer"), fx("kiss_comedy")},
       {},
       "bar_night",
       {"voice_sawadee"},
       {"voice_handsome", "voice_love_long", "voice_take_care"}),
      ev({"leave_wife"},
       {fx("whoosh_comic"), fx_or("crowd_laugh_big", "crowd_laugh")},
       {},
       "bar_night",
       {"voice_bye_bye"},
       {"voice_new_girl"}),
      ev({"gold_gift"}, {fx("shop_ding"), fx_or("cash_register", "coins")}, {}, {}, {"voice_money"}, {}),
      ev({"gold_demand"}, {fx("ui_question")}, {}, {}, {"voice_please"}, {}),
      ev({"land_win"}, {fx("cheer"), fx("coins")}, {}, {}, {"voice_yay"}, {}),
      ev({"land_fail"}, {fx("fail")}, {}, {}, {"voice_oh_no"}, {}),
      ev({"food_ask"}, {fx("ui_pluck")}, {}, {}, {"voice_eat_yet"}, {}),
      ev({"food_spoil"}, {fx("ui_glass")}, {}, {}, {"voice_family"}, {}),
      ev({"food_skip"}, {fx("fail")}, {}, {}, {"voice_angry"}, {}),
      ev({"gamble_debt"}, {fx("fail")}, {}, {}, {"voice_oh_no"}, {}),
      ev({"gamble_win"}, {fx("coins")}, {}, {}, {"voice_yay"}, {}),
      ev({"gamble_pay"}, {fx("coins"), fx("shop_ding")}, {}, {}, {"voice_money"}, {}),
      ev({"up_to_you"}, {fx("fail"), fx("ui_question")}, {}, {}, {"voice_up_to_you"}, {}),
      ev({"up_to_you_ok"}, {fx("cheer")}, {}, {}, {"voice_up_to_you"}, {"voice_yay"}),
      ev({"punish_kerb"}, {fx("dramatic"), fx("whoosh_comic")}, {}, {}, {"voice_kerb"}, {"voice_bye_bye"}),
      ev({"punish_cut"}, {fx("cash_drop")}, {}, {}, {"voice_cut_money"}, {"voice_sponsor"}),
      ev({"punish_scene"},
       {fx("dramatic"), fx_or("crowd_laugh_big", "crowd_laugh")},
       {},
       {},
       {"voice_read_names"},
       {"voice_family"}),
      ev({"sponsor_door"}, {fx("dramatic")}, {}, {}, {"voice_sponsor_door"}, {"voice_sponsor"}),
      ev({"sponsor_gone"}, {fx("dramatic")}, {}, {}, {"voice_sponsor_gone"}, {"voice_no_money"}),
      ev({"family_move"}, {fx("tuk_tuk")}, {}, {}, {"voice_family"}, {"voice_please"}),
      ev({"brother_intro"}, {fx("secret")}, {}, {}, {"voice_gik"}, {"voice_buffalo"}),
      ev({"asset_steal"}, {fx_or("cash_register", "coins")}, {}, {}, {"voice_transfer"}, {"voice_money"}),
      ev({"saying"}, {fx("ui_pluck")}, {}, {}, {"voice_miss_you", "voice_family", "voice_uh_oh", "voice_please"}, {}),
      ev({"airport", "staircase"}, {fx("dramatic")}, {}, {}, {"voice_bye_bye"}, {}),
      ev({"arrivals"}, {fx("cheer")}, {}, {}, {"voice_yay"}, {}),
      ev({"airport_roam"}, {fx("secret")}, {}, {}, {"voice_secret"}, {}),
      ev({"secret_bank"}, {fx("secret"), fx("twist")}, {}, {}, {"voice_twist"}, {}),
      ev({"secret_bank_near"}, {fx("secret")}, {}, {}, {"voice_uh_oh"}, {}),
      ev({"divorce", "divorce_threat", "divorce_final"}, {fx("twist"), fx("fail")}, {}, {}, {"voice_angry"}, {}),
  };
  return rows;
}

// Card ids are a key space apart from event kinds. "brother_intro" is in both: the event says
// voice_gik and then voice_buffalo, the card has dramatic and one of voice_gik, voice_secret or
// voice_twist. followed_voices looks up bar_night, open_a_bar and dump_her by name, so renaming
// one means changing that list too.
const std::vector<CardCue>& card_table() {
  static const std::vector<CardCue> rows = {
      card({"food_ask"}, {"voice_eat_yet"}, {}, {}),
      card({"gold_chain", "look_crisis"}, {"voice_money"}, {}, {}),
      card({"attention", "line_speed"}, {"voice_line_me", "voice_miss_you", "voice_please"}, {}, {}),
      card({"date_mall"}, {"voice_take_care"}, {}, {}),
      card({"buffalo_care", "buffalo_medicine", "buffalo_visit"}, {"voice_buffalo"}, {}, {}),
      card({"gamble_float"}, {"voice_no_money"}, {}, {}),
      card({"up_to_you"}, {"voice_up_to_you"}, {}, {}),
      card({"land_plot"}, {"voice_transfer"}, {}, {}),
      card({"temple_fart"}, {"voice_temple"}, {}, {}),
      card({"auntie_call"}, {"voice_family"}, {}, {}),
      card({"gik_rumour", "her_bar_night", "sponsor_ok"}, {"voice_gik", "voice_jealous", "voice_sponsor"}, {}, {}),
      card({"sponsor_surprise"}, {"voice_sponsor_door", "voice_sponsor", "voice_uh_oh"}, "dramatic", {}),
      card({"sponsor_leaves"}, {"voice_sponsor_gone", "voice_no_money", "voice_oh_no"}, {}, {}),
      card({"sponsor_reckoning"}, {"voice_angry", "voice_sponsor", "voice_secret"}, "dramatic", {}),
      card({"dump_her"}, {"voice_dump_soft", "voice_kerb", "voice_angry"}, "dramatic", {}),
      card({"ex_returns", "call_ex", "between_lonely"}, {"voice_ex_back", "voice_uh_oh", "voice_new_girl"}, {}, {}),
      card({"open_a_bar"}, {"voice_soju", "voice_vip", "voice_drink"}, "glass_clink", {}),
      card({"visa_fart"}, {"voice_fart_react", "voice_temple", "voice_uh_oh"}, {}, {}),
      card({"man_football"}, {"voice_football_mad"}, {}, "voice_man_football"),
      card({"man_bar_night"}, {"voice_bar_fight"}, {}, "voice_man_bar"),
      card({"man_bar_fight"}, {"voice_bar_fight"}, {}, "voice_man_fight"),
      card({"man_soju"}, {"voice_soju"}, {}, "voice_man_soju"),
      card({"man_salary_farm", "farm_gold_trip", "farm_feed_him"},
       {"voice_farm_him", "voice_salary_day", "voice_money"},
       {},
       {}),
      card({"man_phone", "man_temple_fart"}, {"voice_secret"}, {}, "voice_man_temple"),
      card({"family_visit", "family_more", "family_colony", "family_evict", "fridge_war"},
       {"voice_family", "voice_please", "voice_eat_yet"},
       {},
       {}),
      card({"brother_intro", "brother_paper", "brother_reckoning"},
       {"voice_gik", "voice_secret", "voice_twist"},
       "dramatic",
       {}),
      card({"gamble_family", "creditor_door"}, {"voice_no_money", "voice_oh_no", "voice_money"}, {}, {}),
      card({"asset_lease", "asset_bike"}, {"voice_transfer", "voice_money", "voice_please"}, {}, {}),
      card({"school_ghost", "merit_envelope"}, {"voice_family", "voice_please", "voice_temple"}, {}, {}),
      card({"birthday_trap", "phone_check", "share_loc"}, {"voice_uh_oh", "voice_secret", "voice_please"}, {}, {}),
      card({"nails_hair", "bored_out", "salary_day"}, {"voice_money", "voice_take_care", "voice_please"}, {}, {}),
      card({"storm_bill"}, {"voice_monsoon"}, {}, {}),
      card({"broke_scare"}, {"voice_beach"}, {}, {}),
      card({"trip_leave"}, {"voice_bye_bye"}, {}, {}),
      card({"trip_ghost"}, {"voice_morning"}, {}, {}),
      card({"trip_return"}, {"voice_yay"}, {}, {}),
      card({"bar_night"},
       {"voice_sawadee", "voice_handsome", "voice_short_time", "voice_soju", "voice_vip"},
       "glass_clink",
       {}),
      card({"balance_two", "choose_one"}, {"voice_jealous", "voice_secret", "voice_uh_oh"}, {}, {}),
  };
  return rows;
}

// The row with the empty pack name has to stay last, because pack_cue returns the back of this
// table for whatever it can't match. New packs go above it.
const std::vector<PackCue>& pack_table() {
  static const std::vector<PackCue> rows = {
      {"partner", {"voice_handsome", "voice_dance", "voice_hotel", "voice_love_long"}},
      {"lie", {"voice_buffalo"}},
      {"chaos", {"voice_angry", "voice_oh_no", "voice_uh_oh"}},
      {"absence", {"voice_miss_you", "voice_line_me", "voice_morning"}},
      {{},
       {"voice_eat_yet", "voice_please", "voice_zovrek", "voice_take_care", "voice_transfer", "voice_love_long",
        "voice_uh_oh"}},
  };
  return rows;
}

// Only old_age has two rows, told apart by as_wife; for other ids the flag is not compared. The
// row with the empty id is the fallback and must stay last.
const std::vector<EndingCue>& ending_table() {
  static const std::vector<EndingCue> rows = {
      ending("chaos", false, "rain_soft", "fail_sting", "voice_monsoon", "tension_bed", {}),
      ending("love", false, {}, "fail_sting", "voice_bye_bye", {}, {}),
      ending("buffalo", false, "buffalo", {}, "voice_twist", {}, {}),
      ending("old_age", true, "dramatic", {}, "voice_mai_pen_rai", {}, "voice_next_zovrek"),
      ending("old_age", false, "dramatic", {}, "voice_year", {}, {}),
      ending("caught", false, "dramatic", {}, "voice_secret", {}, {}),
      ending({}, false, "fail", {}, "voice_oh_no", {}, {}),
  };
  return rows;
}

// Several kinds can lead to one row: "card_bad" gives the same pointer as "bad". Callers must
// handle nullptr, which an unknown or empty kind gets.
const EventCue* event_cue(std::string_view kind) {
  for (const EventCue& row : event_table())
    if (holds(row.kinds, kind)) return &row;
  return nullptr;
}

const CardCue* card_cue(std::string_view card_id) {
  for (const CardCue& row : card_table())
    if (holds(row.ids, card_id)) return &row;
  return nullptr;
}

// Always finds a row: "lie" gets its own, an unlisted or empty pack the last one. The reference
// stays valid because the table is static.
const PackCue& pack_cue(std::string_view pack) {
  const auto& rows = pack_table();
  for (const PackCue& row : rows)
    if (!row.pack.empty() && row.pack == pack) return row;
  return rows.back();
}

const EndingCue& ending_cue(std::string_view ending_id, bool as_wife) {
  const auto& rows = ending_table();
  for (const EndingCue& row : rows) {
    if (row.id.empty() || row.id != ending_id) continue;
    // ("old_age", false) passes over the wife's row and returns the next, with voice_year. The
    // test is limited to old_age: otherwise ("love", true) would miss its row, whose flag is
    // false, and end in the fallback.
    if (row.id == "old_age" && row.as_wife != as_wife) continue;
    return row;
  }
  return rows.back();
}

// Builds a new list on each call, in order of first appearance; the current tables give 22 voices.
// Entries of `then` don't count by themselves: voice_bye_bye follows punish_kerb, but is in the
// list because leave_wife speaks it first.
std::vector<std::string_view> followed_voices() {
  std::vector<std::string_view> out;
  // Drops empty views, which own_voice and as_wife can be, and repeats: voice_kerb comes from both
  // punish_kerb and dump_her but enters once.
  auto add = [&](std::string_view v) {
    if (!v.empty() && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  };
  for (const EventCue& row : event_table())
    if (!row.then.empty()) {
      for (std::string_view v : row.voices) add(v);
      // An own voice is spoken in place of the drawn one, so a follow-up would cut it as well. No
      // current row has both, so this adds nothing yet.
      add(row.own_voice);
    }
  for (const EndingCue& row : ending_table())
    if (!row.then.empty()) add(row.voice);
  // CardCue has no follow-up field, so the cards concerned are named by hand. An id without a row
  // is skipped silently.
  for (std::string_view id : {"bar_night", "open_a_bar", "dump_her"})
    if (const CardCue* row = card_cue(id)) {
      for (std::string_view v : row->voices) add(v);
      add(row->as_wife);
    }
  // pack_cue never fails, so if the "partner" row were renamed, the fallback row's voices would be
  // added here instead.
  for (std::string_view v : pack_cue("partner").voices) add(v);
  return out;
}

}  // namespace zt::audio_cues
