/*
 * Moves money from the shared wallet into two hidden accounts and raises suspicion on each side
 * until a nightly roll exposes one. tick_day drives the night in a fixed order: siphons, then
 * suspicion, then the discovery roll, which therefore sees the night's new balances. A discovery
 * empties the account, hits the wallet and the marriage, and may start divorce proceedings. The
 * player's stash, the weekly skim and uncovered secrets feed the same balances and suspicions from
 * outside the tick.
 */
#include "autoload/SecretBankManager.hpp"

#include <algorithm>
#include <memory>

#include "autoload/AudioBus.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/UpToYouManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// Caps at the top only, for example 98 raised by 5 gives 100; callers pass positive steps.
void raise(int& suspicion, int by) { suspicion = std::min(100, suspicion + by); }

EventPayload siphon_record(const char* side, int amount) {
  EventPayload r;
  r.side = side;
  r.amount = amount;
  return r;
}

}  // namespace

// ---- the nightly tick -----------------------------------------------------------------

EventPayload SecretBankManager::tick_day() {
  // After a divorce the whole tick stops, the day count included.
  if (svc_.get<DivorceManager>().is_divorced()) return {};
  days_since_discovery += 1;
  const EventPayload his = siphon_husband();
  const EventPayload hers = siphon_wife();
  raise_daily_suspicion();

  // The count is raised before this test and set to 0 by a discovery, so the three nights after
  // one are free of rolls and the fourth rolls again. The 99 of a new run allows a roll on the
  // first night.
  if (days_since_discovery >= 4) {
    EventPayload found = discovery_roll();
    if (!found.empty()) return found;
  }
  // Reached only when nothing was discovered tonight. The 8% draw comes last, so no random number
  // is used when the other conditions fail. Equal suspicions count as the wife's side.
  if (days_since_discovery >= 2 && (husband_suspicion > 35 || wife_suspicion > 35) && svc_.rng().chance(0.08)) {
    const bool hers_side = wife_suspicion >= husband_suspicion;
    EventPayload r;
    r.id = hers_side ? "near_miss_wife" : "near_miss_husband";
    r.side = hers_side ? "wife" : "husband";
    r.title = "Bank App Almost Opened";
    r.title_th = "เกือบเปิดแอปธนาคาร";
    r.body = "A thumb hovers over the banking app. Someone quickly changes the subject to buffalo feed.";
    r.body_th = "นิ้วโป้งใครบางคนลอยอยู่เหนือแอปธนาคาร แล้วมีคนรีบเปลี่ยนเรื่องไปคุยเรื่องอาหารควาย";
    r.react = "secret_bank_near";
    return r;
  }
  // His siphon is looked at first, so it is the one reported when both are large. Smaller ones
  // return nothing here, yet the money has moved and siphoned has been emitted.
  for (const EventPayload* s : {&his, &hers})
    if (s->amount && *s->amount >= 1500) return *s;
  return {};
}

// The 800 baht floor keeps the range valid: a quarter of 800 is 200, still above the lower bound
// of 150. From 8800 baht the upper bound stays at 2200. Playing with real_husband set raises the
// nightly chance from 18% to 28%.
EventPayload SecretBankManager::siphon_husband() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (husband_discovered || gs.money < 800) return {};
  if (!rng.chance(gs.real_husband ? 0.28 : 0.18)) return {};
  const int take = rng.randi_range(150, std::min(2200, gs.money / 4));
  gs.money -= take;
  husband_balance += take;
  raise(husband_suspicion, rng.randi_range(2, 6));
  siphoned.emit("husband", take);
  return siphon_record("husband", take);
}

// Runs after his siphon and so works on the wallet he has left. At the 600 baht floor a third is
// exactly 200, which makes the range a single value; the 2800 cap applies from 8400 baht.
EventPayload SecretBankManager::siphon_wife() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (wife_discovered || gs.money < 600) return {};
  if (!rng.chance(gs.play_as_wife ? 0.35 : 0.22)) return {};
  const int take = rng.randi_range(200, std::min(2800, gs.money / 3));
  gs.money -= take;
  wife_balance += take;
  raise(wife_suspicion, rng.randi_range(1, 5));
  siphoned.emit("wife", take);
  return siphon_record("wife", take);
}

