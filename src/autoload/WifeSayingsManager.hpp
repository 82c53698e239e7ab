#pragma once
// Words in the wife's mouth outside the story deck: a nag about today's
// want, speech bubbles for the want or a topic, the tag a scene asks for,
// and on some nights a repeat nag for the day report. Every spoken line is
// a record of th, en, voice, id and, by source, kind, note and tags. Holds
// no state; only tick_day writes to the run log.
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Services;

struct NagLine {
  std::string th;
  std::string en;
};

class WifeSayingsManager {
public:
  explicit WifeSayingsManager(Services& svc) : svc_(svc) {}

  // Want kind -> her nag lines about it.
  static const std::vector<std::pair<std::string, std::vector<NagLine>>>& WANT_NAGS();
  static const std::vector<NagLine>* nags_for(const std::string& kind);

  Json nag_for_want(const std::string& kind = {});
  // The words nag_for_want would say, drawn the same way, without the
  // record around them (the want's hook takes only these).
  struct NagWords {
    std::string th;
    std::string en;
    std::string note;
  };
  NagWords nag_words_for_want(const std::string& kind = {});
  // For the current want when `want` is empty.
  Json bubble_for_want(const Json& want = Json::object());
  Json bubble(const std::string& tag = {});
  Json pick(const std::string& tag = {});
  static Json format_card(const Json& line);
  static std::string tag_for_want(const std::string& kind);
  std::string tag_for_action(const std::string& action_id);
  std::string idle_chatter_tag();
  // The night's repeat nag (a saying card) or an empty record.
  Json tick_day();

  // Gives the line a voice id when it has none (in place).
  static void ensure_voice(Json& line);

private:
  static std::string comedy_theme(const std::string& kind);
  // A nag's line for the kind: one of her comedy one-liners of its theme
  // (with the clip's own voice) three times in four, else a plain nag line
  // (no voice yet).
  struct NagDraw {
    std::string th;
    std::string en;
    std::string voice;
    bool comedy = false;
  };
  NagDraw draw_nag(const std::string& kind);
  std::string want_kind_or(const std::string& asked);
  // One of her comedy one-liners of the theme, with its own voice.
  Json comedy_line(const std::string& theme);
  Json idle_comedy();
  bool wife_away();
  Services& svc_;
};

}  // namespace zt
