// The season's night: drift by the partner's situation and deal, hunger,
// side counters, sponsors and the second woman, the calendar and ageing;
// the milestones, the emergency float and the endings.
#include <algorithm>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "autoload/StoryThreads.hpp"
#include "autoload/GameState.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// ---- the night ---------------------------------------------------------------

bool DemandDeck::_overnight_tick(bool tended) {
  // The birthday mark lasts from one night to the next: it is cleared here and set again by
  // _age_one_year, and _check_milestone and check_ending read it in between.
  Rng& r = rng();
  just_had_birthday = false;
  // A well-filled wallet earns the right to a new emergency float. The float itself lifts cash
  // only to 26, so it can't renew itself.
  if (cash >= 40) broke_floats = 0;

  // The three ways out of the night end here, so the calendar moves on whatever the partner's
  // situation is. The result tells whether a year was added.
  auto finish = [&] {
    const bool aged = _advance_calendar();
    meters_changed.emit();
    return aged;
  };

  // Alone, the night is short: love is held at 0, which check_ending doesn't punish in this state,
  // and cash is kept at 5 or more. Hunger, cooldowns, business and sponsors below are not touched.
  if (beach_bum || solo) {
    add_chaos(-1);
    cash = std::max(cash, 5);
    love = 0;
    return finish();
  }
  // While she is away nothing of the household drifts either; only the buffalo and chaos rise
  // before the calendar turns.
  if (wife_away) {
    add_buffalo(2);
    add_chaos(2);
    return finish();
  }

  // The service is optional here, so a game without it simply gets no relief.
  if (ComfortBuffs* buffs = svc_.find<ComfortBuffs>()) add_chaos(-buffs->chaos_overnight_relief());

  if (tended) {
    add_chaos(-3);
    // Care pays only up to a point: a streak of 3 to 5 has a 35% chance of 1 love, while 6 or more
    // costs 1. On the long deal the separate roll below can add 1 in both cases, so a streak of 7
    // may come out even.
    if (care_streak >= 6)
      add_love(-1);
    else if (care_streak >= 3 && r.chance(0.35))
      add_love(1);
    if (wife_deal == DEAL_LONG && care_streak >= 2 && r.chance(0.4)) add_love(1);
  } else {
    add_love(-3);
    add_chaos(2);
    // Neglect takes money only above 5 and never while a sponsor float is running.
    if (cash > 5 && sponsor_float_left <= 0) add_cash(-1);
  }

  if (wife_deal == DEAL_SHORT) {
    // The short deal charges 1 or 2 a night, but only with 5 or more in the wallet, so this charge
    // alone doesn't empty it. The long deal asks less often and leaves a larger reserve.
    if (cash > 4) add_cash(r.chance(0.55) ? -2 : -1);
    if (love > 20 && r.chance(0.35)) add_love(-1);
  } else if (wife_deal == DEAL_LONG) {
    if (cash > 8 && r.chance(0.4)) add_cash(-1);
    if (!tended) add_chaos(1);
  } else {
    // Any other deal has no running cost; from day 3 an empty sponsor list may add a little chaos
    // instead.
    if (sponsors.empty() && day >= 3 && r.chance(0.22)) add_chaos(1);
  }

  if (feeds_this_season == 0) {
    seasons_unfed += 1;
    // From 0, three unfed seasons give at most 66 and four at most 88, so the penalty at 70 can't
    // start before the fourth. It is tested after tonight's rise, so crossing the line counts at
    // once.
    hunger = std::min(METER_MAX, hunger + r.randi_range(14, 22));
    if (hunger >= 70) {
      add_love(-3);
      add_chaos(3);
    }
    // A second cost that looks at the number of unfed seasons and not at hunger; both can apply on
    // the same night.
    if (seasons_unfed >= 2) add_love(-2);
  } else {
    // Having been fed ends the count of unfed seasons but doesn't lower hunger here. With just one
    // feeding the extra plumpness may fade by 1; two or more hold it.
    seasons_unfed = 0;
    if (feed_plump > 0 && feeds_this_season == 1 && r.chance(0.25)) feed_plump -= 1;
  }

  // Cleared only now, because the block above needs the count of the season that is ending.
  feeds_this_season = 0;
  turns_since_mg += 1;
  if (!business) turns_since_business_pitch += 1;

  svc_.get<HusbandWantManager>().overnight_tick();

  if (gold_ban_left > 0) gold_ban_left -= 1;
  // Lowered before the next call, so _maybe_queue_buffalo_boss sees tonight's value and not
  // yesterday's.
  if (buffalo_boss_cooldown > 0) buffalo_boss_cooldown -= 1;

  _maybe_queue_buffalo_boss(false);

  if (sponsor_float_left > 0) {
    // The count drops first and the wallet is then lifted to 16, so a float of 3 helps on three
    // nights, the last of them included. On that last night its thread is closed as well. Costs
    // later in the night can still bring cash below 16.
    sponsor_float_left -= 1;
    cash = std::max(cash, 16);
    if (sponsor_float_left == 0 && threads().has_thread("sponsor_float")) threads().clear("sponsor_float");
  }

  if (business) {
    business->days += 1;
    // Income and loss are both limited to 4 a night: a cashflow of 7 pays 4, one of -9 costs 4,
    // one of 2 pays 2. On many nights the roll fails and nothing is booked.
    if (business->cashflow > 0 && r.chance(0.4))
      add_cash(std::min(4, business->cashflow));
    else if (business->cashflow < 0 && r.chance(0.45))
      add_cash(std::max(-4, business->cashflow));
  }

  if (love >= 45 && r.chance(0.45)) add_love(-1);

  // Chaos is looked at first, so from 80 up the buffalo suffers even in a loving house. When love
  // is high but its roll fails, the last roll still gets its chance.
  if (chaos >= 80)
    add_buffalo(-2);
  else if (love >= 55 && r.chance(0.45))
    add_buffalo(2);
  else if (r.chance(0.2))
    add_buffalo(r.randi_range(-2, 2));

  if (has_second()) {
    // A second woman without a day count starts from 0, so this night is her first.
    second->days = second->days.value_or(0) + 1;
    dual_pressure = std::min(100, dual_pressure + 4);
    add_chaos(2);
    add_love(-3);
    second->affection = std::clamp(second->affection + r.randi_range(-6, 4), 0, 100);
    // Now and then the night goes worse: with the 4 already added, the pressure rises by 16 in
    // all, enough to take 84 to 100.
    if (r.chance(0.22)) {
      dual_pressure = std::min(100, dual_pressure + 12);
      add_chaos(5);
      add_love(-6);
    }
    // Has to stay at the end of the block, as the lines above still use her record and
    // _dump_second ends the affair.
    if (second->affection == 0) {
      _dump_second();
      add_chaos(6);
    }
  }

  if (!sponsors.empty()) {
    // Done before the leaving check below, so tonight counts towards the two seasons a sponsor
    // must have stayed.
    for (auto& s : sponsors) s.days += 1;
    if (r.chance(0.2)) {
      const SponsorRecord& payer = sponsors[static_cast<std::size_t>(r.below(static_cast<int>(sponsors.size())))];
      add_cash(payer.rich ? 6 : 3);
      add_chaos(-1);
      if (TrophyService* trophies = svc_.find<TrophyService>()) trophies->note_sponsor_wire();
    }
    // One sponsor event waits at a time; while one is pending, neither the leaving nor the knock
    // is rolled.
    if (pending_sponsor_event.empty()) {
      // Only a sponsor of two seasons or more can walk out; with none of
      // those the leaving roll is not made and the knock gets its chance.
      std::vector<std::size_t> due;
      for (std::size_t i = 0; i < sponsors.size(); ++i)
        if (sponsors[i].days >= 2) due.push_back(i);
      // A leaving roll that is made and fails also lets the knock have its turn. So with somebody
      // due, a knock from day 2 comes in about 9.5 of 100 nights (0.86 times 0.11), and with
      // nobody due in 11.
      if (!due.empty() && r.chance(0.14)) {
        const std::size_t i = due[static_cast<std::size_t>(r.below(static_cast<int>(due.size())))];
        // Copied before the erase, which destroys the entry and shifts the ones behind it.
        const std::string name = sponsors[i].name;
        sponsors.erase(sponsors.begin() + static_cast<std::ptrdiff_t>(i));
        if (sponsors.empty()) gs().set_flag("has_sponsors", false);
        // The true marks him as already removed, which keeps the sponsor_leaves answer from taking
        // a second man off the roster.
        last_sponsor_event = SponsorEvent{"left", name, true};
        pending_sponsor_event = "left";
      } else if (day >= 2 && r.chance(0.11)) {
        pending_sponsor_event = "door";
      }
    }
  } else if (pending_sponsor_event.empty() && day >= 3 && r.chance(0.08)) {
    // Belongs to nights that began this step with no sponsors at all; a roster emptied just above
    // doesn't get this roll as well.
    pending_sponsor_event = "door";
  }

  family().overnight();
  threads().overnight();

  // Strikes grow at 100, are forgiven at 85 or less, and stay as they are from 86 to 99.
  // check_ending relies on that middle range when it pulls chaos back to 92.
  if (chaos >= 100)
    chaos_strikes += 1;
  else if (chaos <= 85)
    chaos_strikes = 0;

  return finish();
}

