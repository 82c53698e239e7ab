#pragma once
// Which clip speaks a Thai phrase, and the English caption of every clip
// that VoiceLines does not hold (event, nag and saying clips).
//
// The phrase table maps each spoken Thai line, exactly as its speaker shows
// it, to one voice id: a wife clip's line keeps that clip; otherwise a
// saying's line keeps the saying's clip; only a line that is neither gets an
// event ("voice_ea_") or nag ("voice_nag_") clip, named after the first eight
// hex digits of the MD5 of the phrase. The ids are written out in the rows
// below; nothing computes them at run time.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zt {

struct PhraseRow {
  std::string th;  // the phrase exactly as shown
  std::string id;  // its voice id
  std::string en;  // its English caption
};

struct PhraseVoices {
  using Table = std::unordered_map<std::string, std::string>;

  // Thai phrase -> voice id. Built on first use and kept; callers only read it.
  static const Table& th_to_voice();
  // Voice id -> English caption for every event, nag and saying clip.
  static const Table& voice_en();

  // The voice id that should speak `th`: `preferred` when it already is a
  // voice id, else the phrase's row (after trimming), else `preferred`.
  static std::string resolve(std::string_view th, std::string_view preferred = "");
  // "voice_say_" + id ("" for an empty id); checks nothing else.
  static std::string saying_voice(std::string_view saying_id);
  // The caption of exactly this id, or "".
  static std::string caption_en(std::string_view voice_id);

  // The rows of each family as the tables hold them (for checks and tools).
  static const std::vector<PhraseRow>& event_rows();
  static const std::vector<PhraseRow>& nag_rows();
  static const std::vector<PhraseRow>& saying_rows();
  // How many times each cache has been filled (stays at 1 after first use).
  static int phrase_builds();
  static int caption_builds();
};

}  // namespace zt
