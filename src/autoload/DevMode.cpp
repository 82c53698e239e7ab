/*
 * Decides the caption language and the web start mode. start applies the page query, which
 * query_from_args can supply from the command line, and on_caption_key handles later presses. The
 * production switch, fixed at construction, rules both: while it is off, English is forced back on
 * whatever the query or the key asks.
 */
#include "autoload/DevMode.hpp"

#include "core/Log.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"

namespace zt {

DevMode::DevMode(Services& svc, bool production_captions) : svc_(svc), production_(production_captions) {
  speech_en = !production_;
}

void DevMode::start(const std::optional<std::string>& page_query) {
  speech_en = !production_;
  if (page_query) {
    const std::string q = utf8::to_lower(*page_query);
    auto has = [&](const char* s) { return q.find(s) != std::string::npos; };
    if (has("mode=sandbox") || has("mode=classic")) pending_web_mode = "sandbox";
    speech_en = !(has("thai=1") || has("prod=1"));
  }
  if (!production_) speech_en = true;
  svc_.log().info(std::string("Voice captions DEFAULT ON (English). PRODUCTION_THAI_CAPTIONS=") +
                  (production_ ? "true" : "false"));
}

std::optional<std::string> DevMode::query_from_args(const std::vector<std::string>& args) {
  static const std::string flag = "--query";
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A trailing "--query" without a value gives an empty string, which start still treats as a
    // page query; nullopt means the flag was absent.
    if (args[i] == flag) return i + 1 < args.size() ? args[i + 1] : std::string();
    if (args[i].rfind(flag + "=", 0) == 0) return args[i].substr(flag.size() + 1);
  }
  return std::nullopt;
}

bool DevMode::is_developer() const {
#ifndef NDEBUG
  return true;
#else
  return !production_;
#endif
}

bool DevMode::on_caption_key(bool is_repeat) {
  // Ignoring repeats keeps a held key from flipping the language over and over.
  if (is_repeat) return false;
  if (!production_) {
    speech_en = true;
    speech_en_changed.emit(true);
    svc_.log().info("Voice captions locked ON (English) until production");
  } else {
    speech_en = !speech_en;
    speech_en_changed.emit(speech_en);
    svc_.log().info(std::string("Voice captions: ") + (speech_en ? "ENGLISH" : "THAI"));
  }
  return true;
}

}  // namespace zt
