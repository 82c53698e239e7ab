#pragma once
// A fresh services object with the deck and the run record, saving off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "core/Rng.hpp"
#include "support/TestServices.hpp"

namespace zt::test {

inline ExRecord make_ex(std::string name, std::string cast, int age, int bitterness, int dumped_day) {
  ExRecord e;
  e.name = std::move(name);
  e.cast = std::move(cast);
  e.age = age;
  e.bitterness = bitterness;
  e.dumped_day = dumped_day;
  return e;
}

// A card with three answers of the given deltas (love, cash, chaos, buffalo)
// and reactions.
struct AnswerDeltas {
  int love = 0, cash = 0, chaos = 0, buffalo = 0;
  std::string react = "saying";
};
inline DeckCard make_card(std::string id, std::string pack, AnswerDeltas yes = {}, AnswerDeltas work = {},
                          AnswerDeltas no = {}) {
  DeckCard c;
  c.id = std::move(id);
  c.pack = std::move(pack);
  c.react = "saying";
  c.en = "Ask";
  c.th = "ถาม";
  c.setup_en = "Setup.";
  c.setup_th = "ฉาก";
  for (auto [cid, a] : {std::pair{"yes", yes}, std::pair{"work", work}, std::pair{"no", no}})
    c.choices.push_back(choice(cid, std::string(cid) + " label", "ป้าย", a.love, a.cash, a.chaos, a.buffalo, a.react,
                               std::string(cid) + " outcome, long enough", "ผลลัพธ์ของคำตอบนี้ยาวพอ"));
  return c;
}

// The husband's wants with their nightly step and their surfacing
// replaced, when set: a seam at those two points of the deck's night and
// draw.
class ScriptedWants : public HusbandWantManager {
public:
  using HusbandWantManager::HusbandWantManager;
  std::function<void()> night;
  std::function<bool()> surface;
  void overnight_tick() override {
    if (night)
      night();
    else
      HusbandWantManager::overnight_tick();
  }
  bool should_surface() override { return surface ? surface() : HusbandWantManager::should_surface(); }
};

class DeckTest : public ::testing::Test {
protected:
  explicit DeckTest(uint64_t seed = 4242) : ts_(seed) {
    deck().hooks.autosave = [] {};
  }
  Services& svc() { return ts_.svc(); }
  DemandDeck& deck() { return ts_->get<DemandDeck>(); }
  GameState& gs() { return ts_->get<GameState>(); }
  Rng& rng() { return ts_->rng(); }
  ScriptedWants& scripted_wants() {
    if (!scripted_) scripted_ = &svc().install<HusbandWantManager>(std::make_unique<ScriptedWants>(svc()));
    return *scripted_;
  }

  // Starts a run the way the run start does: the role first, then the deck.
  void start(const std::string& mode = "main_story") {
    gs().reset_new_game(mode, mode == "play_as_wife", mode == "real_husband");
    deck().reset_run(mode);
  }

  TestServices ts_;
  ScriptedWants* scripted_ = nullptr;
};

}  // namespace zt::test