// The steps add up within a night: with every condition met and no ignored want, his suspicion
// rises by 4 and hers by 6. Balances count only above their limits, so exactly 5000 or 8000 adds
// nothing.
void SecretBankManager::raise_daily_suspicion() {
  GameState& gs = svc_.get<GameState>();
  if (husband_balance > 5000) raise(husband_suspicion, 2);
  if (wife_balance > 8000) raise(wife_suspicion, 2);
  if (gs.secrets_unlocked >= 2) {
    raise(husband_suspicion, 1);
    raise(wife_suspicion, 1);
  }
  if (gs.butterfly_active) raise(wife_suspicion, 2);
  if (!svc_.get<GikManager>().giks().empty()) {
    raise(husband_suspicion, 1);
    raise(wife_suspicion, 1);
  }
  // Uses the flag as it stands now, so the wife's want has to be settled before this tick for the
  // same night to count.
  if (svc_.get<WifeWantManager>().want_ignored_this_tick) note_ignored_want();
}

void SecretBankManager::note_ignored_want() {
  Rng& rng = svc_.rng();
  raise(wife_suspicion, rng.randi_range(3, 8));
  raise(husband_suspicion, rng.randi_range(2, 6));
}

// ---- discovery -------------------------------------------------------------------------

double SecretBankManager::discovery_chance(const std::string& side) const {
  Services& svc = svc_;
  const GameState& gs = svc.get<GameState>();
  const bool hers = side == "wife";
  const int suspicion = hers ? wife_suspicion : husband_suspicion;
  const int balance = hers ? wife_balance : husband_balance;
  // Suspicion 60, a balance of 12000 and a relationship of 20 give 0.02 + 0.27 + 0.06 + 0.05 =
  // 0.40, or 0.10 in a sandbox run. With everything at its worst the sum is 0.62, which the clamp
  // cuts to 0.55; the sandbox quarter is taken before that clamp.
  double chance = 0.02 + 0.0045 * suspicion;
  if (balance > 10000) {
    chance += 0.06;
  } else if (balance > 5000) {
    chance += 0.03;
  }
  if (gs.relationship < 30) chance += 0.05;
  if (svc.get<UpToYouManager>().active()) chance += 0.04;
  if (gs.sandbox) chance *= 0.25;
  return std::clamp(chance, 0.0, 0.55);
}

// At most one account falls per night, since the first hit returns. The order matters for that
// reason: with chances of 0.4 and 0.3, the second side is found only 0.6 * 0.3 = 18% of the time.
// He goes first when his suspicion is higher, or on a coin toss when only his balance is.
EventPayload SecretBankManager::discovery_roll() {
  Rng& rng = svc_.rng();
  const bool his_first =
      husband_suspicion > wife_suspicion || (husband_balance > wife_balance && rng.chance(0.5));
  const char* order[2] = {"wife", "husband"};
  if (his_first) std::swap(order[0], order[1]);
  for (const char* side : order) {
    const bool exposed = std::string(side) == "wife" ? wife_discovered : husband_discovered;
    if (exposed) continue;
    if (rng.randf() < discovery_chance(side)) return discover(side);
  }
  return {};
}

