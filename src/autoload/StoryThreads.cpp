/*
 * Runs the storylines from start to end over one shared list, threads_. on_beat turns a starter
 * answer into a thread, overnight ages it, and forced_card or maybe_draw turns its next_card and
 * payload into a deck card. The answer to that card comes back to resolve, which finds the thread
 * through kCardThreads, takes the text from StoryThreadCards and then changes heat, cooldown,
 * stage or next card. Some answers reach further, into the family's assets and creditors, the
 * deck's meters or a minigame. A thread leaves the list through clear, or all go at once in reset.
 */
#include "autoload/StoryThreads.hpp"

#include <algorithm>

#include "autoload/FamilyHorror.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TwistManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "data/StoryThreadCards.hpp"

namespace zt {

namespace {

// Feeds thread_ids() alone; start accepts any id that is not empty.
const char* const kThreadIds[] = {"fart_reputation", "land_deed",     "business_loop", "open_bar_debt",
                                  "business_debt",   "chance_echo",   "twist_fallout", "leave_echo",
                                  "buffalo_shame",   "sponsor_float"};

// The thread a card belongs to.
struct CardThread {
  const char* card;
  const char* thread;
};
// resolve ignores a card that has no row here. A card that has a row but no branch of its own in
// resolve ends up in resolve_business, as the shift, inspection and viral cards do.
constexpr CardThread kCardThreads[] = {
    {"thread_fart_echo", "fart_reputation"},
    {"thread_fart_blacklist", "fart_reputation"},
    {"thread_land_follow", "land_deed"},
    {"thread_land_trouble", "land_deed"},
    {"thread_land_pressure", "land_deed"},
    {"thread_bar_collector", "open_bar_debt"},
    {"thread_bar_soft_open", "open_bar_debt"},
    {"thread_chance_echo", "chance_echo"},
    {"thread_twist", "twist_fallout"},
    {"thread_leave_echo", "leave_echo"},
    {"thread_buffalo_shame", "buffalo_shame"},
    {"thread_sponsor_float", "sponsor_float"},
    {"thread_business_shift", "business_loop"},
    {"thread_business_inspection", "business_loop"},
    {"thread_business_viral", "business_loop"},
    {"thread_business_debt", "business_debt"},
};

std::string thread_of_card(const std::string& card) {
  for (const CardThread& c : kCardThreads)
    if (card == c.card) return c.thread;
  return {};
}

// Null and {} both count as "no new payload", which lets a restart keep the one the thread already
// has.
bool empty_payload(const Json& p) { return p.is_null() || (p.is_object() && p.empty()); }

std::string blanks_for_underscores(std::string s) {
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

// The same eight keys that to_save writes from the fields. A field added there belongs here too,
// so that `kept` holds only what this build does not know.
constexpr const char* kRecordKeys[] = {"id",      "stage",     "heat",     "cooldown",
                                       "payload", "next_card", "label_en", "label_th"};

}  // namespace

const std::vector<std::string>& StoryThreads::thread_ids() {
  static const std::vector<std::string> ids(std::begin(kThreadIds), std::end(kThreadIds));
  return ids;
}

// Only on_beat, overnight and the two draws ask this; start, bump, advance, clear and resolve work
// whoever is played.
bool StoryThreads::idle() const { return svc_.get<GameState>().play_as_wife; }

// ---- the map and its save ------------------------------------------------------

void StoryThreads::reset() {
  // Both go together, so unknown keys of an earlier save do not carry over into the next run or
  // load.
  threads_.clear();
  kept_.clear();
}

const StoryThread* StoryThreads::find(const std::string& id) const {
  for (const StoryThread& t : threads_)
    if (t.id == id) return &t;
  return nullptr;
}

StoryThread* StoryThreads::find_mut(const std::string& id) {
  for (StoryThread& t : threads_)
    if (t.id == id) return &t;
  return nullptr;
}

std::vector<std::string> StoryThreads::active_labels() const {
  std::vector<std::string> out;
  for (const StoryThread& t : threads_)
    if (!t.label_en.empty()) out.push_back(t.label_en);
  return out;
}

Json StoryThreads::to_save() const {
  Json d = kept_.base();
  Json map = Json::object();
  for (const StoryThread& t : threads_) {
    // Starts from the unknown keys and writes the known fields over them, so a record from another
    // build survives a load and save.
    Json r = t.kept;
    r["id"] = t.id;
    r["stage"] = t.stage;
    r["heat"] = t.heat;
    r["cooldown"] = t.cooldown;
    r["payload"] = t.payload;
    r["next_card"] = t.next_card;
    r["label_en"] = t.label_en;
    r["label_th"] = t.label_th;
    map[t.id] = std::move(r);
  }
  d["threads"] = std::move(map);
  return d;
}

void StoryThreads::from_save(const Json& entry) {
  reset();
  if (!entry.is_object() || entry.empty()) return;
  kept_.take(entry, {"threads"});
  const Json* map = js::field(entry, "threads");
  if (!map || !map->is_object()) return;
  for (const auto& [key, rec] : map->items()) {
    if (key.empty() || !rec.is_object()) continue;
    StoryThread t;
    // The map key is the thread's id; an "id" inside the record is not read.
    t.id = key;
    t.stage = js::ranged(rec, "stage", 0, 0, kSaneCount);
    t.heat = js::ranged(rec, "heat", 1, 0, HEAT_MAX);
    t.cooldown = js::ranged(rec, "cooldown", 0, 0, kSaneCount);
    t.payload = js::obj(rec, "payload");
    t.next_card = js::s(rec, "next_card");
    // A record without labels shows its id.
    t.label_en = js::s(rec, "label_en", key);
    // Falls back to the English label just read, which may itself have fallen back to the id, so
    // this line must follow the one above.
    t.label_th = js::s(rec, "label_th", t.label_en);
    t.kept = rec;
    // What is left after this is the unknown part that to_save puts back.
    for (const char* k : kRecordKeys) t.kept.erase(k);
    threads_.push_back(std::move(t));
  }
}

// ---- start, bump, advance, clear ---------------------------------------------------

void StoryThreads::start(const std::string& id, const std::string& next_card, const Json& payload, int cooldown,
                         const std::string& label_en, const std::string& label_th) {
  if (id.empty()) return;
  // A running thread is never doubled. With heat 3 and cooldown 4, a restart with cooldown 2 gives
  // heat 4 and cooldown 2; stage and labels stay, and the gallery and the log are left alone.
  if (StoryThread* t = find_mut(id)) {
    t->heat = std::min(RESTART_HEAT_MAX, t->heat + 1);
    t->cooldown = std::min(t->cooldown, cooldown);
    if (!empty_payload(payload)) t->payload = payload;
    if (!next_card.empty()) t->next_card = next_card;
    return;
  }
  // A new thread keeps the struct's defaults of stage 0 and heat 1. A payload that is not an
  // object becomes {}, since the fields are later read from it by key.
  StoryThread t;
  t.id = id;
  t.cooldown = std::max(0, cooldown);
  t.payload = payload.is_object() ? payload : Json::object();
  t.next_card = next_card;
  t.label_en = label_en.empty() ? blanks_for_underscores(id) : label_en;
  t.label_th = label_th.empty() ? label_en : label_th;
  threads_.push_back(std::move(t));

  GameState& g = svc_.get<GameState>();
  g.gallery_unlock("thread_" + id);
  const std::string& en = label_en.empty() ? id : label_en;
  const std::string& th = label_th.empty() ? id : label_th;
  g.public_log("thread", "THREAD STARTS", strf("%s is now a storyline. It will come back.", en.c_str()),
               strf("%s เป็นเส้นเรื่องแล้ว มันจะกลับมา", th.c_str()));
}

// Does nothing for a thread that is not running, so callers need not check first. The default
// cooldown of -1 means "leave it as it is", while 0 makes the thread due at once.
void StoryThreads::bump(const std::string& id, int heat_change, int cooldown) {
  StoryThread* t = find_mut(id);
  if (!t) return;
  t->heat = std::clamp(t->heat + heat_change, 0, HEAT_MAX);
  if (cooldown >= 0) t->cooldown = cooldown;
  // This erases the element `t` points to; neither `t` nor any other pointer from find may be used
  // afterwards.
  if (t->heat == 0) clear(id);
}

void StoryThreads::advance(const std::string& id, const std::string& next_card, int cooldown) {
  StoryThread* t = find_mut(id);
  if (!t) return;
  // The stage only counts the steps taken; which card comes next is decided by next_card alone,
  // and heat is not touched.
  t->stage += 1;
  t->cooldown = cooldown;
  if (!next_card.empty()) t->next_card = next_card;
}

void StoryThreads::clear(const std::string& id) {
  // `id` must not be a reference to the id of a thread in the list, because erase_if moves
  // elements while it is still comparing. An id that is not running changes nothing.
  std::erase_if(threads_, [&](const StoryThread& t) { return t.id == id; });
}

void StoryThreads::cool(const std::string& id, int heat_change, int cooldown) {
  bump(id, heat_change, cooldown);
  // Looks the thread up again because bump may already have ended it. With a change of -2, heat 3
  // drops to 1 and the storyline ends, while heat 4 drops to 2 and goes on.
  if (const StoryThread* t = find(id); t && t->heat <= 1) clear(id);
}

// ---- the night and the draws ---------------------------------------------------------

void StoryThreads::overnight() {
  if (idle() || threads_.empty()) return;
  Rng& r = svc_.rng();
  for (StoryThread& t : threads_) {
    t.cooldown = std::max(0, t.cooldown - 1);
    // The cooldown has already dropped, so a thread that falls from 1 to 0 can warm up the same
    // night. A random draw is spent only on due threads.
    if (t.cooldown == 0 && r.chance(0.35)) t.heat = std::min(HEAT_MAX, t.heat + 1);
  }
}

DeckCard StoryThreads::forced_card() {
  if (idle() || threads_.empty()) return {};
  const StoryThread* best = nullptr;
  // The strict > keeps the older thread on equal heat.
  for (const StoryThread& t : threads_)
    if (t.cooldown <= 0 && (!best || t.heat > best->heat)) best = &t;
  if (!best) return {};
  return _card_for(best->id);
}

DeckCard StoryThreads::maybe_draw(int day) {
  if (idle() || day < 2 || threads_.empty()) return {};
  std::vector<std::string> candidates;
  // From heat 4 on, a thread may come up with one night of cooldown left; a cooler one has to be
  // due.
  for (const StoryThread& t : threads_)
    if (t.cooldown <= 0 || (t.heat >= 4 && t.cooldown <= 1)) candidates.push_back(t.id);
  if (candidates.empty()) return {};
  Rng& r = svc_.rng();
  // One candidate gives 0.33, three give 0.43, and from five on the chance stays at 0.53.
  const double p = 0.28 + std::min(0.25, 0.05 * static_cast<double>(candidates.size()));
  if (!r.chance(p)) return {};
  // All candidates are equally likely here; heat only helped them into the list.
  return _card_for(candidates[static_cast<std::size_t>(r.below(static_cast<int>(candidates.size())))]);
}

// Collects what the card texts need. With a null thread the fields in the block below keep the
// defaults of ThreadCardFill; with a thread, keys missing from the payload get the fallbacks given
// here.
ThreadCardFill StoryThreads::fill_for(const StoryThread* t) const {
  ThreadCardFill f;
  if (t) {
    const Json& p = t->payload;
    f.heat = t->heat;
    f.venue = js::s(p, "venue", "temple");
    f.owed = js::i(p, "owed", 12);
    f.title = js::s(p, "title", "Chance");
    f.kind = js::s(p, "kind", "bad");
    f.her = js::s(p, "her", "Her");
    f.setup_en = js::opt_s(p, "setup_en");
    f.setup_th = js::opt_s(p, "setup_th");
  }
  // Read from the running business_loop whichever thread was passed, so a debt card can name the
  // business too, and resolve_business can ask with null.
  if (const StoryThread* loop = find("business_loop")) f.business = js::s(loop->payload, "type", "bar");
  return f;
}

DeckCard StoryThreads::_card_for(const std::string& id) {
  StoryThread* t = find_mut(id);
  if (!t || t->next_card.empty()) return {};
  // Without this a drawn thread would still be due, and forced_card could deal it again before the
  // next night. An answer that sets a cooldown replaces the value.
  t->cooldown = std::max(1, t->cooldown);
  return StoryThreadCards::card(t->next_card, fill_for(t));
}

// ---- starter beats -------------------------------------------------------------------

void StoryThreads::on_beat(const std::string& card_id, const std::string& answer, const Json& ctx) {
  if (idle()) return;
  // Tested first: an answer that twisted starts only the fallout thread, whatever card it was
  // given to.
  if (js::b(ctx, "twist", false)) {
    start("twist_fallout", "thread_twist", Json{{"seed", card_id}}, 1, "Twist fallout", "ผลพวงทวิสต์");
    return;
  }
  if (card_id == "temple_fart" || card_id == "visa_fart") {
    const bool yes = answer == "yes";
    start("fart_reputation", "thread_fart_echo",
          Json{{"venue", card_id == "temple_fart" ? "temple" : "immigration"}, {"owned", yes}}, yes ? 1 : 2,
          "Fart reputation", "ชื่อเสียงผายลม");
    // Runs on top of the start above: a new thread goes from heat 1 to 3 and its cooldown from 2
    // to 1, so a denied fart comes back sooner and hotter than an owned one.
    if (answer == "no") bump("fart_reputation", 2, 1);
    return;
  }
  // "yes" and "work" start the same thread with different cards; "no" starts nothing.
  if (card_id == "land_plot") {
    if (answer == "yes") {
      const bool ok = js::b(ctx, "land_ok", false);
      const std::string& her = svc_.get<DemandDeck>().wife_name;
      // The land is put in her name whether or not land_ok is set; that flag only decides between
      // the follow-up and the trouble card. An unnamed wife is stored as "wife".
      svc_.get<FamilyHorror>().assets.land = her.empty() ? std::string("wife") : her;
      start("land_deed", ok ? "thread_land_follow" : "thread_land_trouble", Json{{"ok", ok}, {"plot", "auntie_plot"}},
            2, "Land deed (her name)", "โฉนดที่ดิน (ชื่อเธอ)");
    } else if (answer == "work") {
      start("land_deed", "thread_land_pressure", Json{{"ok", false}, {"hint", true}}, 2, "Land pressure",
            "แรงกดดันที่ดิน");
    }
    return;
  }
  if (card_id == "open_a_bar") {
    const std::string type = js::s(ctx, "type", "bar");
    start("business_loop", "thread_business_shift", Json{{"type", type}, {"setup", true}}, 2,
          strf("%s business", utf8::capitalize(type).c_str()), strf("ธุรกิจ%s", type.c_str()));
    // Only a bar gets this second storyline, which has its own heat and cooldown next to
    // business_loop. Its payload starts with 6 owed.
    if (type == "bar")
      start("open_bar_debt", "thread_bar_soft_open", Json{{"owed", 6}, {"win", true}, {"type", "bar"}}, 3,
            "Bar (alive?)", "บาร์ (ยังรอด?)");
    return;
  }
  // rfind with position 0 is a prefix test, so every "chance_" card lands here. Answering "work"
  // leaves no echo.
  if (card_id.rfind("chance_", 0) == 0 && answer != "work") {
    start("chance_echo", "thread_chance_echo",
          Json{{"title", js::s(ctx, "title", "Chance")}, {"kind", js::s(ctx, "kind", "bad")},
               {"cash_hint", js::i(ctx, "cash_d", 0)}},
          2, "Chance aftermath", "ผลพวงการ์ดโชค");
  }
}

// ---- resolving a thread card ---------------------------------------------------------

ThreadOutcome StoryThreads::resolve(const std::string& card, const std::string& a) {
  ThreadOutcome o;
  const std::string tid = thread_of_card(card);
  if (tid.empty()) return o;
  // Taken before the branches below, which may clear the thread or change its payload, so the
  // texts show the figures the player saw on the card. If the thread is not running, find gives
  // null and the defaults are used.
  const ThreadCardFill fill = fill_for(find(tid));
  const ThreadLine line = StoryThreadCards::outcome(card, a, fill);
  // A card and answer without a text leave the thread as it was and give back an empty outcome.
  if (line.en.empty()) return o;
  o.outcome_en = line.en;
  o.outcome_th = line.th;
  const bool yes = a == "yes", work = a == "work";
  // Picks the reaction in the order yes, work, no; any answer other than "yes" and "work" counts
  // as no, here and in the branches below.
  auto react = [&](const char* y, const char* w, const char* n) { o.react = yes ? y : (work ? w : n); };

  if (card == "thread_fart_echo") {
    react("recover", "work", "temple");
    if (yes) cool(tid, -2, 3);
    else if (work) bump(tid, 1, 2);
    else {
      // advance sets the next card and the stage, and bump then adds the heat. Both name a
      // cooldown, and the later call wins; here they agree on 1.
      advance(tid, "thread_fart_blacklist", 1);
      bump(tid, 2, 1);
    }
  } else if (card == "thread_fart_blacklist") {
    react("recover", "work", "bad");
    if (yes) clear(tid);
    else bump(tid, work ? 1 : 2, work ? 2 : 1);
  } else if (card == "thread_land_follow") {
    react("land_win", "work", "family");
    if (yes) cool(tid, -2, 3);
    else if (work) bump(tid, 1, 2);
    else advance(tid, "thread_land_trouble", 1);
  } else if (card == "thread_land_trouble" || card == "thread_land_pressure") {
    react("land_fail", "work", "bad");
    if (yes) {
      bump(tid, 1, 2);
      // Sends the pressure card on to the trouble card too; a trouble card simply repeats. Only
      // the "no" answer ends this storyline here.
      advance(tid, "thread_land_trouble", 2);
    } else if (work) {
      bump(tid, 1, 2);
    } else {
      clear(tid);
      // Undoes the ownership that on_beat recorded for the plot.
      svc_.get<FamilyHorror>().assets.land = "none";
    }
  } else if (card == "thread_bar_collector") {
    react("bar_fail", "work", "bad");
    if (yes) {
      clear(tid);
    } else {
      bump(tid, 2, 1);
      if (work) {
        // Raises the debt in the payload, so 6 becomes 10, and the next collector card is filled
        // with the higher sum.
        if (StoryThread* t = find_mut(tid)) t->payload["owed"] = js::i(t->payload, "owed", 10) + 4;
      } else if (svc_.rng().chance(0.55)) {
        // The 55 % case of refusing to pay: the debt also reaches the family side as a creditor,
        // while the thread keeps running with its new heat.
        FamilyHorror& family = svc_.get<FamilyHorror>();
        family._add_creditor(12);
        family.force_creditor = true;
      }
    }
  } else if (card == "thread_bar_soft_open") {
    react("bar_win", "bar_fail", "recover");
    if (yes) {
      // Both "yes" and "work" lead to the collector card. "work" brings it after one night with
      // heat +2, "yes" after two with heat +1.
      advance(tid, "thread_bar_collector", 2);
      bump(tid, 1, 2);
    } else if (work) {
      advance(tid, "thread_bar_collector", 1);
      bump(tid, 2, 1);
    } else {
      clear(tid);
    }
  } else if (card == "thread_chance_echo") {
    // fill.kind comes from the chance card that started the thread, so a good card gets a good
    // reaction to "yes".
    react(fill.kind == "good" ? "card_good" : "card_bad", "work", "bad");
    if (yes) clear(tid);
    else bump(tid, work ? 1 : 2, work ? 2 : 1);
  } else if (card == "thread_twist") {
    react("twist", "work", "twist");
    if (work) {
      bump(tid, 1, 1);
    } else {
      clear(tid);
      // Runs after the outcome text was set, because a twist with a name replaces that text.
      if (yes) fire_major_twist(o);
    }
  } else if (card == "thread_leave_echo") {
    react("saying", "work", "recover");
    if (work) bump(tid, 1, 2);
    else clear(tid);
  } else if (card == "thread_buffalo_shame") {
    react("recover", "work", "bad");
    // At heat 1 the -1 of a "yes" ends the thread; hotter ones need several. A "no" sets cooldown
    // 0, so the card is due again without waiting for a night.
    if (yes) bump(tid, -1, 2);
    else bump(tid, work ? 1 : 2, work ? 1 : 0);
  } else if (card == "thread_sponsor_float") {
    react("recover", "work", "sponsor_door");
    if (yes) cool(tid, -2, 3);
    else if (work) bump(tid, 0, 2);
    else clear(tid);
  } else if (card == "thread_business_debt") {
    react("bar_fail", "work", "bad");
    // Ends the debt thread only; business_loop keeps running.
    if (yes) clear(tid);
    else bump(tid, 2, 1);
  } else {
    return resolve_business(card, a, std::move(o));
  }
  return o;
}

ThreadOutcome StoryThreads::resolve_business(const std::string& card, const std::string& a, ThreadOutcome o) {
  const std::string type = fill_for(nullptr).business;
  if (a == "yes") {
    o.react = "bar_win";
    // Shift leads to inspection, inspection to viral, and viral to itself, so a running business
    // keeps coming back every two nights at the earliest.
    advance("business_loop", card == "thread_business_shift" ? "thread_business_inspection" : "thread_business_viral",
            2);
    MinigameSpec s;
    // The viral card plays "books"; the others play the game that belongs to the business type.
    s.id = card == "thread_business_viral" ? "books" : DemandDeck::_minigame_for_business(type);
    s.ctx.title_en = strf("%s rush", utf8::capitalize(type).c_str());
    s.ctx.hint_en = "Win → cash. Fail → debt thread.";
    s.ctx.stake = "business_shift";
    s.ctx.type = type;
    o.minigame = std::move(s);
    // The stake repeats the name and type given in the minigame's context; change them together.
    o.stake = PendingMinigame{"business_shift", std::nullopt, std::nullopt, type};
  } else if (a == "work") {
    o.react = "work";
    bump("business_loop", 1, 2);
    MinigameSpec s;
    s.id = "books";
    s.ctx.title_en = "End-of-week till";
    s.ctx.stake = "business_books";
    s.ctx.type = type;
    o.minigame = std::move(s);
    o.stake = PendingMinigame{"business_books", std::nullopt, std::nullopt, type};
  } else {
    o.react = "recover";
    // Closing the business ends both of its threads and then clears it on the deck, so no shift or
    // debt card is left behind for it.
    clear("business_loop");
    clear("business_debt");
    svc_.get<DemandDeck>()._clear_business();
  }
  return o;
}

// Fires one major twist on the run record. What it does to money, love,
// stress and the buffalo lands on the deck's meters the way a life card's
// figures do on the chance card, so the twist the outcome names really
// happens to the run (the deck writes its meters back over the record
// after the answer).
void StoryThreads::fire_major_twist(ThreadOutcome& o) {
  GameState& g = svc_.get<GameState>();
  // Values before the twist; the differences after it are what reaches the meters. Money going
  // from 500 to 300 is passed on as -200.
  const int money = g.money, relationship = g.relationship, stress = g.stress, buffalo = g.buffalo_health;
  // The deck saves at the end of the answer: the saves the twist asks for
  // on the way (divorce papers, the beach) wait for that one.
  SaveManager& saves = svc_.get<SaveManager>();
  saves.hold_autosaves();
  const TwistRow row = svc_.get<TwistManager>().fire_twist(true);
  saves.release_autosaves_unwritten();
  const MeterDeltas d = DemandDeck::life_card_deltas(g.money - money, g.relationship - relationship,
                                                     g.stress - stress, g.buffalo_health - buffalo);
  DemandDeck& deck = svc_.get<DemandDeck>();
  deck.love = clamp100(deck.love + d.love);
  deck.cash = clamp100(deck.cash + d.cash);
  deck.chaos = clamp100(deck.chaos + d.chaos);
  deck.buffalo = clamp100(deck.buffalo + d.buffalo);
  // A twist without id and titles keeps the card's own outcome text, though its effect on the
  // meters has already been applied.
  if (row.id.empty() && row.title.empty() && row.title_th.empty()) return;
  // English falls back from title to id to "twist". Thai falls back to the English title and then
  // to a fixed word, never to the id.
  const std::string en = !row.title.empty() ? row.title : (!row.id.empty() ? row.id : std::string("twist"));
  const std::string th =
      !row.title_th.empty() ? row.title_th : (!row.title.empty() ? row.title : std::string("ทวิสต์"));
  o.outcome_en = strf("TWIST: %s", en.c_str());
  o.outcome_th = strf("ทวิสต์: %s", th.c_str());
}

}  // namespace zt
