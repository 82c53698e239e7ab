/*
 * Rolls each day against a risk that grows with the drunk stat, and on a hit passes a random place
 * to force_incident. That method charges the stats in GameState, builds the bilingual record, logs
 * it, and only then notifies listeners and lets the economy react to the lost money. Calling it
 * directly skips both the roll and the check for playing the wife.
 */
#include "autoload/FartManager.hpp"

#include <algorithm>

#include "autoload/AudioBus.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// Indexed by severity - 1, mildest first, so both arrays need an entry for each severity from 1 to
// 3.
const char* const kWordEn[] = {"polite squeak", "office chair betrayal", "full brass band"};
const char* const kWordTh[] = {"เสียงเบาสุภาพ", "เก้าอี้ทรยศ", "วงโยธวาทิตเต็มรูปแบบ"};

// The places with a line of their own: English and Thai, each with one %s
// for the severity word.
struct PlaceLine {
  const char* context;
  const char* en;
  const char* th;
};
const PlaceLine kPlaceLines[] = {
    {"temple", "At the temple: %s. Even the buffalo looks away in shame.",
     "ที่วัด: %s ขนาดควายยังเบือนหน้าหนีด้วยความอับอาย"},
    {"family_dinner", "During family dinner: %s. Auntie invents a brand-new proverb about you on the spot.",
     "มื้อเย็นครอบครัว: %s ป้าแต่งสุภาษิตใหม่เกี่ยวกับคุณขึ้นมาสด ๆ"},
    {"visa_office", "In the visa queue: %s. Your queue number is now skipped forever.",
     "คิววีซ่า: %s บัตรคิวของคุณถูกข้ามไปตลอดกาล"},
    {"live_stream", "Live on camera: %s. The chat donates laughing emojis by the hundred.",
     "ไลฟ์สด: %s คนดูแห่ส่งอีโมจิหัวเราะมาเป็นร้อย"},
    {"romantic_moment", "Candlelight, soft music, her hand in yours, then: %s. Love is in the air, and sadly so is the rest.",
     "แสงเทียน เพลงเบา ๆ กุมมือกันอยู่ดี ๆ แล้วก็: %s ความรักอบอวลไปทั่ว น่าเสียดายที่อย่างอื่นก็อบอวลด้วย"},
};

// Null means the place has no line of its own, as with "elevator"; the body builders then use
// their generic sentence.
const PlaceLine* place_line(const std::string& context) {
  for (const PlaceLine& p : kPlaceLines)
    if (context == p.context) return &p;
  return nullptr;
}

}  // namespace

// 0 to 32 gives 1, 33 to 65 gives 2, and 66 up gives 3; the clamp matters at 99 and 100, where the
// sum is 4.
int FartManager::severity_for(int drunk) { return std::clamp(1 + drunk / 33, 1, 3); }

std::string FartManager::body_en(const std::string& context, int severity) {
  const char* word = kWordEn[std::clamp(severity, 1, 3) - 1];
  if (const PlaceLine* p = place_line(context)) return strf(p->en, word);
  std::string place = context;
  std::replace(place.begin(), place.end(), '_', ' ');
  return strf("Worst possible timing (%s): %s.", place.c_str(), word);
}

std::string FartManager::body_th(const std::string& context, int severity) {
  const char* word = kWordTh[std::clamp(severity, 1, 3) - 1];
  if (const PlaceLine* p = place_line(context)) return strf(p->th, word);
  return strf("จังหวะแย่สุด (%s): %s", context.c_str(), word);
}

EventPayload FartManager::tick_day() {
  GameState& gs = svc_.get<GameState>();
  if (gs.play_as_wife) return {};
  Rng& rng = svc_.rng();
  // Drunk 50 gives 0.08 + 0.25 = 0.33, or 0.48 with both additions below.
  double risk = 0.08 + gs.drunk / 200.0;
  if (gs.real_husband) risk += 0.1;
  if (gs.beach_bum) risk += 0.05;
  if (rng.randf() > risk) {
    if (rng.chance(0.3)) gs.adjust_drunk(rng.randi_range(-5, 15));
    return {};
  }
  return force_incident(CONTEXTS[static_cast<std::size_t>(rng.below(static_cast<int>(CONTEXTS.size())))]);
}

EventPayload FartManager::force_incident(const std::string& context) {
  GameState& gs = svc_.get<GameState>();
  // Read before drunk drops by 10, so costs and text share one severity: at drunk 70 it is 3,
  // costing 24 relationship and 300 money and adding 15 stress.
  const int severity = severity_for(gs.drunk);
  gs.relationship -= 8 * severity;
  gs.money -= 100 * severity;
  gs.drunk = std::max(0, gs.drunk - 10);
  gs.stress += 5 * severity;

  EventPayload rec;
  rec.context = context;
  rec.severity = severity;
  rec.title = TITLE;
  rec.body = body_en(context, severity);
  rec.body_th = body_th(context, severity);

  gs.public_log("fart", rec.title, rec.body, rec.body_th);
  // The direct writes above can leave stats out of range, so this must run before listeners read
  // them.
  gs.clamp_stats();
  gs.stats_changed.emit();
  gs.gallery_unlock("fart_" + context);
  svc_.get<AudioBus>().play_sfx("fart");
  fart_incident.emit(context, severity);
  svc_.get<EconomyManager>().after_money_change();
  return rec;
}

}  // namespace zt