// Moves the month on, wrapping past 12, and adds a year each time SEASONS_PER_YEAR turns have gone
// by since day 1. If that constant were 4, the years would turn on days 5, 9 and 13. It reads day
// but doesn't advance it.
bool DemandDeck::_advance_calendar() {
  month += MONTHS_PER_TURN;
  while (month > 12) month -= 12;
  if (day > 1 && (day - 1) % SEASONS_PER_YEAR == 0) {
    _age_one_year();
    return true;
  }
  return false;
}

// Adds a year to both partners and then lets age take its toll. The look is read before and after,
// because only a change of band brings the larger shock to chaos and love.
void DemandDeck::_age_one_year() {
  Rng& r = rng();
  const std::string band_before = wife_look().id;
  age += 1;
  wife_age += 1;
  just_had_birthday = true;
  const WifeLook look = wife_look();
  if (look.id != band_before) {
    add_chaos(5);
    add_love(-3);
  } else if (look.plump >= 50 && r.chance(0.35)) {
    add_chaos(2);
  }
  // The age steps add up instead of replacing each other: at 90 this block, the one for 80 and the
  // one for 90 all run, giving 3 chaos for certain.
  if (age >= 70) {
    add_chaos(1);
    if (cash > 3 && r.chance(0.45)) add_cash(-1);
  }
  if (age >= 80) {
    if (r.chance(0.35)) add_love(-1);
    add_buffalo(r.chance(0.5) ? -2 : 1);
  }
  if (age >= 90) {
    add_chaos(2);
    // Unlike the charge at 70, which is rolled and needs more than 3 in the wallet, this one falls
    // due every year.
    add_cash(-1);
  }
}

