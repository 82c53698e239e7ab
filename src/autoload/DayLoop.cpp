/*
 * Plays one night from start to end and returns what happened as a report. Recovery comes first,
 * then each manager ticks in turn and its non-empty answer joins the events. gs.day still names
 * the ending day through the ticks and the weekly books; it is raised only afterwards, before
 * listeners hear of the new day. Autosaves are held throughout.
 */
#include "autoload/DayLoop.hpp"

#include <algorithm>

#include "autoload/AirportRoamManager.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/BuffaloManager.hpp"
#include "autoload/ButterflyManager.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/FartManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/RandomEventManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/SecretManager.hpp"
#include "autoload/TwistManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeSayingsManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// A record that turns to empty JSON means a quiet night for that manager and adds no event.
void add(DayReport& r, const char* kind, const EventPayload& p) {
  Json data = p.to_json();
  if (!data.empty()) r.events.push_back({kind, std::move(data)});
}

void recover(GameState& gs) {
  EffectSet fx;
  // The drop grows with drunk but stays within 6 to 18: 0 gives 6, 50 gives 11, and 120 or more
  // gives 18.
  fx.drunk = -std::clamp(6 + gs.drunk / 10, 6, 18);
  fx.energy = gs.energy < 90 ? 6 : 2;
  fx.stress = gs.stress > 15 ? -4 : 0;
  gs.apply_effects(fx);
}

}  // namespace

DayReport DayLoop::advance(Services& svc) {
  auto& gs = svc.get<GameState>();
  // The ticks each save; the night is written once, at its end.
  struct Held {
    SaveManager& save;
    explicit Held(SaveManager& s) : save(s) { save.hold_autosaves(); }
    // Released by the destructor so that the hold also ends if a tick throws.
    ~Held() { save.release_autosaves(); }
  } held(svc.get<SaveManager>());
  DayReport r;
  r.events.reserve(16);
  r.day = gs.day;
  recover(gs);

  add(r, "fart", svc.get<FartManager>().tick_day());
  add(r, "buffalo", svc.get<BuffaloManager>().tick_day());
  add(r, "secret", svc.get<SecretManager>().tick_day());
  {
    const EventPayload bank = svc.get<SecretBankManager>().tick_day();
    const std::size_t before = r.events.size();
    add(r, "secret_bank", bank);
    // A divorce carried by the bank event is listed right after it, and only if the bank event
    // itself was added.
    if (r.events.size() > before && bank.divorce) add(r, "divorce", *bank.divorce);
  }
  // This manager answers with a pointer, null when there is nothing to report; the record is
  // turned into JSON at once, so the report keeps no pointer to it.
  if (const GikRecord* g = svc.get<GikManager>().tick_day()) r.events.push_back({"gik", to_json(*g)});
  add(r, "butterfly", svc.get<ButterflyManager>().tick_day());
  add(r, "divorce", svc.get<DivorceManager>().tick_day());
  add(r, "gold", svc.get<GoldManager>().tick_day());
  for (const EventPayload& p : svc.get<GinKhaoManager>().tick_day()) add(r, "gin_khao", p);
  add(r, "gamble", svc.get<GamblingDebtManager>().tick_day());
  {
    Json saying = svc.get<WifeSayingsManager>().tick_day();
    if (saying.is_object() && !saying.empty()) r.events.push_back({"saying", std::move(saying)});
  }
  add(r, "airport", svc.get<AirportRoamManager>().tick_day());
  add(r, "wife_trip", svc.get<WifeAbsenceManager>().tick_day());
  {
    const AppliedCard card = svc.get<RandomEventManager>().tick_day();
    if (!card.empty()) r.events.push_back({"card", card.to_json()});
  }
  {
    const TwistRow twist = svc.get<TwistManager>().tick_day();
    if (!twist.empty()) r.events.push_back({"twist", twist.to_json()});
  }

  // Tests the day that ended, so the books run at the end of days 7, 14 and so on.
  if (r.day % 7 == 0) {
    r.week = svc.get<EconomyManager>().apply_week_economy();
    r.has_week = true;
  }
  gs.day += 1;
  if (gs.current_mode == "endless") gs.endless_days_survived += 1;
  // The money share is a whole-number division: with 2550 money, relationship 60 and beach_bum
  // set, the night scores 10 + 25 + 60 + 25 = 120.
  if (gs.current_mode == "arcade") gs.arcade_score += 10 + gs.money / 100 + gs.relationship + (gs.beach_bum ? 25 : 0);
  gs.day_advanced.emit(gs.day);
  gs.stats_changed.emit();
  svc.get<AudioBus>().play_sfx("day");
  // Rolled before the save is requested, so the new day's want belongs to the saved state.
  svc.get<WifeWantManager>().roll_want();
  held.save.autosave();
  return r;
}

}  // namespace zt
