#pragma once
// The build switches: the language of spoken-voice captions, the page query
// of a web start (a direct start into Classic Chaos, a Thai-caption ask), the
// caption key F10 and the developer flag the store reads.
//
// On the desktop the page query comes from the start-up argument
// `--query "mode=sandbox&thai=1"`, so the same path runs everywhere.
#include <optional>
#include <string>
#include <vector>

#include "core/Signal.hpp"

namespace zt {

class Services;

class DevMode {
public:
  // Spoken captions may follow the player's choice (Thai by default) only
  // once this is on; it is off in this build.
  static constexpr bool PRODUCTION_THAI_CAPTIONS = false;

  explicit DevMode(Services& svc) : DevMode(svc, PRODUCTION_THAI_CAPTIONS) {}
  // With the caption switch given explicitly (tests cover both settings).
  DevMode(Services& svc, bool production_captions);

  // Start-up: reads the page query (nullopt when there is no page, as on a
  // desktop started without `--query`) and writes the caption console line.
  void start(const std::optional<std::string>& page_query);
  // The value of `--query VALUE` or `--query=VALUE`, if given.
  static std::optional<std::string> query_from_args(const std::vector<std::string>& args);

  bool production_captions() const { return production_; }
  bool spoken_caption_en() const { return production_ ? speech_en : true; }
  bool show_speech_en() const { return spoken_caption_en(); }
  bool is_developer() const;
  bool free_store_purchases() const { return is_developer(); }

  // F10, pressed (not an automatic repeat) and taken by no control: answers
  // whether the press was handled, which the input layer then marks.
  bool on_caption_key(bool is_repeat = false);

  bool speech_en = true;
  // "sandbox" when the page asked for Classic Chaos; the main menu reads
  // and clears it.
  std::string pending_web_mode;

  Signal<bool> speech_en_changed;

private:
  Services& svc_;
  bool production_;
};

}  // namespace zt
