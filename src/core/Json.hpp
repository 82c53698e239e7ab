#pragma once
// Reading JSON records forgivingly: a missing key or a value of the wrong
// type gives the default, and nothing here throws. Numbers become whole
// numbers by cutting toward zero.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zt {

using Json = nlohmann::json;
// Keys in sorted order: the save file and every record we write keep them so.
using OrderedJson = nlohmann::json;

namespace js {

inline const Json* field(const Json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

inline std::optional<int64_t> as_int64(const Json& v) {
  // Unsigned first: the reader keeps any number above the signed range as
  // unsigned, and is_number_integer() answers true for those too.
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    return u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!(d == d)) return std::nullopt;  // NaN
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(d);  // cut toward zero
  }
  return std::nullopt;
}

inline int64_t i64(const Json& j, const char* key, int64_t def) {
  const Json* v = field(j, key);
  if (!v) return def;
  return as_int64(*v).value_or(def);
}
inline int i(const Json& j, const char* key, int def) {
  int64_t v = i64(j, key, def);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int>(v);
}
inline double f(const Json& j, const char* key, double def) {
  const Json* v = field(j, key);
  if (!v || !v->is_number()) return def;
  return v->get<double>();
}
inline bool b(const Json& j, const char* key, bool def) {
  const Json* v = field(j, key);
  if (!v || !v->is_boolean()) return def;
  return v->get<bool>();
}
inline std::string s(const Json& j, const char* key, const std::string& def = {}) {
  const Json* v = field(j, key);
  if (!v || !v->is_string()) return def;
  return v->get<std::string>();
}
// The value under key when it is there with the right type, else nothing.
// A number becomes a whole int as `i` makes it.
inline std::optional<int> opt_i(const Json& j, const char* key) {
  const Json* v = field(j, key);
  if (!v || !as_int64(*v)) return std::nullopt;
  return i(j, key, 0);
}
inline std::optional<bool> opt_b(const Json& j, const char* key) {
  const Json* v = field(j, key);
  if (!v || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}
inline std::optional<std::string> opt_s(const Json& j, const char* key) {
  const Json* v = field(j, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}
// The record under key, or an empty object when it is missing or not a record.
inline Json obj(const Json& j, const char* key) {
  const Json* v = field(j, key);
  return v && v->is_object() ? *v : Json::object();
}
inline Json arr(const Json& j, const char* key) {
  const Json* v = field(j, key);
  return v && v->is_array() ? *v : Json::array();
}
// A whole number kept within [lo, hi] (def when missing or not a number).
inline int ranged(const Json& j, const char* key, int def, int lo, int hi) {
  return std::clamp(i(j, key, def), lo, hi);
}
// Strings of a list, skipping entries that are not strings.
inline std::vector<std::string> strings(const Json& j, const char* key) {
  std::vector<std::string> out;
  const Json* v = field(j, key);
  if (!v || !v->is_array()) return out;
  for (const auto& e : *v)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

}  // namespace js
}  // namespace zt
