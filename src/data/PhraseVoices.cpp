#include "data/PhraseVoices.hpp"

#include "core/Utf8.hpp"
#include "data/VoiceLines.hpp"

namespace zt {

namespace {

// Thai lines spoken in the event scenes and break-up beats.
const std::vector<PhraseRow>& event_table() {
  static const std::vector<PhraseRow> rows = {
      {"คุ้มมากกก", "voice_ea_11ee9dde", "So worth itttt"},
  };
  return rows;
}

// The wife's want nags that are neither a wife clip's line nor a saying.
const std::vector<PhraseRow>& nag_table() {
  static const std::vector<PhraseRow> rows = {
      {"ไปให้อาหารควายสิ", "voice_nag_08cca17a", "Go feed the buffalo."},
  };
  return rows;
}

// The wife's sayings that have a clip of their own ("voice_say_<id>").
const std::vector<PhraseRow>& saying_table() {
  static const std::vector<PhraseRow> rows = {};
  return rows;
}

PhraseVoices::Table g_phrases;
PhraseVoices::Table g_captions;
int g_phrase_builds = 0;
int g_caption_builds = 0;

}  // namespace

const PhraseVoices::Table& PhraseVoices::th_to_voice() {
  if (g_phrases.empty()) {
    ++g_phrase_builds;
    // Wife clips first, then sayings, then event and nag lines: a phrase
    // that two speakers share keeps the first id it got.
    const auto& ids = VoiceLines::ids();
    for (int i = 0; i < VoiceLines::WIFE_COUNT; ++i)
      g_phrases.emplace(VoiceLines::get_line(ids[static_cast<std::size_t>(i)]).th,
                        ids[static_cast<std::size_t>(i)]);
    for (const auto* family : {&saying_table(), &event_table(), &nag_table()})
      for (const PhraseRow& r : *family) g_phrases.emplace(r.th, r.id);
  }
  return g_phrases;
}

const PhraseVoices::Table& PhraseVoices::voice_en() {
  if (g_captions.empty()) {
    ++g_caption_builds;
    for (const auto* family : {&event_table(), &nag_table(), &saying_table()})
      for (const PhraseRow& r : *family) g_captions.emplace(r.id, r.en);
  }
  return g_captions;
}

std::string PhraseVoices::resolve(std::string_view th, std::string_view preferred) {
  if (!preferred.empty() && preferred.substr(0, 6) == "voice_") return std::string(preferred);
  std::string key = utf8::trim(th);
  if (key.empty()) return std::string(preferred);
  const Table& t = th_to_voice();
  auto it = t.find(key);
  if (it != t.end()) return it->second;
  return std::string(preferred);
}

std::string PhraseVoices::saying_voice(std::string_view saying_id) {
  if (saying_id.empty()) return {};
  return "voice_say_" + std::string(saying_id);
}

std::string PhraseVoices::caption_en(std::string_view voice_id) {
  const Table& t = voice_en();
  auto it = t.find(std::string(voice_id));
  return it == t.end() ? std::string() : it->second;
}

const std::vector<PhraseRow>& PhraseVoices::event_rows() { return event_table(); }
const std::vector<PhraseRow>& PhraseVoices::nag_rows() { return nag_table(); }
const std::vector<PhraseRow>& PhraseVoices::saying_rows() { return saying_table(); }
int PhraseVoices::phrase_builds() { return g_phrase_builds; }
int PhraseVoices::caption_builds() { return g_caption_builds; }

}  // namespace zt
