// Feeding the partner, the season's skill check mixed between cards, the
// stakes every finished minigame settles, and the partner's business.
#include <algorithm>

#include "autoload/AudioBus.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/DemandDeckTurn.hpp"
#include "autoload/GameState.hpp"
#include "autoload/StoryThreads.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"

namespace zt {

using deck_turn::spec;
using deck_turn::stake;

namespace {

const std::vector<std::string> kLoopGames = {"plates", "connect4", "books", "investigate"};

bool contains(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

// ---- feeding -------------------------------------------------------------------

FeedResult DemandDeck::feed_wife() {
  // r.ok is set to true only at the end, so both refusals below leave with their text and without
  // touching a meter, the feeding counters or the save.
  FeedResult r;
  if (run_over || beach_bum || solo || between_women || wife_name.empty()) {
    r.outcome_en = "Nobody to feed.";
    r.outcome_th = "ไม่มีใครให้กิน";
    return r;
  }
  if (wife_away) {
    r.outcome_en = "She’s away. Rice waits.";
    r.outcome_th = "เธอไม่อยู่ ข้าวรอ";
    return r;
  }
  Rng& rg = rng();
  // Both are judged on the hunger before the meal. A feeding at 60 takes off 28 to 42 and leaves
  // 18 to 32; tested afterwards, the same meal could pass for a second helping of someone full.
  const bool hungry = hunger >= 55;
  const bool full = hunger <= 25;
  add_cash(-rg.randi_range(3, 7));
  hunger = std::max(0, hunger - rg.randi_range(28, 42));
  // Counted before the test below, so feeds_this_season >= 2 is already true on the second feeding
  // of a season.
  feeds_this_season += 1;
  seasons_unfed = 0;

  bool fattened = false;
  if (hungry) {
    add_love(5);
    add_chaos(-4);
    r.react = "food_ask";
    r.outcome_en = "Rice, finally. She stops complaining mid-sentence and the hunger drops.";
    r.outcome_th = "ได้กินข้าวสักที เธอหยุดบ่นกลางประโยค ความหิวลดลง";
  } else if (full || feeds_this_season >= 2) {
    // Reached with hunger at 25 or less, or on a repeat feeding this season. hungry is tested
    // first, so a second feeding at 55 or more still counts as needed and adds no plumpness.
    fattened = true;
    feed_plump = std::min(60, feed_plump + rg.randi_range(6, 12));
    add_love(1);
    add_chaos(2);
    r.react = "spending";
    r.outcome_en = "A second helping she did not need. She is getting plump, and she blames you.";
    r.outcome_th = "จานที่สองที่ไม่จำเป็นเลย เธอเริ่มอวบขึ้น แล้วก็โทษคุณ";
  } else {
    add_love(3);
    add_chaos(-2);
    r.react = "food_ask";
    r.outcome_en = "You feed her. Peace, measured in mouthfuls.";
    r.outcome_th = "คุณป้อนข้าวเธอ ความสงบวัดกันเป็นคำ ๆ";
  }

  if (rg.chance(fattened ? 0.55 : 0.35)) {
    // The stake is stored in the deck now; when the game ends, apply_minigame_result reads it
    // there to choose the dinner_rush branch. It is set before _save runs, so to_save can include
    // it.
    pending_mg = stake("dinner_rush");
    r.minigame = spec(rg.chance(0.7) ? "plates" : "books", "DINNER RUSH", "Keep plates spinning while she eats.",
                      "dinner_rush");
  }
  r.ok = true;
  r.hunger = hunger;
  r.feed_plump = feed_plump;
  gs().gallery_unlock("fed_wife");
  meters_changed.emit();
  _save();
  return r;
}

// ---- the season's skill check ----------------------------------------------------

bool DemandDeck::should_mix_minigame() const {
  if (run_over) return false;
  if (const MiniGameManager* mg = svc_.find<MiniGameManager>(); mg && mg->is_busy()) return false;
  if (day < 2 && turns_since_mg < 1) return false;
  // The opener shortens the wait from two turns to one. With turns_since_mg at 1 this returns true
  // while the opener is pending; once pop_mixed_minigame has cleared it, the same count gives
  // false until it reaches 2.
  if (loop_opener_pending && turns_since_mg >= 1) return true;
  return turns_since_mg >= 2;
}

// Chooses a game at random from those not played lately, with extra weight for the deck's current
// state, and books it as pending. It changes the counters and history and does not ask
// should_mix_minigame, so call it only when a game will really be offered.
MinigameSpec DemandDeck::pop_mixed_minigame() {
  loop_opener_pending = false;
  turns_since_mg = 0;
  std::vector<std::string> pool;
  for (const auto& g : kLoopGames)
    if (!contains(recent_minigames, g)) pool.push_back(g);
  // recent_minigames comes from the save unshortened, so it may name all four games. The refill
  // keeps the pool from being empty, which the draw below relies on.
  if (pool.empty()) pool = kLoopGames;
  // Extra weight goes only to games still open; a barred one is not brought back. If only books
  // was played lately, the pool is plates, connect4 and investigate; hunger 80 and a short deal
  // add plates twice, which makes its chance 3 in 5, and a business adds nothing.
  const std::vector<std::string> base = pool;
  if (hunger >= 70 && contains(base, "plates")) pool.push_back("plates");
  if (business && contains(base, "books")) pool.push_back("books");
  if (wife_deal == DEAL_SHORT && contains(base, "plates")) pool.push_back("plates");
  if (wife_deal == DEAL_LONG && contains(base, "investigate")) pool.push_back("investigate");
  const std::string game = pool[static_cast<std::size_t>(rng().below(static_cast<int>(pool.size())))];
  // The newest goes to the back and the oldest drops off the front. With plates, books and
  // connect4 stored, investigate is the one game open; after it is played, plates is free again.
  recent_minigames.push_back(game);
  while (recent_minigames.size() > 3) recent_minigames.erase(recent_minigames.begin());
  pending_mg = stake("loop_mix");

  const std::string deal_en(deal_label_en(wife_deal));
  MinigameSpec s = spec(game, strf("SKILL CHECK · %s", deal_en.c_str()),
                        strf("Loop mix — every mode shows up. Deal: %s", deal_tempo_note_en().c_str()), "loop_mix");
  s.ctx.prompt = "Which clue is true this season?";
  s.ctx.clues = std::vector<std::string>{"She already ate (lie)", "Buffalo WhatsApp is a sticker pack",
                                         "Auntie is watching the till"};
  return s;
}

// ---- the business ----------------------------------------------------------------

void DemandDeck::_start_business(const std::string& type) {
  Business b;
  b.type = (type == "bar" || type == "nails" || type == "massage") ? type : "bar";
  business = b;
  gs().set_flag("has_business", true);
  gs().gallery_unlock("business_" + b.type);
}

// Also ends the loop and debt threads that apply_minigame_result starts for a shift, which would
// otherwise outlive the business.
void DemandDeck::_clear_business() {
  business.reset();
  gs().set_flag("has_business", false);
  threads().clear("business_loop");
  threads().clear("business_debt");
}

std::string DemandDeck::_minigame_for_business(const std::string& type) {
  return type == "massage" ? "connect4" : "plates";
}

// ---- settling a minigame -----------------------------------------------------------

namespace {

struct Settle {
  std::string en, th, react = "saying";
};

}  // namespace

// Turns the tier of a finished minigame into meter changes, using the stake stored when the game
// was offered. Each branch fills s and adjusts the deck; the closing steps are shared.
OutcomeRecord DemandDeck::apply_minigame_result(const MinigameResult& result) {
  std::string tier = result.tier.empty() ? std::string("ok") : result.tier;
  if (result.payload.is_object() && result.payload.contains("error")) {
    // The runner could not play (busy, no host, no game): nobody lost.
    const Json& e = result.payload["error"];
    svc_.log().warn(strf("Deck: minigame \"%s\" could not run (%s); settled as ok", result.id.c_str(),
                         e.is_string() ? e.get<std::string>().c_str() : "error"));
    // Overrides whatever tier came with the error, so neither a win nor a loss is booked.
    tier = "ok";
  }
  // The deck's own record comes first; the payload's stake counts only if the deck has none. With
  // neither, stk stays empty and the result is settled by the general branch at the end.
  std::string stk = pending_mg ? pending_mg->stake : std::string();
  if (stk.empty() && result.payload.is_object()) {
    const auto it = result.payload.find("stake");
    if (it != result.payload.end() && it->is_string()) stk = it->get<std::string>();
  }
  const std::optional<PendingMinigame> pend = pending_mg;
  Settle s;
  // Holds for every stake, so a dinner rush also puts off the next skill check.
  turns_since_mg = 0;
  GameState& g = gs();
  // Any tier other than these two falls into the losing branch, except under buffalo_callout,
  // which tests for "fail" by name.
  const bool win = tier == "win", ok = tier == "ok";

  if (stk == "dinner_rush") {
    if (win) {
      add_love(3);
      add_chaos(-3);
      hunger = std::max(0, hunger - 8);
      s = {"Dinner rush nailed. She hums between bites.", "รับมือมื้อเย็นได้เป๊ะ เธอฮัมเพลงระหว่างกิน", "food_ask"};
    } else if (ok) {
      s = {"Dinner happened. One plate cracked.", "มื้อเย็นผ่านไปได้ จานร้าวไปหนึ่งใบ", "saying"};
    } else {
      add_chaos(6);
      add_love(-2);
      feed_plump = std::min(60, feed_plump + 4);
      s = {"Plates down, sauce everywhere. She still finished the rice.",
           "จานร่วงหมด ซอสกระจายเต็มพื้น แต่เธอก็ยังกินข้าวจนหมดจาน", "bad"};
    }
  } else if (stk == "loop_mix") {
    const std::string tag = strf(" [%s]", std::string(deal_label_en(wife_deal)).c_str());
    // A short deal widens the swings in cash, +6 or -5 against +4 or -3. A long deal works through
    // the other meters: a win gives 4 love and 2 buffalo, a loss costs 2 love and adds 9 chaos
    // rather than 6.
    const bool shrt = wife_deal == DEAL_SHORT, lng = wife_deal == DEAL_LONG;
    if (win) {
      add_cash(shrt ? 6 : 4);
      add_chaos(-4);
      add_love(lng ? 4 : 2);
      if (lng) add_buffalo(2);
      s = {"Skill check won. The season softens." + tag, "ผ่านบททดสอบฝีมือ ฤดูนี้อ่อนโยนลง" + tag, "recover"};
    } else if (ok) {
      add_cash(1);
      s = {"Survived. The loop goes on." + tag, "รอดมาได้ วงจรเดินต่อไป" + tag, "saying"};
    } else {
      add_chaos(lng ? 9 : 6);
      add_cash(shrt ? -5 : -3);
      if (lng) add_love(-2);
      hunger = std::min(METER_MAX, hunger + 6);
      s = {"Skill check failed. She side-eyes the fridge." + tag, "สอบตกบททดสอบฝีมือ เธอเหล่มองตู้เย็น" + tag, "fail"};
    }
  } else if (stk == "buffalo_boss") {
    // The crisis stored with the game wins over the deck's flag, which may have changed since.
    const bool crisis = pend && pend->crisis ? *pend->crisis : buffalo_boss_crisis;
    buffalo_boss_cooldown = 8;
    if (win) {
      add_buffalo(crisis ? 28 : 20);
      add_chaos(-10);
      add_love(3);
      buffalo_boss_wins += 1;
      buffalo_boss_crisis = false;
      g.gallery_unlock("buffalo_boss_win");
      if (TrophyService* t = svc_.find<TrophyService>()) {
        t->unlock("buffalo_boss_slayer");
        int& believes = t->stats()["buffalo_believes"];
        // Adds 2 but stops at INT32_MAX, since signed overflow is undefined. INT32_MAX - 2 still
        // takes the full step; INT32_MAX - 1 is set to the maximum.
        believes = believes > INT32_MAX - 2 ? INT32_MAX : believes + 2;
        t->note_reigns_tick();
      }
      s = {"The boss is beaten — or convinced. The myth is restored, and it keeps watching, proudly.",
           "บอสแพ้แล้ว หรืออาจแค่ยอมเชื่อ ตำนานกลับมา และมันยังเฝ้ามองอยู่อย่างภาคภูมิ", "buffalo_boss"};
    } else if (ok) {
      add_buffalo(8);
      add_chaos(-2);
      buffalo_boss_crisis = false;
      s = {"A stalemate. The myth limps on.", "เสมอกัน ตำนานเดินกะเผลกต่อไป", "buffalo"};
    } else {
      add_buffalo(crisis ? -30 : -16);
      add_chaos(14);
      // A win or a draw ends a crisis; a loss in one leaves the flag as it is.
      if (!crisis) buffalo_boss_crisis = false;
      g.gallery_unlock("buffalo_boss_fail");
      s = {"The boss is unimpressed. The myth collapses.", "บอสไม่ประทับใจเลย ตำนานพังทลาย", "twist"};
    }
  } else if (stk == "buffalo_callout") {
    int truth = pend && pend->truth ? *pend->truth : buffalo_truth;
    if (truth < 0) {
      truth = rng().chance(0.42) ? 1 : 0;
      buffalo_truth = truth;
      if (pending_mg) pending_mg->truth = truth;
    }
    if (tier == "fail") {
      add_chaos(4);
      // Back to undecided, so a later callout that brings no truth of its own rolls afresh.
      buffalo_truth = -1;
      s = {"The investigation is inconclusive. The myth goes on.", "การสอบสวนไม่ได้ข้อสรุป ตำนานยังดำเนินต่อไป",
           "buffalo"};
    } else {
      if (truth == 0 && win) {
        gold_ban_left = GOLD_BAN_SEASONS;
        add_buffalo(-20);
        add_love(-6);
        add_chaos(6);
        g.gallery_unlock("buffalo_lie_caught");
        s = {"The fake buffalo is exposed, receipts and all. Gold asks are banned, and the village mocks you both.",
             "ควายปลอมถูกเปิดโปงพร้อมใบเสร็จ ห้ามขอทองไปอีกนาน และทั้งหมู่บ้านก็หัวเราะเยาะคุณทั้งคู่", "secret"};
      } else if (truth == 0) {
        // max keeps a longer ban already running; a plain assignment could shorten it.
        gold_ban_left = std::max(gold_ban_left, SEASONS_PER_YEAR);
        add_buffalo(-10);
        s = {"It smells like a scam. A soft gold ban; she sulks in stickers.",
             "กลิ่นเหมือนต้มตุ๋น ห้ามขอทองแบบเบา ๆ เธองอนผ่านสติกเกอร์", "buffalo"};
      } else {
        // Truth is 1 here, and a win or a draw ends the same way: the accusation was wrong however
        // well the game went.
        shame_eternal = true;
        add_love(-25);
        add_chaos(22);
        add_buffalo(8);
        threads().start("buffalo_shame", "thread_buffalo_shame", Json{{"years", 1000}, {"eternal", true}}, 0,
                        "1000 years of shame", "ความอับอาย 1000 ปี");
        threads().bump("buffalo_shame", 8, 0);
        g.gallery_unlock("buffalo_shame_eternal");
        s = {"The buffalo really was sick, and you called her a liar. A thousand years of shame begin.",
             "ควายป่วยจริง ๆ แต่คุณหาว่าเธอโกหก ความอับอายหนึ่งพันปีเริ่มต้นขึ้นแล้ว", "bad"};
      }
      buffalo_truth = -1;
    }
  } else if (stk == "sponsor_float") {
    if (win) {
      sponsor_float_left = 8;
      add_cash(12);
      add_chaos(-8);
      add_love(2);
      threads().start("sponsor_float", "thread_sponsor_float", Json{{"relief", true}}, 2, "Sponsor float",
                      "สปอนเซอร์ช่วยลอย");
      if (AudioBus* audio = svc_.find<AudioBus>()) audio->play_sfx("coins");
      s = {"The sponsor deal is won: the cash floor rises and the overnight drain eases for a while.",
           "ปิดดีลสปอนเซอร์ได้ เงินขั้นต่ำสูงขึ้น และรายจ่ายตอนกลางคืนเบาลงไปพักหนึ่ง", "recover"};
    } else if (ok) {
      sponsor_float_left = 3;
      add_cash(5);
      s = {"The sponsor helps a little. A short float.", "สปอนเซอร์ช่วยนิดหน่อย ลอยตัวได้สั้น ๆ", "gik"};
    } else {
      add_chaos(10);
      add_love(-4);
      if (pending_sponsor_event.empty()) pending_sponsor_event = rng().chance(0.55) ? "door" : "left";
      s = {"The sponsor flakes. A knock at the door is coming.", "สปอนเซอร์เทกัน อีกไม่นานจะมีคนมาเคาะประตู",
           "sponsor_door"};
    }
  } else if (stk == "business_setup" || stk == "business_shift") {
    // A business opens when its setup game is settled, and before the tier is looked at, so even a
    // lost setup leaves one open. A business that already exists is not replaced.
    if (!business && pend && pend->type && !pend->type->empty()) _start_business(*pend->type);
    const std::string type = business ? business->type : (pend && pend->type ? *pend->type : std::string("bar"));
    const std::string cap = utf8::capitalize(type);
    if (win) {
      add_cash(10);
      add_chaos(-4);
      add_love(2);
      if (business) {
        business->heat = std::max(0, business->heat - 2);
        business->cashflow = std::min(20, business->cashflow + 3);
      }
      threads().start("business_loop", "thread_business_shift",
                      Json{{"type", type}, {"heat", business ? business->heat : 0}}, 2,
                      strf("%s shift", cap.c_str()), strf("กะ%s", type.c_str()));
      threads().clear("business_debt");
      s = {strf("The %s shift is crushed: cash up, licence heat down.", cap.c_str()),
           strf("กะ%sผ่านฉลุย เงินเพิ่ม แรงกดดันเรื่องใบอนุญาตลดลง", type.c_str()),
           type == "bar" ? "bar_win" : "recover"};
    } else if (ok) {
      add_cash(3);
      if (business) business->days += 1;
      threads().start("business_loop", "thread_business_shift", Json{{"type", type}}, 2,
                      strf("%s (alive?)", cap.c_str()), strf("%s (ยังรอด?)", type.c_str()));
      s = {strf("The %s survived the rush. Barely.", cap.c_str()),
           strf("%sรอดจากช่วงคนแน่นมาได้ แบบเฉียดฉิว", type.c_str()), "saying"};
    } else {
      add_cash(-8);
      add_chaos(10);
      if (business) {
        business->heat = std::min(12, business->heat + 3);
        business->cashflow = std::max(-10, business->cashflow - 4);
      }
      threads().start("business_debt", "thread_business_debt", Json{{"type", type}, {"owed", 14}, {"fail", true}}, 1,
                      "Business debt", "หนี้ธุรกิจ");
      threads().bump("business_debt", 2, 1);
      s = {strf("The %s shift collapsed, and the partner vanished with the float.", cap.c_str()),
           strf("กะ%sพังไม่เป็นท่า แล้วหุ้นส่วนก็หอบเงินทอนหายไป", type.c_str()), "bar_fail"};
    }
    // Must follow the branches, since they start the thread that is advanced here. A lost setup
    // starts only business_debt.
    if (stk == "business_setup" && (win || ok)) threads().advance("business_loop", "thread_business_shift", 2);
  } else if (stk == "business_books") {
    if (win) {
      add_cash(8);
      add_chaos(-3);
      s = {"The books balance. The till survives auntie's audit.", "บัญชีลงตัว ลิ้นชักเงินรอดจากการตรวจของป้า",
           "recover"};
    } else if (ok) {
      add_cash(2);
      s = {"Close enough. The float is open to interpretation.", "ใกล้เคียงพอแล้ว เงินทอนในลิ้นชักแล้วแต่จะตีความ",
           "saying"};
    } else {
      add_cash(-10);
      add_chaos(8);
      threads().start("business_debt", "thread_business_debt", Json{{"owed", 10}}, 1, "Till missing", "ลิ้นชักหาย");
      s = {"The books do not balance. The float is missing.", "บัญชีไม่ลงตัว เงินทอนในลิ้นชักหายไป", "fail"};
    }
  } else {
    if (win) {
      add_cash(3);
      add_chaos(-2);
      s = {"You win the minigame. Slightly less doomed.", "คุณชนะมินิเกม ชะตากรรมดูดีขึ้นนิดนึง", "recover"};
    } else if (ok) {
      s = {"A draw. Life goes on.", "เสมอกัน ชีวิตก็ต้องเดินต่อไป", "saying"};
    } else {
      add_chaos(5);
      s = {"Minigame lost. Chaos files a complaint.", "แพ้มินิเกม ความวุ่นวายยื่นเรื่องร้องเรียน", "fail"};
    }
  }

  // Cleared only after the branches have used it and before _save, so the stake is not settled a
  // second time after a load.
  pending_mg.reset();
  g.day = day;
  g.relationship = love;
  // GameState keeps money on another scale: a cash of 55 becomes 4400. The clamp below then puts
  // its copies within its own limits.
  g.money = cash * 80;
  g.stress = chaos;
  g.buffalo_health = buffalo;
  g.clamp_stats();
  meters_changed.emit();
  _save();
  return OutcomeRecord{s.en, s.th, s.react};
}

}  // namespace zt
