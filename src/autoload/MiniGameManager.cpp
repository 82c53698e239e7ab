/*
 * Carries minigame requests and results to and from Json, and builds the answer for a run that
 * could not play. A spec nests its context under "ctx", so the spec functions call the context
 * ones.
 */
#include "autoload/MiniGameManager.hpp"

namespace zt {

Json to_json(const MinigameContext& ctx) {
  Json j = Json::object();
  j["title_en"] = ctx.title_en;
  j["hint_en"] = ctx.hint_en;
  j["stake"] = ctx.stake;
  // Optional fields are written only when set, so a reader can tell an unset one from an empty
  // one.
  if (ctx.type) j["type"] = *ctx.type;
  if (ctx.prompt) j["prompt"] = *ctx.prompt;
  if (ctx.clues) j["clues"] = *ctx.clues;
  return j;
}

MinigameContext minigame_context_from_json(const Json& j) {
  MinigameContext ctx;
  ctx.title_en = js::s(j, "title_en");
  ctx.hint_en = js::s(j, "hint_en");
  ctx.stake = js::s(j, "stake");
  ctx.type = js::opt_s(j, "type");
  ctx.prompt = js::opt_s(j, "prompt");
  // Without the array test, a record lacking clues would come back with a list set instead of
  // none.
  if (const Json* v = js::field(j, "clues"); v && v->is_array()) ctx.clues = js::strings(j, "clues");
  return ctx;
}

Json to_json(const MinigameSpec& spec) {
  Json j = Json::object();
  j["id"] = spec.id;
  j["ctx"] = to_json(spec.ctx);
  return j;
}

MinigameSpec minigame_spec_from_json(const Json& j) {
  MinigameSpec spec;
  spec.id = js::s(j, "id");
  spec.ctx = minigame_context_from_json(js::obj(j, "ctx"));
  return spec;
}

Json to_json(const MinigameResult& r) {
  Json j = Json::object();
  j["id"] = r.id;
  j["tier"] = r.tier;
  j["score"] = r.score;
  j["payload"] = r.payload.is_object() ? r.payload : Json::object();
  // The flag is written as "auto" and only when true; the reader also accepts the member's full
  // name.
  if (r.resolved_without_play) j["auto"] = true;
  return j;
}

MinigameResult minigame_result_from_json(const Json& j) {
  MinigameResult r;
  r.id = js::s(j, "id");
  std::string tier = js::s(j, "tier", "ok");
  r.tier = (tier == "win" || tier == "fail") ? tier : "ok";
  r.score = js::i(j, "score", 0);
  r.payload = js::obj(j, "payload");
  r.resolved_without_play = js::b(j, "auto", false) || js::b(j, "resolved_without_play", false);
  return r;
}

MinigameResult minigame_error(const std::string& id, const std::string& code) {
  MinigameResult r;
  r.id = id;
  r.tier = "fail";
  r.score = -1;
  // This makes an object with one pair, which to_json keeps; a payload of another kind would be
  // written as an empty object.
  r.payload = Json{{"error", code}};
  return r;
}

}  // namespace zt
