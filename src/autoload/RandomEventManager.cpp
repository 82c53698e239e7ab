/*
 * Decides on each day tick whether a random event falls, then picks a card and applies it to the
 * run. tick_day works out the odds and uses up what WifeWantManager left behind; fire_event does
 * the applying, logging, saving and signalling, and also works when called directly with a kind.
 * The AppliedCard carries the outcome back, and a default one from tick_day means a quiet day.
 */
#include "autoload/RandomEventManager.hpp"

#include <algorithm>
#include <cstdint>

#include "autoload/AudioBus.hpp"
#include "autoload/BeachBumManager.hpp"
#include "autoload/FartManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/UpToYouManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

Json AppliedCard::to_json() const {
  Json j = Json::object();
  j["id"] = card.id;
  j["tags"] = card.tags;
  j["title"] = card.title;
  j["title_th"] = card.title_th;
  j["body"] = card.body;
  j["body_th"] = card.body_th;
  // The card's own stat keys, as an effect set reports them.
  auto stat = [&](const char* key, const std::optional<int>& v) {
    // A stat the card sets to 0 is still written; only an unset one is left out.
    if (v) j[key] = *v;
  };
  stat("money", card.money);
  stat("relationship", card.relationship);
  stat("stress", card.stress);
  stat("drunk", card.drunk);
  stat("energy", card.energy);
  stat("dignity", card.dignity);
  stat("reputation", card.reputation);
  stat("buffalo_health", card.buffalo_health);
  stat("secrets", card.secrets);
  stat("income_delta", card.income_delta);
  stat("expenses_delta", card.expenses_delta);
  if (!card.flags_add.empty()) j["flags_add"] = card.flags_add;
  if (card.recovery) j["recovery"] = true;
  if (card.force_fart) j["force_fart"] = true;
  j["stat_summary"] = stat_summary;
  j["stat_summary_th"] = stat_summary_th;
  j["deltas"] = deltas.to_json();
  return j;
}

// Translates a recovery card's id into the path name given to BeachBumManager; an id not listed
// here takes the general path.
std::string RandomEventManager::recovery_path_for(const std::string& card_id) {
  if (card_id == "remote_job") return "remote_job";
  if (card_id == "wife_sorry") return "wife_scheme";
  if (card_id == "buffalo_contest") return "buffalo_miracle";
  if (card_id == "rich_gik") return "rich_gik";
  if (card_id == "viral_moment") return "viral";
  return "good_event";
}

AppliedCard RandomEventManager::tick_day() {
  Services& svc = *svc_;
  GameState& gs = svc.get<GameState>();
  Rng& rng = svc.rng();
  days_since_event += 1;

  // Order matters: the mode sets the base, beach bum replaces it, the early days scale it, and the
  // low energy and high stress extras are added unscaled. Endless on day 3 with energy 20 and
  // stress 70 gives 0.5 * 0.65 + 0.06 + 0.06 = 0.445.
  double chance = 0.28;
  if (gs.current_mode == "endless") chance = 0.5;
  if (gs.current_mode == "arcade") chance = 0.6;
  if (gs.beach_bum) chance = 0.45;
  if (gs.day <= 5) chance *= 0.65;
  if (gs.energy < 30) chance += 0.06;
  if (gs.stress > 65) chance += 0.06;

  // The day's unmet want, consumed whatever follows.
  WifeWantManager& want = svc.get<WifeWantManager>();
  // Both fields are copied and cleared before the early return below, or a quiet day would leave
  // the same want to count again tomorrow.
  const bool ignored = want.want_ignored_this_tick;
  want.want_ignored_this_tick = false;
  std::string severity = want.unmet_severity;
  want.unmet_severity.clear();
  // An ignored want that came without a severity counts as the harshest one.
  if (severity.empty() && ignored) severity = "hard";

  // An unmet want forces an event, and so does the third tick after the last one, since the
  // counter has already gone up. In those cases no chance roll is drawn.
  const bool falls = !severity.empty() || days_since_event >= 3 || !(rng.randf() > chance);
  if (!falls) return {};
  // Reset before fire_event, so its autosave comes after the new count. A direct call to
  // fire_event leaves the counter alone.
  days_since_event = 0;

  // The first matching case wins, so beach bum hides both the up-to-you bias and the want. A soft
  // or compromise want makes an event certain yet turns it bad less often than the plain 0.45.
  double bad_share = 0.45;
  if (gs.beach_bum) {
    bad_share = 0.30;
  } else if (svc.get<UpToYouManager>().bias_bad_events()) {
    bad_share = 0.88;
  } else if (severity == "hard") {
    bad_share = 0.72;
  } else if (severity == "soft") {
    bad_share = 0.42;
  } else if (severity == "compromise") {
    bad_share = 0.32;
  }
  return fire_event(rng.randf() < bad_share ? "bad" : "good");
}

AppliedCard RandomEventManager::fire_event(const std::string& kind_in) {
  Services& svc = *svc_;
  GameState& gs = svc.get<GameState>();
  std::string kind = kind_in;
  if (kind.empty()) kind = svc.rng().chance(0.5) ? "good" : "bad";

  AppliedCard out;
  RandomEventRow& card = out.card;
  // Any kind other than "good" draws a bad card; only an empty one is settled by the coin toss
  // above.
  card = RandomEvents::pick(svc, kind == "good" ? "good" : "bad");
  if (card.title.empty()) card.title = "EVENT";
  if (card.title_th.empty()) card.title_th = card.title;
  if (card.body_th.empty()) card.body_th = card.body;

  // The title fallback has to be in place by now, because the effects are applied under that
  // title.
  const EffectReport report = gs.apply_effects(card.effects(), card.title);
  // The stat lines join the body before the log entry is made, so the log and the returned card
  // show the same text.
  if (!report.summary_en.empty() && report.summary_en != "No stat change") {
    card.body += "\n\nSTATS: " + report.summary_en;
    card.body_th += "\n\nสถิติ: " + report.summary_th;
  }
  out.stat_summary = report.summary_en;
  out.stat_summary_th = report.summary_th;
  out.deltas = report.deltas;
  gs.public_log("event", card.title, card.body, card.body_th);

  if (card.force_fart) svc.get<FartManager>().force_incident("temple");
  for (const std::string& flag : card.flags_add) gs.set_flag(flag, true);
  // Money is read after the card's effects, so what the card has just paid counts towards the
  // 1500.
  if (gs.beach_bum && card.recovery && gs.money >= 1500)
    svc.get<BeachBumManager>().try_recovery(recovery_path_for(card.id));

  svc.get<AudioBus>().play_sfx("card");
  svc.get<SaveManager>().autosave();
  event_fired.emit(out);
  return out;
}

Json RandomEventManager::to_save() const { return Json(days_since_event); }

void RandomEventManager::from_save(const Json& v) {
  days_since_event = 0;
  // Clamped while still 64 bits wide, so a huge saved number cannot wrap when narrowed to int; a
  // value that gives no integer leaves the count at 0.
  if (auto n = js::as_int64(v)) days_since_event = static_cast<int>(std::clamp<int64_t>(*n, -kSaneCount, kSaneCount));
}

}  // namespace zt
