// The answers of the love-life cards: the bar nights, the dump card, the
// exes and the lonely card, her nights out, the sponsors at the door, gone
// or found out, the rumour, and the two women at once.
#include <algorithm>

#include "autoload/DemandDeck.hpp"
#include "autoload/DemandDeckTurn.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// Stands in an ellipsis for an empty name, so that an outcome line about a partner who is gone
// still reads as a sentence.
std::string or_dash(const std::string& name) { return name.empty() ? std::string("…") : name; }

// Gives back an owned string so that callers can pass .c_str() to strf; the temporary lives until
// the end of the full expression that holds the strf call.
std::string label(std::string_view deal, bool thai) {
  return std::string(thai ? DemandDeck::deal_label_th(deal) : DemandDeck::deal_label_en(deal));
}


}  // namespace

// Answers true when the card was one of the love-life cards.
bool DemandDeck::_run_partner_handler(Turn& t) {
  // id and a are references into the turn, and the branches below compare them in order.
  // "bar_night" is tested twice: first for a player who is alone, later for everyone else, so the
  // order of those two blocks matters.
  const std::string& id = t.card_id;
  const std::string& a = t.choice_id;
  Rng& r = rng();
  const bool as_wife = paw();
  // Sets both languages of the outcome together. A branch that doesn't call it leaves whatever
  // texts the turn already carried.
  auto say = [&t](std::string en, std::string th) {
    t.outcome_en = std::move(en);
    t.outcome_th = std::move(th);
  };

  // ---- the single man's bar night -------------------------------------------
  if (id == "bar_night" && (beach_bum || between_women || solo)) {
    // "yes" and "work" have the same effect here; only "no" ends the evening without asking for a
    // pick.
    if (a == "no") {
      t.react = beach_bum ? "beach" : "saying";
      say("You walk home alone. Somewhere, the ex roster hums.", "คุณเดินกลับบ้านคนเดียว ที่ไหนสักแห่งทำเนียบแฟนเก่ากำลังฮัมเพลง");
    } else if (a == "yes" || a == "work") {
      // Nobody joins the player at this point. The flag only requests the choice of a woman, and
      // the outcome text announces it.
      force_woman_pick = "bar_meet";
      t.react = "saying";
      say("A line forms at the bar. You pick who gets the sob-story slot.",
          "หน้าบาร์มีคนมาต่อคิว คุณเลือกว่าใครจะได้ช่องเล่าเรื่องเศร้า");
    }
    // The card counts as answered even when the choice matched no branch; the same holds for the
    // other cards below.
    return true;
  }

  // ---- the dump card -------------------------------------------------------------
  if (id == "dump_her") {
    if (a == "yes") {
      // The result is optional. Without a record the headline falls back to DUMPED and the name to
      // left_wife_name, and a record with an empty name also falls back to left_wife_name.
      const std::optional<LeaveRecord> leave = _dump_current("dump");
      add_chaos(8);
      t.react = "beach_leave";
      const std::string title = leave && leave->story_title ? *leave->story_title : std::string("DUMPED");
      const std::string who = leave && !leave->old_name.empty() ? leave->old_name : left_wife_name;
      // Counted after _dump_current, so the message shows the roster as that call left it.
      const int n = static_cast<int>(exes.size());
      say(strf("%s: %s is out. Exes on the roster: %d.", title.c_str(), who.c_str(), n),
          strf("%s: %s ไปแล้ว แฟนเก่าในทำเนียบ: %d", title.c_str(), who.c_str(), n));
    } else if (a == "work") {
      add_chaos(6);
      add_love(-4);
      t.react = "secret";
      say("You stall. She senses the bags before you say a word.", "คุณผัดไปก่อน แต่เธอสัมผัสได้ถึงกระเป๋าก่อนคุณจะพูดอะไร");
    } else if (a == "no") {
      add_love(3);
      t.react = "recover";
      say("No dump today. The almost-dump is filed for later.", "วันนี้ไม่ทิ้ง แต่เรื่องเกือบทิ้งถูกเก็บเข้าแฟ้มไว้ใช้ทีหลัง");
    }
    return true;
  }

  // ---- an ex at the door -----------------------------------------------------------
  if (id == "ex_returns" || id == "call_ex") {
    // ex is a copy, either of the waiting ex or of a fresh pick, so clearing pending_ex further
    // down doesn't disturb it. When neither gives a record, nm becomes "Ex" and the texts still
    // work.
    const std::optional<ExRecord> ex = pending_ex ? pending_ex : _pick_ex();
    const std::string nm = ex && !ex->name.empty() ? ex->name : std::string("Ex");
    if (a == "yes") {
      if (ex) _take_ex_back(*ex);
      t.react = "arrivals";
      say(strf("%s is back, with her past and her grudges. The buffalo is not pleased.", nm.c_str()),
          strf("%s กลับมาแล้ว พร้อมอดีตและความแค้นครบชุด ควายไม่ปลื้มเลย", nm.c_str()));
    } else if (a == "work" && id == "call_ex") {
      // An unanswered message on call_ex costs only chaos. This branch has to stand before the
      // general "work" branch, which would otherwise treat the call as ghosting and raise the
      // bitterness.
      add_chaos(4);
      t.react = "saying";
      say(strf("%s reads your message and does not answer. The bar is still open.", nm.c_str()),
          strf("%s อ่านข้อความแล้วไม่ตอบ แต่บาร์ยังเปิดอยู่นะ", nm.c_str()));
    } else if (a == "work") {
      // Ghosting uses up the waiting ex, so a later card without a new one has to pick again.
      pending_ex.reset();
      add_love(-6);
      add_chaos(8);
      // The record is found by name and the loop stops at the first match, so of two exes with one
      // name only the first grows bitter. The cap holds at 100: a bitterness of 90 goes to 100,
      // not 110.
      for (auto& e : exes)
        if (e.name == nm) {
          e.bitterness = std::min(100, e.bitterness + 20);
          break;
        }
      t.react = "secret";
      say(strf("You ghost %s. Your partner is not surprised in the slightest.", nm.c_str()),
          strf("คุณเงียบใส่ %s ส่วนแฟนปัจจุบันไม่แปลกใจสักนิด", nm.c_str()));
    } else if (a == "no" && has_partner() && ex) {
      // The present partner's name, cast and age are filed with the exes before _take_ex_back puts
      // the other woman in her place; in the reverse order these fields could already describe the
      // newcomer.
      _push_ex(wife_name, wife_cast, wife_age, 60);
      _take_ex_back(*ex);
      t.react = "staircase";
      say(strf("You drop your partner for %s. One walks down the sad staircase; the other walks in.", nm.c_str()),
          strf("คุณทิ้งแฟนปัจจุบันเพื่อ %s คนหนึ่งเดินลงบันไดเศร้า อีกคนเดินเข้ามาแทน", nm.c_str()));
    }
    // A "no" without a partner, or with no ex to be found, matches none of the branches: the card
    // is answered but no meter moves and no text is set here.
    return true;
  }

  // ---- lonely between women -----------------------------------------------------------
  if (id == "between_lonely") {
    // With an empty roster this "yes" is passed over and lands in the last branch, where it means
    // the same lonely night as "no".
    if (a == "yes" && !exes.empty()) {
      const std::optional<ExRecord> ex = _pick_ex();
      const std::string nm = ex && !ex->name.empty() ? ex->name : std::string("Ex");
      if (ex) _take_ex_back(*ex);
      t.react = "arrivals";
      say(strf("You call %s. She is already at the door with her bags.", nm.c_str()),
          strf("คุณโทรหา %s เธอมายืนหน้าประตูพร้อมกระเป๋าแล้ว", nm.c_str()));
    } else if (a == "work") {
      // Like the pick flag of the single man's bar night, this only asks for a bar visit later on;
      // no new partner is made here.
      force_bar = true;
      t.react = "work";
      say("You head for the bar. A new face is on its way.", "คุณมุ่งหน้าไปบาร์ หน้าใหม่กำลังมา");
    } else if (a == "yes" || a == "no") {
      t.react = "beach";
      say("A single night. The roster waits, and the buffalo disapproves.",
          "อีกคืนที่โสด ทำเนียบแฟนเก่ารออยู่ และควายไม่เห็นด้วย");
    }
    return true;
  }

  // ---- the bar night with a partner -----------------------------------------------------
  if (id == "bar_night") {
    // In a play-as-wife run "yes" and "work" get their own meaning here and must be tested before
    // the plain ones. "no" has no special case and goes to the shared branch at the end.
    if (as_wife && a == "yes") {
      const SponsorRecord s = _add_sponsor(true);
      add_love(2);
      t.react = "gik";
      say(strf("%s signs up as a sponsor. The roster is %d strong.", s.name.c_str(), sponsor_count()),
          strf("%s สมัครเป็นสปอนเซอร์ ตอนนี้มีทั้งหมด %d คน", s.name.c_str(), sponsor_count()));
    } else if (as_wife && a == "work") {
      t.react = "work";
      say("You earn instead. The bar will wait.", "คุณไปหาเงินแทน บาร์รอได้");
    } else if (a == "yes") {
      // Takes a copy of the woman already offered, or rolls one if none was. The copy has to be
      // made before bar_prospect is cleared two lines down.
      const WomanRecord prospect = bar_prospect ? *bar_prospect : _roll_bar_prospect();
      const WomanRecord s = _spawn_second("you", prospect);
      bar_prospect.reset();
      add_love(-6);
      add_chaos(10);
      // A second woman on the short deal costs 8 at once, one on any other deal costs 5.
      add_cash(s.deal == DEAL_SHORT ? -8 : -5);
      t.react = "bar_win";
      say(
          strf("You keep %s (%s) on the side and %s (%s) at home. What could go wrong?", s.name.c_str(),
               label(s.deal, false).c_str(), wife_name.c_str(), label(wife_deal, false).c_str()),
          strf("คุณเก็บ %s (%s) ไว้ข้างนอก และ %s (%s) ไว้ที่บ้าน จะมีอะไรผิดพลาดได้ล่ะ", s.name.c_str(),
               label(s.deal, true).c_str(), wife_name.c_str(), label(wife_deal, true).c_str()));
    } else if (a == "work") {
      // The name is saved first because the message needs both women: after
      // _leave_for_bar_prospect, wife_name is read as the new one.
      const std::string old = wife_name;
      _leave_for_bar_prospect();
      // The new start is neither hopeless nor perfect: love of 10 is lifted to 30, love of 90 is
      // cut to 72, and a value between the limits stays.
      love = std::clamp(love, 30, 72);
      add_chaos(8);
      t.react = "leave_wife";
      say(
          strf("You leave %s for %s: %s. %s", old.c_str(), wife_name.c_str(), label(wife_deal, false).c_str(),
               std::string(deal_blurb_en(wife_deal)).c_str()),
          strf("คุณทิ้ง %s ไปอยู่กับ %s: %s", old.c_str(), wife_name.c_str(), label(wife_deal, true).c_str()));
    } else if (a == "no") {
      // Turning the evening down also drops the woman on offer, so the next bar night can't bring
      // her back through bar_prospect.
      bar_prospect.reset();
      add_love(3);
      add_chaos(-2);
      say(strf("A loyal night. You go home to %s.", wife_name.c_str()),
          strf("คืนแห่งความซื่อสัตย์ คุณกลับบ้านไปหา %s", wife_name.c_str()));
    }
    return true;
  }

  // ---- her night out -----------------------------------------------------------------
  if (id == "her_bar_night") {
    // Shared by the two choices that end with the same news. It reads sponsor_count() when called,
    // so it must run after the sponsor has been added.
    auto joined = [&](const SponsorRecord& s) {
      t.react = "gik";
      say(strf("She came home with a new sponsor: %s. Roster: %d.", s.name.c_str(), sponsor_count()),
          strf("เธอกลับมาพร้อมสปอนเซอร์ใหม่: %s รวมทั้งหมด %d คน", s.name.c_str(), sponsor_count()));
    };
    if (a == "no") {
      // Forbidding the evening fails in 65 of 100 cases: a sponsor joins anyway, at a cost of 4
      // love and 8 chaos. Otherwise she stays in and only 3 chaos is added.
      if (r.chance(0.65)) {
        const SponsorRecord s = _add_sponsor(true);
        add_love(-4);
        add_chaos(8);
        joined(s);
      } else {
        add_chaos(3);
        say("She stays home. Her phone still glows all night.", "เธออยู่บ้าน แต่จอมือถือยังสว่างทั้งคืน");
      }
    } else if (a == "work") {
      const SponsorRecord s = _add_sponsor(true);
      add_chaos(2);
      joined(s);
    } else if (a == "yes") {
      const SponsorRecord s = _add_sponsor(true);
      add_love(1);
      add_chaos(-1);
      t.react = "gik";
      say(strf("%s comes home with %s on the roster. Negotiate the float?", wife_name.c_str(), s.name.c_str()),
          strf("%s กลับบ้านพร้อม %s ในรายชื่อ จะต่อรองเงินก้อนไหม", wife_name.c_str(), s.name.c_str()));
      // The stake and the mini-game are set as a pair under the same "sponsor_float" key. Change
      // one key without the other and the game shown no longer matches the stake that is waiting.
      pending_mg = deck_turn::stake("sponsor_float");
      t.mg = deck_turn::spec(r.chance(0.55) ? "connect4" : "books", "Sponsor float",
                             "Win → cash relief. Fail → door knock.", "sponsor_float");
    }
    return true;
  }

  // ---- her sponsors explained ------------------------------------------------------------
  if (id == "sponsor_ok") {
    if (a == "yes") {
      add_love(4);
      add_chaos(-5);
      // The cash is a coin toss and comes on top of the mini-game below, whose stake is set either
      // way.
      if (r.chance(0.5)) add_cash(5);
      t.react = "recover";
      const std::string names = sponsors.empty() ? std::string("…") : _sponsor_names_line();
      say(strf("You accept %s. It is, apparently, the economy.", names.c_str()),
          strf("คุณยอมรับ %s เขาว่ากันว่านี่คือเศรษฐกิจ", names.c_str()));
      pending_mg = deck_turn::stake("sponsor_float");
      t.mg = deck_turn::spec(r.chance(0.5) ? "books" : "connect4", "Sponsor help — win the deal",
                             "Play the mini-game (or SKIP top-right / Esc). Win = cash float.", "sponsor_float");
    } else if (a == "work") {
      add_cash(10);
      add_chaos(3);
      say("You earn harder to compete with the sponsors.", "คุณหาเงินหนักขึ้นเพื่อแข่งกับสปอนเซอร์");
    } else if (a == "no") {
      // Digging has to turn up somebody. With no sponsors one is added first, so the list of names
      // read below has something to show.
      if (sponsors.empty()) _add_sponsor(false);
      add_love(-8);
      add_chaos(12);
      // Doesn't change the roster itself; it asks for the reckoning to follow. The rumour card
      // sets the same flag when it is chased.
      force_reckoning = true;
      t.react = "secret";
      const std::string names = _sponsor_names_line();
      say(strf("You dig. Names surface: %s.", names.c_str()), strf("คุณขุดคุ้ย ชื่อโผล่ขึ้นมา: %s", names.c_str()));
    }
    return true;
  }

  // ---- a sponsor at the door ---------------------------------------------------------------
  if (id == "sponsor_surprise") {
    // A knock can supply its caller's name once: the last event must be of kind "door" and not yet
    // used. A missing used value counts as not used.
    const bool fresh = last_sponsor_event && last_sponsor_event->kind == "door" && !last_sponsor_event->used.value_or(false);
    std::string name = fresh ? last_sponsor_event->name : std::string();
    // The empty name is ruled out first, so a roster entry can't match by accident when there was
    // no fresh knock.
    const bool on_roster =
        !name.empty() && std::any_of(sponsors.begin(), sponsors.end(), [&](const SponsorRecord& s) { return s.name == name; });
    // The caller joins the roster if he isn't on it, under the event's name if there was one. The
    // name is then taken from the returned record, which also covers the case where an empty name
    // was passed in. This happens before the choice is looked at, so even "no" leaves him on the
    // roster.
    if (!on_roster) name = _add_sponsor(true, name).name;
    // Written back as used, so that the next card of this kind doesn't take the same knock for a
    // fresh one.
    last_sponsor_event = SponsorEvent{"door", name, std::nullopt, std::nullopt, true};
    // Points into name, so name must not be changed from here to the end of the block.
    const char* nm = name.c_str();
    if (a == "yes") {
      add_love(2);
      add_chaos(-2);
      if (r.chance(0.4)) add_cash(4);
      say(strf("You let %s in. He leaves rice money on the table.", nm),
          strf("คุณเปิดประตูให้ %s เข้ามา เขาทิ้งเงินค่าข้าวไว้บนโต๊ะ", nm));
    } else if (a == "work") {
      add_cash(8);
      add_chaos(4);
      say(strf("%s waits downstairs while she texts you in a fury.", nm),
          strf("%s รออยู่ข้างล่าง ระหว่างที่เธอพิมพ์ด่าคุณรัว ๆ", nm));
    } else if (a == "no") {
      add_love(-6);
      add_chaos(10);
      say(strf("\"%s? An old friend,\" she says, while auntie films.", nm),
          strf("\"%s เหรอ เพื่อนเก่าน่ะ\" เธอบอก ระหว่างที่ป้าถ่ายคลิปอยู่", nm));
    }
    t.react = "sponsor_door";
    return true;
  }

  // ---- a sponsor gone ---------------------------------------------------------------------
  if (id == "sponsor_leaves") {
    const bool fresh = last_sponsor_event && last_sponsor_event->kind == "left" && !last_sponsor_event->used.value_or(false);
    std::string name = fresh ? last_sponsor_event->name : std::string();
    // True when _overnight_tick has already taken this sponsor off the roster. The removal below
    // is then skipped, since otherwise one departure would cost two sponsors.
    const bool overnight = fresh && last_sponsor_event->overnight.value_or(false);
    if (!overnight) {
      // Without a name there is nobody to look for, and end() sends the code on to the fallbacks.
      auto it = name.empty() ? sponsors.end()
                             : std::find_if(sponsors.begin(), sponsors.end(),
                                            [&](const SponsorRecord& s) { return s.name == name; });
      if (it != sponsors.end()) {
        sponsors.erase(it);
        // The flag follows the roster: whoever removes the last sponsor by hand has to clear it,
        // as the night does too.
        if (sponsors.empty()) gs().set_flag("has_sponsors", false);
      } else if (!sponsors.empty()) {
        // The named man is not on the roster, or no name was given, but others are there: one of
        // them leaves and the texts use his name. The result is dereferenced without a test, which
        // rests on the roster not being empty.
        name = _remove_random_sponsor()->name;
      } else if (name.empty()) {
        // Nobody to remove and nobody named, so a name is made up for the text alone. A name that
        // came with the event is kept even though the roster is empty.
        name = _pick_sponsor_name();
      }
    }
    // The event is marked as used but keeps its overnight mark, so the record still tells how the
    // sponsor went.
    last_sponsor_event = SponsorEvent{"left", name, overnight ? std::optional<bool>(true) : std::nullopt,
                                      std::nullopt, true};
    const char* nm = name.c_str();
    if (a == "yes") {
      add_love(3);
      add_chaos(-3);
      if (r.chance(0.45)) {
        const SponsorRecord s = _add_sponsor(true);
        say(strf("%s is gone. Tears, a tissue, and then %s.", nm, s.name.c_str()),
            strf("%s ไปแล้ว น้ำตาไหล ทิชชูหนึ่งแผ่น แล้วก็มี %s มาแทน", nm, s.name.c_str()));
      } else {
        say(strf("You comfort her about %s. The tissue box empties.", nm),
            strf("คุณปลอบเธอเรื่อง %s ทิชชูหมดกล่อง", nm));
      }
    } else if (a == "work") {
      add_cash(10);
      add_chaos(2);
      say(strf("%s is gone. You celebrate quietly and earn.", nm),
          strf("%s ไปแล้ว คุณฉลองเงียบ ๆ แล้วไปหาเงินต่อ", nm));
    } else if (a == "no") {
      add_love(-4);
      add_chaos(8);
      say(strf("Why did %s leave? His own wife found out.", nm),
          strf("ทำไม %s หนีไป เพราะเมียเขาจับได้", nm));
    }
    t.react = "sponsor_gone";
    return true;
  }

  // ---- the reckoning -----------------------------------------------------------------------
  if (id == "sponsor_reckoning") {
    // Names and count are read before any choice acts, because "yes" and "no" can change the
    // roster and the texts speak of the sponsors as they were.
    const std::string names = _sponsor_names_line();
    const int n = sponsor_count();
    const std::string named = names.empty() ? strf("%d sponsors", n) : names;
    if (a == "yes") {
      const std::string old = wife_name;
      // She is filed with the exes while wife_cast and wife_age still belong to her; _kick_to_kerb
      // then brings in the next partner. An empty name is not filed.
      if (!old.empty()) _push_ex(old, wife_cast, wife_age, 65);
      _kick_to_kerb();
      t.react = "punish_kerb";
      const int exes_n = static_cast<int>(exes.size());
      say(
          strf("%s is out on the kerb (exes: %d), and %s with her. %s moves in.", or_dash(old).c_str(), exes_n,
               named.c_str(), wife_name.c_str()),
          strf("%s โดนเตะออกไปอยู่ริมถนน (แฟนเก่า: %d) พร้อม %s %s ย้ายเข้ามาแทน", or_dash(old).c_str(), exes_n,
               named.c_str(), wife_name.c_str()));
    } else if (a == "work") {
      add_love(-14);
      add_chaos(10);
      add_cash(14);
      // The care built up so far is lost: the overnight love bonuses need a streak of 3, or of 2
      // on the long deal, and have to be earned again.
      care_streak = 0;
      t.react = "punish_cut";
      // With no names to list, the text still speaks of at least one sponsor, so a count of 0 is
      // shown as 1.
      const std::string kept = names.empty() ? strf("%d sponsors", std::max(1, n)) : names;
      say(strf("The money pipe is cut. She keeps %s.", kept.c_str()),
          strf("ท่อเงินถูกตัดแล้ว แต่เธอยังเก็บ %s ไว้", kept.c_str()));
    } else if (a == "no") {
      add_love(-12);
      add_chaos(22);
      // This default is what the text shows when there is no sponsor to run. The names were read
      // earlier, so the man who flees is still among those read aloud.
      std::string fled = "One name";
      if (!sponsors.empty()) fled = _remove_random_sponsor()->name;
      t.react = "punish_scene";
      const std::string roster = names.empty() ? std::string("everyone") : names;
      say(strf("You read the names aloud: %s. %s runs for it.", roster.c_str(), fled.c_str()),
          strf("คุณอ่านชื่อดัง ๆ: %s แล้ว %s ก็วิ่งหนีไป", roster.c_str(), fled.c_str()));
    }
    return true;
  }

  // ---- the rumour ---------------------------------------------------------------------------
  if (id == "gik_rumour") {
    if (a == "no") {
      if (sponsors.empty()) _add_sponsor(false);
      add_love(-6);
      add_chaos(10);
      force_reckoning = true;
      t.react = "secret";
      const std::string names = _sponsor_names_line();
      say(strf("You chase the rumour. It has names: %s.", names.c_str()),
          strf("คุณไล่ตามข่าวลือ มันมีชื่อด้วย: %s", names.c_str()));
    } else if (a == "yes") {
      // The roll is made only when the roster is empty. In 45 of 100 such cases the count in the
      // text stays at 0.
      if (sponsors.empty() && r.chance(0.55)) _add_sponsor(false);
      t.react = "gik";
      say(strf("You accept the rumour. Sponsors on record: %d.", sponsor_count()),
          strf("คุณยอมรับข่าวลือ สปอนเซอร์ที่มีบันทึกไว้: %d คน", sponsor_count()));
    }
    return true;
  }

  // ---- two women at once --------------------------------------------------------------------
  if (id == "balance_two") {
    // Does nothing without a second woman and otherwise keeps her affection between 0 and 100.
    // Reaching 0 here doesn't send her away; the night adds its own drift first and then checks
    // for 0.
    auto her_affection = [&](int d) {
      if (has_second()) second->affection = std::clamp(second->affection + d, 0, 100);
    };
    if (a == "yes") {
      // Juggling both goes badly in 78 of 100 cases. The pressure is capped at 100, so 80 plus 28
      // gives 100, and that value with a second woman present is what check_ending needs for the
      // "caught" ending.
      if (r.chance(0.78)) {
        add_love(-18);
        add_chaos(22);
        dual_pressure = std::min(100, dual_pressure + 28);
        her_affection(-12);
        t.react = "bad";
      } else {
        add_love(-4);
        add_chaos(8);
        dual_pressure = std::min(100, dual_pressure + 8);
        her_affection(6);
        t.react = "butterfly";
      }
    } else if (a == "work") {
      dual_pressure = std::min(100, dual_pressure + 12);
      her_affection(-8);
      add_love(-5);
      add_chaos(10);
    } else if (a == "no") {
      // Ignoring the matter adds pressure and chaos but, unlike the other two choices, leaves her
      // affection alone.
      dual_pressure = std::min(100, dual_pressure + 10);
      add_chaos(8);
      t.react = "secret";
    }
    return true;
  }
  if (id == "choose_one") {
    if (a == "yes") {
      _dump_second();
      add_love(6);
      add_chaos(-8);
      t.react = "recover";
    } else if (a == "work") {
      // Saved before the switch, since wife_name is read as the second woman's name afterwards.
      const std::string old = wife_name;
      _switch_to_second();
      t.react = "staircase";
      say(strf("You switch: %s out, %s in.", or_dash(old).c_str(), wife_name.c_str()),
          strf("คุณเปลี่ยนคน: %s ออก %s เข้า", or_dash(old).c_str(), wife_name.c_str()));
    } else if (a == "no") {
      // Refusing to choose is the largest single step in pressure here: from 65 it goes straight
      // to 100, the point at which check_ending can end the run.
      dual_pressure = std::min(100, dual_pressure + 35);
      add_love(-10);
      add_chaos(18);
      t.react = "bad";
    }
    return true;
  }
  // No card matched, so none of the turn's fields has been changed and the caller is free to treat
  // the card as another kind.
  return false;
}

}  // namespace zt