// ---- milestones ----------------------------------------------------------------

std::optional<MilestoneRecord> DemandDeck::_check_milestone(const std::string& stage_before) {
  const GrowthStage stage = growth_stage();
  // The peak only rises, so a farm that falls back keeps its best stage. This happens even when no
  // milestone follows.
  if (_stage_rank(stage.id) > _stage_rank(peak_stage)) peak_stage = stage.id;
  GameState& g = gs();

  MilestoneRecord m;
  m.stage = stage;
  std::string gallery;
  const WifeLook look = wife_look();
  // The other looks have no milestone of their own, so entering one of them falls through to the
  // birthday and later tests.
  const bool look_band = look.id == "softening" || look.id == "auntie" || look.id == "buffalo_auntie" || look.id == "elder";
  static constexpr std::array<int, 9> kBirthdays{50, 60, 70, 75, 80, 85, 90, 95, 100};
  const bool round_age = std::find(kBirthdays.begin(), kBirthdays.end(), age) != kBirthdays.end();
  const bool anniversary = std::find(ANNIVERSARY_DAYS.begin(), ANNIVERSARY_DAYS.end(), day) != ANNIVERSARY_DAYS.end();

  // The tests form one chain, so a call yields at most one milestone. If she enters a new look in
  // the year he turns 60, the look is the one shown.
  if (just_had_birthday && look_band && !seen("look_" + look.id)) {
    m.id = "look_" + look.id;
    m.kind = "wife_look";
    m.title = strf("SHE’S ENTERING: %s", look.en.c_str());
    m.title_th = strf("เข้าสู่: %s", look.th.c_str());
    m.body = strf("%s, %d: beauty %d, plumpness %d. Time is winning, and the beauty-clinic adverts are getting louder.",
                  wife_name.c_str(), wife_age, look.beauty, look.plump);
    m.body_th = strf("%s อายุ %d: ความสวย %d ความอวบ %d เวลากำลังชนะ และโฆษณาคลินิกความงามก็ดังขึ้นทุกวัน",
                     wife_name.c_str(), wife_age, look.beauty, look.plump);
    gallery = m.id;
  } else if (just_had_birthday && round_age && !seen(strf("birthday_%d", age))) {
    // Kept at 0 or more, so an age past the lifespan doesn't promise negative years.
    const int left = std::max(0, lifespan - age);
    m.id = strf("birthday_%d", age);
    m.kind = "birthday";
    m.title = strf("HAPPY %d", age);
    m.title_th = strf("อายุ %d", age);
    m.body = strf("One more year. %s is %d (%s). Your body has about %d years left in it.", wife_name.c_str(),
                  wife_age, look.en.c_str(), left);
    m.body_th = strf("อีกหนึ่งปี %s อายุ %d (%s) ร่างกายคุณเหลืออีกราว %d ปี", wife_name.c_str(), wife_age,
                     look.th.c_str(), left);
    gallery = m.id;
  } else if (_stage_rank(stage.id) > _stage_rank(stage_before) && !seen("stage_" + stage.id)) {
    // Compared with the stage the caller noted earlier, not with the peak. The seen test keeps a
    // stage that was lost and regained from paying its reward again.
    m.id = "stage_" + stage.id;
    m.kind = "stage";
    m.title = strf("GROWTH: %s", stage.en.c_str());
    m.title_th = strf("เติบโต: %s", stage.th.c_str());
    m.body = strf("At %d, the marriage holds. The buffalo nods. Probably.", age);
    m.body_th = strf("อายุ %d ชีวิตคู่ยังมั่นคง ควายพยักหน้า (มั้งนะ)", age);
    add_love(3);
    add_buffalo(3);
    add_chaos(-4);
    gallery = "farm_" + stage.id;
  } else if (anniversary && !seen(strf("day_%d", day))) {
    m.id = strf("day_%d", day);
    m.kind = "anniversary";
    m.title = strf("TURN %d — still standing", day);
    m.title_th = strf("ตาที่ %d — ยังไม่พัง", day);
    m.body = strf("Age %d, month %d. She is still here, and so is the buffalo story.", age, month);
    m.body_th = strf("อายุ %d เดือน %d เธอยังอยู่ และเรื่องเล่าของควายก็ยังอยู่", age, month);
    add_cash(5);
    add_love(1);
    gallery = strf("farm_day_%d", day);
  } else {
    return std::nullopt;
  }
  // Reached only after one of the branches has filled in the id and the gallery key. Those two
  // differ for stages and anniversaries, whose pictures go under "farm_" keys.
  seen_milestones.push_back(m.id);
  g.gallery_unlock(gallery);
  meters_changed.emit();
  return m;
}

