#pragma once
// Story threads of the main story: one-off events that come back later as
// storylines. A fart at the temple, a land plot in her name, a business, a
// chance card, a twist, a partner walking out, a wrongly called-out buffalo,
// a sponsor float or a failed shift each starts (or restarts) one of ten
// threads. Each thread has a heat (how pressing it is, 0..12; 0 ends it)
// and a cooldown in deck nights; a due thread is put in front of the deck's
// draw as its thread card, a hot one may be drawn a night early, and the
// answer to the card cools, heats, moves on or ends the storyline.
//
// The deck calls the layer at fixed points of its turn (answer, night,
// draw) and keeps its save record inside the deck's own entry under
// "threads". While the player plays as the wife the layer's own passes
// (the night, both draws, the starter beats) do nothing.
#include <optional>
#include <string>
#include <vector>

#include "autoload/DeckCard.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class Services;
class FamilyHorror;
struct ThreadCardFill;

// One running storyline.
struct StoryThread {
  std::string id;
  int stage = 0;     // +1 per advance
  int heat = 1;      // 0..12
  int cooldown = 0;  // deck nights until due
  Json payload = Json::object();
  std::string next_card;
  std::string label_en, label_th;
  Json kept = Json::object();  // keys of a saved record this build does not know
};

// What an answered thread card answers: the outcome and reaction the turn
// shows and, on a business card, the minigame and the stake it settles.
struct ThreadOutcome {
  std::optional<std::string> outcome_en, outcome_th, react;
  std::optional<MinigameSpec> minigame;
  std::optional<PendingMinigame> stake;
};

class StoryThreads {
public:
  static constexpr int HEAT_MAX = 12;
  static constexpr int RESTART_HEAT_MAX = 10;

  explicit StoryThreads(Services& svc) : svc_(svc) {}
  virtual ~StoryThreads() = default;

  // The ten thread ids.
  static const std::vector<std::string>& thread_ids();

  void reset();
  // {"threads": {id: record}}.
  Json to_save() const;
  // An empty record resets; a "threads" entry that is not a record gives
  // no threads.
  void from_save(const Json& entry);

  int count() const { return static_cast<int>(threads_.size()); }
  bool has_thread(const std::string& id) const { return find(id) != nullptr; }
  // The running thread, or null. The pointer lasts until the next change.
  const StoryThread* find(const std::string& id) const;
  // Running threads in order of creation.
  const std::vector<StoryThread>& threads() const { return threads_; }
  // English labels in order of creation (the id for a record without one).
  std::vector<std::string> active_labels() const;

  // Creates a thread, or restarts a running one (heat +1 up to 10, the
  // smaller cooldown, the new payload and card unless empty).
  virtual void start(const std::string& id, const std::string& next_card, const Json& payload = Json::object(),
                     int cooldown = 1, const std::string& label_en = {}, const std::string& label_th = {});
  // Heat += heat_change within 0..12; a cooldown of 0 or more replaces the
  // thread's. Heat 0 ends the thread.
  virtual void bump(const std::string& id, int heat_change = 1, int cooldown = -1);
  // The next stage: stage +1, the cooldown, the next card unless empty.
  virtual void advance(const std::string& id, const std::string& next_card = {}, int cooldown = 2);
  virtual void clear(const std::string& id);

  // The nightly pass: every cooldown drops by one, and a due thread warms
  // up with chance 0.35.
  virtual void overnight();
  // The card of the hottest due thread (the first on equal heat), or an
  // empty card.
  virtual DeckCard forced_card();
  // From turn 2, now and then the card of a due or nearly due hot thread.
  virtual DeckCard maybe_draw(int day);
  // Starts storylines from an answer to a starter card or from an answer
  // that twisted (`ctx` {"twist": true}).
  virtual void on_beat(const std::string& card_id, const std::string& answer, const Json& ctx = Json::object());
  // The answer to a thread card: the storyline moves on and the outcome
  // comes back (an empty outcome for a card id it does not know).
  virtual ThreadOutcome resolve(const std::string& card_id, const std::string& answer);

  // The card of a running thread (its cooldown raised to at least 1), or
  // an empty card when it does not run or its next card is no thread card.
  DeckCard _card_for(const std::string& id);

private:
  StoryThread* find_mut(const std::string& id);
  bool idle() const;
  ThreadCardFill fill_for(const StoryThread* t) const;
  // bump, then end the thread if it still runs at heat 1 or less.
  void cool(const std::string& id, int heat_change, int cooldown);
  ThreadOutcome resolve_business(const std::string& card_id, const std::string& answer, ThreadOutcome o);
  void fire_major_twist(ThreadOutcome& o);

  Services& svc_;
  std::vector<StoryThread> threads_;
  KeptKeys kept_;
};

}  // namespace zt
