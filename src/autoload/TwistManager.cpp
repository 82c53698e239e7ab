/*
 * Rolls for a major twist each night, picks one, applies its changes to the run and records it.
 * tick_day guards the roll with a cooldown and then hands over to fire_twist, which can also be
 * called directly. fire_twist calls apply before it records the twist and emits the signal, so
 * listeners see the changed run and the reset cooldown.
 */
#include "autoload/TwistManager.hpp"

#include <algorithm>

#include "autoload/AudioBus.hpp"
#include "autoload/BeachBumManager.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/UpToYouManager.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// The bonuses simply add up: the curse alone gives 0.04 + 0.12 = 0.16, and with every condition
// true the sum is 0.44.
double TwistManager::daily_chance() const {
  Services& svc = svc_;
  const GameState& gs = svc.get<GameState>();
  double chance = 0.04;
  if (gs.secrets_unlocked >= 3) chance += 0.05;
  if (gs.butterfly_active) chance += 0.04;
  if (gs.relationship < 20) chance += 0.05;
  if (gs.has_flag("secret_bank_discovered")) chance += 0.06;
  if (svc.get<DivorceManager>().in_proceedings()) chance += 0.08;
  if (svc.get<UpToYouManager>().active()) chance += 0.12;
  return chance;
}

// The counter rises before the test, so with a cooldown of 5 the four nights after a twist return
// an empty row and the fifth is the first to roll.
TwistRow TwistManager::tick_day() {
  days_since_twist += 1;
  const int cooldown = svc_.get<UpToYouManager>().active() ? 3 : 5;
  if (days_since_twist < cooldown) return {};
  if (svc_.rng().randf() > daily_chance()) return {};
  return fire_twist();
}

TwistRow TwistManager::fire_twist(bool in_deck_turn) {
  const std::size_t kinds = Twists::all().size();
  TwistRow t = Twists::pick(svc_);
  auto seen = [&](const std::string& id) {
    return std::find(twists_seen.begin(), twists_seen.end(), id) != twists_seen.end();
  };
  // The redraws are capped at ten, so the loop ends even when the picks keep landing on seen
  // twists; the last pick is then used although it is a repeat.
  for (int again = 0; again < 10 && twists_seen.size() < kinds && seen(t.id); ++again) t = Twists::pick(svc_);
  last_variant = t.variant;
  apply(t, in_deck_turn);
  twists_seen.push_back(t.id);
  days_since_twist = 0;
  twist_fired.emit(t);
  return t;
}

void TwistManager::apply(const TwistRow& t, bool in_deck_turn) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  gs.public_log("twist", t.title, t.body, t.body_th);
  gs.gallery_unlock("twist_" + t.id);

  // A scramble draws fresh values in place of applying the row's other fields. The beach flag
  // follows the new money: 499 sets it, 500 clears it.
  if (t.scramble) {
    gs.money = rng.randi_range(200, 8000);
    gs.relationship = rng.randi_range(10, 90);
    gs.beach_bum = gs.money < 500;
    gs.stats_changed.emit();
    svc_.get<AudioBus>().play_sfx("twist");
    return;
  }
  // Fixed values go in before the delta, so a row with both ends at the set amount plus the delta.
  if (t.money_set) gs.money = *t.money_set;
  if (t.money_delta) gs.money += *t.money_delta;
  if (t.relationship_set) gs.relationship = *t.relationship_set;
  if (t.buffalo_health) gs.buffalo_health = *t.buffalo_health;
  for (const std::string& f : t.flags_add) gs.set_flag(f, true);

  // This runs after the money changes because the beach test must see the balance the twist
  // leaves.
  if (t.lose_everything) {
    gs.income = 0;
    gs.expenses = 500;
    gs.secrets_unlocked = std::max(gs.secrets_unlocked, 1);
    if (t.beach_bum || gs.money <= 0)
      svc_.get<BeachBumManager>().enter_beach_bum("Major twist destroyed your life (temporarily).");
  }
  if (t.id == "divorce_papers")
    svc_.get<DivorceManager>().start_proceedings("twist_divorce_papers", svc_.get<SecretBankManager>().total_secret());
  if (t.id == "pattaya_balcony") {
    EffectSet fx;
    const bool voluntary = t.variant == "voluntary";
    fx.dignity = voluntary ? -25 : -40;
    fx.reputation = voluntary ? -8 : -20;
    fx.stress = voluntary ? -20 : 30;
    fx.energy = voluntary ? -40 : -50;
    gs.apply_effects(fx);
  }
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<AudioBus>().play_sfx("twist");
  if (in_deck_turn) return;
  svc_.get<EconomyManager>().after_money_change();
  svc_.get<SaveManager>().autosave();
}

Json TwistManager::to_save() const {
  Json d = kept_.base();
  d["twists_seen"] = twists_seen;
  d["days_since_twist"] = days_since_twist;
  return d;
}

void TwistManager::from_save(const Json& d) {
  kept_.take(d, {"twists_seen", "days_since_twist"});
  twists_seen = js::strings(d, "twists_seen");
  days_since_twist = js::ranged(d, "days_since_twist", 0, 0, kSaneCount);
}

}  // namespace zt