// Does not test whether the side is already exposed; discovery_roll does that before calling.
EventPayload SecretBankManager::discover(const std::string& side) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  const bool hers = side == "wife";
  // Kept from before the seizure, because the texts, the signal and the divorce all need the
  // amount found and the balance is set to 0 further down.
  const int bal = hers ? wife_balance : husband_balance;
  (hers ? wife_discovered : husband_discovered) = true;
  (hers ? wife_suspicion : husband_suspicion) = 100;
  days_since_discovery = 0;

  gs.secrets_unlocked += 1;
  gs.stress = std::min(100, gs.stress + 35);
  gs.relationship = std::max(0, gs.relationship - rng.randi_range(35, 55));
  gs.set_flag("secret_bank_discovered", true);
  gs.set_flag("secret_bank_" + side, true);
  gs.gallery_unlock("secret_bank_" + side);

  EventPayload rec;
  rec.id = "discover_" + side;
  rec.side = side;
  rec.balance = bal;
  rec.react = "secret_bank";
  if (hers) {
    rec.title = "WIFE'S SECRET ACCOUNT EXPOSED";
    rec.title_th = "บัญชีลับเมียถูกเปิดโปง";
    rec.body = strf("A statement screenshot lands in the family chat. Gold shops nod in respect; the marriage files "
                    "for war. Balance: %d฿.",
                    bal);
    rec.body_th = strf("ภาพสลิปยอดบัญชีหลุดเข้ากลุ่มไลน์ครอบครัว ร้านทองพยักหน้าด้วยความนับถือ ชีวิตคู่ประกาศสงคราม "
                       "ยอด: %d฿",
                       bal);
  } else {
    rec.title = "HUSBAND'S SECRET ACCOUNT EXPOSED";
    rec.title_th = "บัญชีลับสามีถูกเปิดโปง";
    rec.body = strf("A hidden banking app, found at 2 a.m. She smiles the smile that ends empires; lawyers sharpen "
                    "their pencils. Balance: %d฿.",
                    bal);
    rec.body_th = strf("เธอเจอแอปธนาคารที่ซ่อนไว้ตอนตีสอง แล้วยิ้มแบบที่ทำให้อาณาจักรล่มสลาย ทนายเริ่มเหลาดินสอ ยอด: %d฿",
                       bal);
  }
  gs.public_log("secret_bank", rec.title, rec.body, rec.body_th);
  AudioBus& audio = svc_.get<AudioBus>();
  audio.play_sfx("secret");
  audio.play_sfx("twist");
  // Listeners run before the seizure, so they still see the old balance and wallet.
  discovered.emit(side, bal);

  // The seizure takes what the wallet holds, never raising an overdraft.
  if (hers) {
    wife_balance = 0;
    gs.money -= affordable_part(gs.money, rng.randi_range(2000, 8000));
  } else {
    husband_balance = 0;
    // Six tenths of his account pass to hers, so 10000 baht found adds 6000 to her balance. When
    // hers is the one found, nothing goes to him.
    wife_balance += mul_cut(bal, 0.6);
    gs.money -= affordable_part(gs.money, rng.randi_range(1000, 4000));
  }
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<EconomyManager>().after_money_change();

  EventPayload divorce;
  // The relationship tested here already includes tonight's drop. The 75% draw happens only when
  // the balance is under 1500 and the relationship is 25 or more.
  if (bal >= 1500 || gs.relationship < 25 || rng.chance(0.75))
    divorce = svc_.get<DivorceManager>().start_proceedings("secret_" + side, bal);
  // Set even when no proceedings start; the pointer then leads to a default payload, so readers
  // test the payload and not the pointer.
  rec.divorce = std::make_shared<const EventPayload>(std::move(divorce));

  // Comes last so that the save includes the seizure and any proceedings.
  svc_.get<SaveManager>().autosave();
  return rec;
}

// ---- the player's stash, her skim, the seeds ---------------------------------------------

EventPayload SecretBankManager::stash_for_player(int amount) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  EventPayload rec;
  rec.ok = false;
  // This refusal carries only ok = false and the one for a thin wallet adds texts, so a caller
  // cannot count on a title being there.
  if (svc_.get<DivorceManager>().is_divorced() || gs.sandbox) return rec;
  const bool hers = gs.play_as_wife;
  // 200 baht stay in the wallet and the smallest stash is 200, so less than 400 is refused. That
  // check also keeps the bounds of the clamp below in order.
  const int max_take = std::max(0, gs.money - 200);
  if (max_take < 200) {
    rec.title = "Can't stash";
    rec.title_th = "ซ่อนเงินไม่ได้";
    rec.body = "Wallet too thin for a secret life.";
    rec.body_th = "กระเป๋าบางเกินจะมีชีวิตลับ";
    return rec;
  }
  // Zero or a negative amount asks for a random one. With 500 baht the limit is 300 and both ends
  // of the range become 300. A given amount is fitted in: with 1000 baht, 50 becomes 200 and 5000
  // becomes 800.
  int take = amount > 0 ? amount : rng.randi_range(std::min(400, max_take), std::min(3500, max_take));
  take = std::clamp(take, 200, max_take);
  gs.money -= take;
  if (hers) {
    wife_balance += take;
    raise(wife_suspicion, rng.randi_range(6, 14));
  } else {
    husband_balance += take;
    raise(husband_suspicion, rng.randi_range(8, 16));
  }
  gs.stress += 4;
  gs.clamp_stats();
  gs.public_log("secret_bank", "SECRET STASH",
                strf("You hid %d฿ in the %s secret account. Balances exist. So does fate.", take,
                     hers ? "wife" : "husband"),
                strf("คุณซ่อน %d฿ ในบัญชีลับฝั่ง%s ยอดมีจริง โชคชะตาก็มี", take, hers ? "เมีย" : "สามี"));
  gs.stats_changed.emit();
  svc_.get<EconomyManager>().after_money_change();
  siphoned.emit(hers ? "wife" : "husband", take);
  svc_.get<SaveManager>().autosave();

  rec.ok = true;
  rec.side = hers ? "wife" : "husband";
  rec.amount = take;
  rec.title = "Secret Stash";
  rec.title_th = "ซ่อนเงินลับ";
  rec.body = strf("Moved %d฿ into the shadow account. Suspicion: climbing.", take);
  rec.body_th = strf("ย้าย %d฿ เข้าบัญชีเงา ความน่าสงสัย: ไต่ขึ้น", take);
  rec.react = "secret_bank";
  return rec;
}

