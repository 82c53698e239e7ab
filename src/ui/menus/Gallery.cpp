/*
 * Turns trophies, souvenirs and the economy verdict into one list of styled text spans and shows
 * them in a single rich-text label. on_ready() loads any save before calling page(), because the
 * page is a snapshot that is not rebuilt while the screen is open.
 */
#include "ui/menus/Gallery.hpp"

#include "autoload/EconomyHealth.hpp"
#include "autoload/GameState.hpp"
#include "autoload/LocaleManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Services.hpp"
#include "platform/Scene.hpp"
#include "platform/Screens.hpp"
#include "platform/text/Fonts.hpp"
#include "ui/menus/MenuNav.hpp"

namespace zt::ui {

using namespace platform;

std::vector<TextSpan> Gallery::page(Services& svc) {
  std::vector<TextSpan> out;
  // Appends one span. Spans follow each other directly, so every line break has to be written into
  // the strings.
  auto text = [&](std::string s, bool bold = false) { out.push_back({std::move(s), bold, false, std::nullopt, {}}); };

  text("Trophies", true);
  text("\nLong pet marriage · sponsors · ironic ‘man wins’:\n");
  text("ถ้วยรางวัล", true);
  text("\nแต่งงานเลี้ยงดู · สปอนเซอร์ · ‘ผู้ชายชนะ’ แบบประชด:\n\n");

  for (const TrophyRow& row : svc.get<TrophyService>().list_for_ui()) {
    text(row.have ? "★ " : "· ");
    text(row.title, true);
    // The explicit std::string is needed because the conditional yields a plain character pointer,
    // and two of those cannot be added.
    text((row.ironic ? " ★ironic" : "") + std::string("\n  ") + row.body + "\n");
  }

  text("\n");
  text("Souvenirs", true);
  text("\n");
  const auto& souvenirs = svc.get<GameState>().gallery_unlocks;
  if (souvenirs.empty())
    text(LocaleManager::t("(Nothing yet — go fart at a temple.)", "(ยังไม่มี — ไปผายลมที่วัดก่อน)") + "\n");
  for (const std::string& id : souvenirs) text("• " + id + "\n");

  text("\n" + js::s(svc.get<EconomyHealth>().line_for_ui(), "en"));
  return out;
}

void Gallery::on_ready() {
  Services& svc = services();
  SaveManager& save = svc.get<SaveManager>();
  // Without a save, the page shows whatever the services hold in memory.
  if (save.has_save()) save.load_game();
  std::vector<TextSpan> spans = page(svc);
  // Done on the finished spans, so titles and ids from the services are covered along with the
  // fixed texts.
  for (TextSpan& s : spans) s.text = Fonts::safe_text(s.text);
  list->set_spans(std::move(spans));
  back_btn->set_text(LocaleManager::t("Back", "กลับ"));
  listen(back_btn->pressed, [&svc] { svc.get<Screens>().change_to(menus::kMainMenu); });
}

ZT_REGISTER_SCENE(menus::kGallery, Gallery);

}  // namespace zt::ui