// ---- the emergency float -----------------------------------------------------

bool DemandDeck::_grant_emergency_float() {
  // Before day 3 the float is always granted; after that only if none is on the count. Early ones
  // count too: a float on day 2 means a refusal on day 5, unless a night in between began with 40
  // or more in cash.
  if (day >= 3 && broke_floats >= 1) return false;
  broke_floats += 1;
  cash = std::max(cash, 26);
  add_chaos(2);
  gs().public_log("economy", "EMERGENCY FLOAT",
                  "The empty wallet was saved by family money, overtime or a ride-app shift. A second empty wallet "
                  "means the sad staircase.",
                  "กระเป๋าเงินที่ว่างเปล่ารอดมาได้ด้วยเงินจากครอบครัว โอที หรือกะขับแอป ถ้าว่างอีกรอบ "
                  "จะเจอบันไดเศร้า");
  meters_changed.emit();
  return true;
}

// ---- endings -------------------------------------------------------------------

RunEnding DemandDeck::_end(const std::string& id, const std::string& title, const std::string& title_th,
                           const std::string& body, const std::string& body_th) {
  // Set first, so the state saved at the end of this function already says that the run is over,
  // and a later check_ending returns at once.
  run_over = true;
  RunEnding e;
  e.id = id;
  e.title = title;
  e.title_th = title_th;
  e.body = body;
  e.body_th = body_th;
  e.day = day;
  // The meters are copied as they stand now, so anything a caller wants reflected in the ending
  // has to be changed before this call.
  e.meters = meters();
  GameState& g = gs();
  g.gallery_unlock("reigns_" + id);
  g.public_log("reigns", title, body, body_th);
  _save();
  return e;
}

