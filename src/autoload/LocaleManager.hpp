#pragma once
// Joins the English and the Thai twin of a text into one two-line text. The
// locale is always "both": every shown text carries both languages.
#include <string>

#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class LocaleManager {
public:
  static constexpr const char* BOTH = "both";

  const std::string& locale() const { return locale_; }

  // Trims both; answers the one that is set when the other is empty, the
  // English when they are equal, a text that already carries both languages
  // unchanged, else English, a line break and Thai.
  static std::string t(const std::string& en, const std::string& th);
  // t of record[en_key] and record[th_key] (the English value standing in
  // for a missing Thai one); values that are not strings are used in their
  // text form.
  static std::string pick(const Json& record, const std::string& en_key = "title",
                          const std::string& th_key = "title_th");
  // t of "body" and "body_th".
  static std::string body(const Json& record);

  // The code and the persist flag are ignored: the locale stays "both".
  void set_locale(const std::string& code = BOTH, bool persist = true);
  // The screens simply redraw.
  void toggle();

  Signal<const std::string&> locale_changed;

private:
  std::string locale_ = BOTH;
};

}  // namespace zt
