#pragma once
// The story threads with the deck's calls watched: each callback, when set,
// is told of the call before the real layer runs it (`forced` may answer a
// card of its own instead). And a thread put at a given heat and cooldown.
#include <functional>
#include <memory>
#include <string>

#include "autoload/StoryThreads.hpp"
#include "core/Services.hpp"

namespace zt::test {

class WatchedThreads : public StoryThreads {
public:
  using StoryThreads::StoryThreads;

  std::function<void(const std::string& id, const std::string& next, const Json& payload, int cooldown,
                     const std::string& label_en, const std::string& label_th)>
      on_start;
  std::function<void(const std::string& id, int heat, int cooldown)> on_bump;
  std::function<void(const std::string& id, const std::string& next, int cooldown)> on_advance;
  std::function<void(const std::string& id)> on_clear;
  std::function<void(const std::string& card_id, const std::string& answer, const Json& ctx)> on_beat_seen;
  std::function<void()> on_night;
  std::function<DeckCard()> forced;

  void start(const std::string& id, const std::string& next_card, const Json& payload, int cooldown,
             const std::string& label_en, const std::string& label_th) override {
    if (on_start) on_start(id, next_card, payload, cooldown, label_en, label_th);
    StoryThreads::start(id, next_card, payload, cooldown, label_en, label_th);
  }
  void bump(const std::string& id, int heat_change, int cooldown) override {
    if (on_bump) on_bump(id, heat_change, cooldown);
    StoryThreads::bump(id, heat_change, cooldown);
  }
  void advance(const std::string& id, const std::string& next_card, int cooldown) override {
    if (on_advance) on_advance(id, next_card, cooldown);
    StoryThreads::advance(id, next_card, cooldown);
  }
  void clear(const std::string& id) override {
    if (on_clear) on_clear(id);
    StoryThreads::clear(id);
  }
  void on_beat(const std::string& card_id, const std::string& answer, const Json& ctx) override {
    if (on_beat_seen) on_beat_seen(card_id, answer, ctx);
    StoryThreads::on_beat(card_id, answer, ctx);
  }
  void overnight() override {
    if (on_night) on_night();
    StoryThreads::overnight();
  }
  DeckCard forced_card() override { return forced ? forced() : StoryThreads::forced_card(); }
};

// Starts (or restarts) the thread, then sets its heat and cooldown.
inline void put_thread(StoryThreads& threads, const std::string& id, const std::string& next, int heat, int cooldown,
                       const Json& payload = Json::object()) {
  threads.start(id, next, payload, cooldown);
  threads.bump(id, heat - threads.find(id)->heat, cooldown);
}

inline WatchedThreads& watch_threads(Services& svc) {
  return svc.install<StoryThreads>(std::make_unique<WatchedThreads>(svc));
}

}  // namespace zt::test