// Tests the endings in a fixed order and returns at the first that applies: age, being caught,
// love, cash, chaos, buffalo. It is more than a query: it can also refill the wallet, pull chaos
// back or call the buffalo boss, so each call may change the run.
EndingCheck DemandDeck::check_ending() {
  EndingCheck out;
  GameState& g = gs();
  if (run_over || g.sandbox) return out;
  const bool as_wife = g.play_as_wife;
  // Falls back to the partner who left, since the age ending can come when nobody is at home.
  const std::string named = !wife_name.empty() ? wife_name : left_wife_name;
  const std::string partner = !named.empty() ? named : "Someone";
  const std::string partner_th = !named.empty() ? named : "ใครสักคน";

  if (age >= lifespan) {
    if (as_wife)
      out.ending = _end("old_age", "ZOVREK WARRANTY EXPIRED", "ประกันzovrekหมดอายุ",
                        strf("He expired at %d. One polite tear, then the next arrival is already messaging.", age),
                        strf("เขาหมดอายุการใช้งานตอนอายุ %d น้ำตาหนึ่งหยดอย่างสุภาพ แล้วคนต่อไปก็ทักมาแล้ว", age));
    else
      out.ending = _end("old_age", "DIED OF OLD AGE", "ตายเพราะอายุ",
                        strf("You died at %d. %s gave you %d days of care, and the buffalo came to the funeral.", age,
                             partner.c_str(), day),
                        strf("คุณจากไปตอนอายุ %d %s ดูแลคุณมา %d วัน และควายก็มางานศพด้วย", age, partner_th.c_str(), day));
    return out;
  }
  // The roll comes last in the condition, so random numbers are used only after a birthday from 88
  // on.
  if (just_had_birthday && age >= 88 && age < lifespan && rng().chance(0.10)) {
    if (as_wife)
      out.ending = _end("old_age", "HE JUST… STOPPED", "เขา… หยุดเอง",
                        strf("He stopped at %d, mid-football. She is already checking flights.", age),
                        strf("เขาหยุดไปตอนอายุ %d กลางแมตช์ฟุตบอล ส่วนเธอเริ่มเช็กเที่ยวบินไปแล้ว", age));
    else
      out.ending = _end("old_age", "BODY GAVE OUT", "ร่างกายหมด",
                        strf("Your body quit at %d, short of the planned %d. The warranty expired mid-demand.", age,
                             lifespan),
                        strf("ร่างกายคุณหยุดทำงานตอนอายุ %d ยังไม่ถึง %d ตามแผน ประกันหมดอายุกลางคำขอพอดี", age,
                             lifespan));
    return out;
  }
  // Pressure alone is not enough: if the second woman has gone, a value of 100 does nothing here.
  // The test also makes it valid to read her name below.
  if (has_second() && dual_pressure >= 100) {
    std::string body = strf("Turn %d, age %d: %s and %s met at the same 7-Eleven.", day, age, wife_name.c_str(),
                            second->name.c_str());
    std::string body_th = strf("ตาที่ %d อายุ %d: %s กับ %s เจอกันที่เซเว่นสาขาเดียวกัน", day, age, wife_name.c_str(),
                               second->name.c_str());
    if (!sponsors.empty()) {
      body += strf(" Her %d sponsors watched it live.", sponsor_count());
      body_th += strf(" สปอนเซอร์ %d คนของเธอดูไลฟ์อยู่", sponsor_count());
    }
    out.ending = _end("caught", "CAUGHT — YOUR TWO PARTNERS", "จับได้ — สองคนของคุณ", body, body_th);
    return out;
  }
  // The exception is needed because the night sets love to 0 for a player who is alone.
  if (love <= 0 && !(beach_bum || solo)) {
    LeaveRecord leave;
    leave.old_name = !wife_name.empty() ? wife_name : left_wife_name;
    leave.old_cast = wife_cast;
    leave.solo = true;
    // The record is stored before _finalize_leave runs, with her name and cast taken while they
    // are still hers.
    last_leave = leave;
    _finalize_leave("love");
    std::string extra, extra_th;
    if (has_second()) {
      extra = strf(" %s left a sticker on the way out.", second->name.c_str());
      extra_th = strf(" %s ทิ้งสติกเกอร์ไว้ก่อนไป", second->name.c_str());
    } else if (!sponsors.empty()) {
      extra = strf(" The %d sponsors already had a group chat.", sponsor_count());
      extra_th = strf(" สปอนเซอร์ %d คนมีกลุ่มแชทกันอยู่แล้ว", sponsor_count());
    }
    if (as_wife)
      out.ending = _end("love", "YOU LEFT (NICELY)", "คุณไปแล้ว (สุภาพ)",
                        strf("Turn %d. You leave for auntie’s with the gold, the phone and a spare zovrek.%s", day,
                             extra.c_str()),
                        strf("ตาที่ %d คุณย้ายไปบ้านป้า พร้อมทอง มือถือ และzovrekสำรองอีกหนึ่งคน%s", day,
                             extra_th.c_str()));
    else
      out.ending = _end("love", "SHE LEFT FOR AUNTIE’S", "เธอไปอยู่บ้านป้า",
                        strf("Turn %d. She packed in 11 minutes. Parting message: “Feed the buffalo.”%s", day,
                             extra.c_str()),
                        strf("ตาที่ %d เธอแพ็กของเสร็จใน 11 นาที ข้อความสุดท้าย: “อย่าลืมให้อาหารควาย”%s", day,
                             extra_th.c_str()));
    return out;
  }
  // An empty wallet is no ending in itself. Someone alone gets 5 back, a granted float is reported
  // as "cash_float", and a refused one as "beach_enter" for the caller to act on. All three return
  // early, so chaos and the buffalo are not judged in this call.
  if (cash <= 0) {
    if (beach_bum || solo) {
      cash = 5;
      return out;
    }
    if (_grant_emergency_float()) {
      out.soft = "cash_float";
      out.body = strf("Turn %d: the wallet hit zero. A float from Mum, overtime or a ride app lands. The staircase is "
                      "cancelled, for now.",
                      day);
      out.body_th = strf("ตาที่ %d: กระเป๋าเงินเป็นศูนย์ เงินช่วยจากแม่ โอที หรือกะขับแอปเข้ามาพอดี "
                         "บันไดเศร้ายกเลิกไปก่อน",
                         day);
      return out;
    }
    out.soft = "beach_enter";
    return out;
  }
  // Chaos has to reach the top on two counts. Say a night ends at 100 with the first strike: the
  // step below sets chaos to 92, which is above 85, so the strike survives, and a next night back
  // at 100 makes the second.
  if (chaos >= 100 && chaos_strikes >= 2) {
    out.ending = _end("chaos", "MONSOON OVERLOAD", "มรสุมล้น",
                      strf("Turn %d. Stickers everywhere. Even the imaginary buffalo blocked you.", day),
                      strf("ตาที่ %d สติกเกอร์เต็มไปหมด แม้แต่ควายในจินตนาการยังบล็อกคุณ", day));
    return out;
  }
  if (chaos >= 100) {
    chaos = 92;
    // Chaos that hit 100 by day has no strike from the night yet, so it gets its first one here.
    chaos_strikes = std::max(chaos_strikes, 1);
  }
  if (buffalo <= 0) {
    // The crisis comes once per run at most while its flag stays set: the buffalo is lifted to 8
    // and the boss steps in. A second fall to 0 ends the run, as does the first one in a
    // play-as-wife run or on the beach.
    if (!buffalo_boss_crisis && !as_wife && !beach_bum) {
      buffalo = 8;
      buffalo_boss_crisis = true;
      force_buffalo_boss = true;
      g.public_log("buffalo", "BUFFALO BOSS",
                   "The myth hit zero. The buffalo that watched every scene steps forward.",
                   "ตำนานแตะศูนย์ ควายที่เฝ้าดูทุกฉากก้าวออกมาแล้ว");
      return out;
    }
    out.ending = _end("buffalo", "THE BUFFALO WAS NEVER REAL", "ควายไม่มีอยู่จริง",
                      strf("Turn %d. You went to see the buffalo and found only mud.", day),
                      strf("ตาที่ %d คุณไปดูควาย แต่เจอแค่โคลน", day));
  }
  // With neither an ending nor a soft result filled in, the run simply goes on.
  return out;
}

}  // namespace zt
