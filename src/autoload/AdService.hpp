#pragma once
// Rewarded ads, stubbed: "watching" an ad writes a placeholder log entry and
// grants its placement's reward at once; no ad can fail. Also the main
// story's ad break: one every sixth answered card, at most once in 90 s.
// The break counter and the time of the last break (Unix seconds) live
// across runs in the save entry "ads"; keys this build does not know are
// kept as read. The last grant is kept for the screens until the program
// ends.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "autoload/EventPayload.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class Services;

// What the last ad granted. Besides the placement, one field of its own
// per placement; "extra_asks" carries the rice meter's whole answer.
struct AdGrant {
  std::string placement;
  bool ok = true;
  std::optional<int> relationship;  // undo_refuse: the nominal gain
  std::optional<int> money;         // double_recovery
  std::optional<int> saved;         // gold_peace: the pretend saving, baht
  std::optional<std::string> buff;  // comfort_5m
  std::optional<bool> store;        // store_pack
  std::optional<bool> brk;          // reigns_break ("break")
  std::optional<EventPayload> fill;  // extra_asks: the rice meter's answer

  bool empty() const { return placement.empty(); }
  // An empty record before the first ad.
  Json to_json() const;
};

class AdService {
public:
  static constexpr int REIGNS_BREAK_EVERY = 6;
  static constexpr int64_t BREAK_SPACING_SEC = 90;
  static const std::vector<std::string>& PLACEMENTS();

  explicit AdService(Services& svc) : svc_(svc) {}

  int reigns_cards_since_break = 0;
  int64_t last_break_unix = 0;

  // Every placement is always ready.
  bool is_ready(const std::string& placement = {}) const;
  // Watches one stub ad: logs it, grants the placement's reward, saves and
  // counts it for the trophies. An unknown placement warns and grants
  // nothing, but is logged, saved and counted all the same.
  void show_rewarded(const std::string& placement);
  const AdGrant& last_grant() const { return last_; }
  // One answered card of the main story; true when it brought an ad break
  // (the sixth card since the last one, once 90 s have passed since it).
  // Saves either way, so the count on disk is the count of the play.
  bool note_reigns_card();

  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  void grant(AdGrant& g);

  Services& svc_;
  AdGrant last_;
  KeptKeys kept_;
};

}  // namespace zt
