#pragma once
// The family invasion of the main story: relatives move into the condo, the
// "brother" turns out to be her husband on paper, gambling creditors knock,
// and the lease and the motorbike pass to her side. The layer drifts once a
// normal night, may put one of its fourteen horror cards in front of the
// deck's draw, answers those cards itself, and rides in the deck's save
// entry under "horror". It idles while the player plays as the wife.
#include <optional>
#include <string>
#include <vector>

#include "autoload/DeckCard.hpp"
#include "core/Json.hpp"

namespace zt {

class Services;
class DemandDeck;

struct HouseholdMember {
  std::string name;
  std::string role;
  std::string th;
  int days = 0;
  bool operator==(const HouseholdMember&) const = default;
};

struct Creditor {
  std::string name;
  int owed = 0;
  int days = 0;
  bool operator==(const Creditor&) const = default;
};

struct Brother {
  std::string name;
  bool known = false;
  bool revealed = false;
  bool operator==(const Brother&) const = default;
};

// Who holds the condo lease, the motorbike and the land: "you", "none" or
// a person's name.
struct AssetHolders {
  std::string lease = "you";
  std::string bike = "you";
  std::string land = "none";
  bool operator==(const AssetHolders&) const = default;
};

// The layer's figures for the screen. Every value is a copy.
struct HorrorMeters {
  int invasion = 0;
  std::vector<HouseholdMember> household;
  int household_count = 0;
  std::string household_line;
  std::optional<Brother> brother;
  std::vector<Creditor> creditors;
  int gamble_owed = 0;
  AssetHolders assets;
  std::string asset_line;
  bool operator==(const HorrorMeters&) const = default;
};

// What the layer answers for an answered card. Not handled: nothing else.
struct HorrorOutcome {
  bool handled = false;
  std::optional<std::string> outcome_en, outcome_th, react;
};

class FamilyHorror {
public:
  static const std::vector<HouseholdMember>& FAMILY_POOL();
  static const std::vector<std::string>& CREDITOR_POOL();
  static const std::vector<std::string>& BROTHER_NAMES();
  static constexpr std::size_t MAX_HOUSEHOLD = 8;

  explicit FamilyHorror(Services& svc);
  virtual ~FamilyHorror() = default;

  // ---- state (save keys) ----
  int invasion = 0;
  std::vector<HouseholdMember> household;
  std::optional<Brother> brother;
  bool force_brother = false;
  std::vector<Creditor> creditors;
  int gamble_owed = 0;
  bool force_creditor = false;
  AssetHolders assets;
  bool force_family = false;
  bool seen_brother_intro = false;

  void reset();
  Json to_save() const;
  // An empty record resets; missing keys take their reset values.
  void from_save(const Json& entry);

  int household_count() const { return static_cast<int>(household.size()); }
  std::string household_line() const;
  std::string creditor_line() const;
  std::string asset_line() const;
  HorrorMeters meters_extra() const;

  // The deck's hooks into the layer (virtual so tests can watch them).
  virtual void overnight();
  virtual DeckCard forced_card();
  virtual DeckCard maybe_draw(int day);
  virtual HorrorOutcome apply(const std::string& card_id, const std::string& choice_id);

  // The fourteen horror cards, fresh copies, raw.
  static std::vector<DeckCard> cards();
  static DeckCard _card(std::string_view id);
  DeckCard _decorate(const DeckCard& card);

  // ---- state operations ----
  HouseholdMember _add_family(std::optional<HouseholdMember> member = std::nullopt);
  Brother& _ensure_brother();
  Creditor _add_creditor(int amount = 12);
  // Pays the creditors first to last; answers what was paid.
  int _pay_creditors(int amount);

private:
  bool idle() const;
  DemandDeck& deck() const;
  void gallery(const std::string& id) const;
  // Deck meter writes, kept within 0..100.
  void love(int d) const;
  void cash(int d) const;
  void chaos(int d) const;
  void myth(int d) const;
  void invade(int d);
  Json brother_save() const;

  Services& svc_;
  // The brother record as a loaded save held it, and what it read as: it
  // is written back as it was read, with only the fields changed since.
  Json brother_read_ = Json::object();
  Brother brother_as_read_;
};

Json to_json(const HorrorMeters& m);

}  // namespace zt
