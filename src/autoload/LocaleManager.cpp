/*
 * Merges English and Thai texts for display, taken either directly or out of a Json record.
 * Everything ends in t, which decides whether one or both languages appear; the locale calls
 * change no text and only notify listeners.
 */
#include "autoload/LocaleManager.hpp"

#include "core/Utf8.hpp"

namespace zt {

std::string LocaleManager::t(const std::string& en_in, const std::string& th_in) {
  const std::string en = utf8::trim(en_in);
  const std::string th = utf8::trim(th_in);
  if (en.empty() && th.empty()) return {};
  if (en.empty()) return th;
  if (th.empty() || en == th) return en;
  // A text that already carries both languages is not doubled.
  if (en.find('\n') != std::string::npos && en.find(th) != std::string::npos) return en;
  if (th.find('\n') != std::string::npos && th.find(en) != std::string::npos) return th;
  return en + "\n" + th;
}

namespace {
// The value under key as text; absent (or null) when missing.
bool text_of(const Json& record, const std::string& key, std::string& out) {
  if (!record.is_object()) return false;
  auto it = record.find(key);
  if (it == record.end() || it->is_null()) return false;
  // A number such as 5 becomes "5" through dump; a string goes through get, since dump would wrap
  // it in quotes.
  out = it->is_string() ? it->get<std::string>() : it->dump();
  return true;
}
}  // namespace

std::string LocaleManager::pick(const Json& record, const std::string& en_key, const std::string& th_key) {
  std::string en;
  text_of(record, en_key, en);
  std::string th;
  // The copied English makes both sides equal, so t shows it once instead of twice.
  if (!text_of(record, th_key, th)) th = en;
  return t(en, th);
}

std::string LocaleManager::body(const Json& record) { return pick(record, "body", "body_th"); }

void LocaleManager::set_locale(const std::string&, bool) {
  // The signal goes out even though the value stays the same, so listeners still redraw.
  locale_ = BOTH;
  locale_changed.emit(locale_);
}

void LocaleManager::toggle() { locale_changed.emit(locale_); }

}  // namespace zt