// Between 35% and 75% of the spending counts as hidden, so 1000 baht adds roughly 350 to 750. Only
// her balance and suspicion change here: the wallet is not charged and siphoned is not emitted.
int SecretBankManager::week_wife_skim(int wife_spend) {
  if (wife_spend <= 0 || wife_discovered || svc_.get<DivorceManager>().is_divorced()) return 0;
  const int into = cut(wife_spend * svc_.rng().randf_range(0.35, 0.75));
  wife_balance += into;
  raise(wife_suspicion, 2);
  return into;
}

// Called by SecretManager::unlock_random, whose table ids must match these strings; an unknown id
// does nothing. The money is added without being taken from the wallet.
void SecretBankManager::seed_from_secret(const std::string& id) {
  Rng& rng = svc_.rng();
  if (id == "husband_secret_account" || id == "fake_meeting") {
    husband_balance += rng.randi_range(1200, 4000);
    raise(husband_suspicion, 10);
  } else if (id == "wife_secret_account" || id == "gold_plan") {
    wife_balance += rng.randi_range(3000, 9000);
    raise(wife_suspicion, 12);
  }
}

// ---- run start and save ------------------------------------------------------------------

void SecretBankManager::reset() {
  Rng& rng = svc_.rng();
  husband_balance = rng.randi_range(800, 3500);
  wife_balance = rng.randi_range(2500, 12000);
  husband_suspicion = rng.randi_range(5, 18);
  wife_suspicion = rng.randi_range(8, 22);
  husband_discovered = false;
  wife_discovered = false;
  days_since_discovery = 99;
}

Json SecretBankManager::to_save() const {
  // Starts from the kept unknown keys and then sets the known ones, so the current values win.
  Json d = kept_.base();
  d["husband_balance"] = husband_balance;
  d["wife_balance"] = wife_balance;
  d["husband_suspicion"] = husband_suspicion;
  d["wife_suspicion"] = wife_suspicion;
  d["husband_discovered"] = husband_discovered;
  d["wife_discovered"] = wife_discovered;
  d["days_since_discovery"] = days_since_discovery;
  return d;
}

void SecretBankManager::from_save(const Json& d) {
  // load_game passes an empty object when the save has no such entry, so an existing run gets
  // fresh random balances instead of two empty accounts.
  if (!d.is_object() || d.empty()) {
    kept_.clear();
    reset();
    return;
  }
  // A field added to the class belongs in this list as well as in to_save and the reads below.
  kept_.take(d, {"husband_balance", "wife_balance", "husband_suspicion", "wife_suspicion", "husband_discovered",
                 "wife_discovered", "days_since_discovery"});
  husband_balance = js::ranged(d, "husband_balance", 0, -kSaneMoney, kSaneMoney);
  wife_balance = js::ranged(d, "wife_balance", 0, -kSaneMoney, kSaneMoney);
  husband_suspicion = js::ranged(d, "husband_suspicion", 0, -kSaneCount, kSaneCount);
  wife_suspicion = js::ranged(d, "wife_suspicion", 0, -kSaneCount, kSaneCount);
  husband_discovered = js::b(d, "husband_discovered", false);
  wife_discovered = js::b(d, "wife_discovered", false);
  days_since_discovery = js::ranged(d, "days_since_discovery", 99, 0, kSaneCount);
}

}  // namespace zt
