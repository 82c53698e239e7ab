/*
 * Keeps three choices (the mode, the challenge and the length of the list) and redraws the parts
 * that depend on the one that changed. Mode buttons go through select, which also shows or hides
 * the challenge buttons, while challenge buttons only rewrite the description. The mode list is
 * thrown away and rebuilt when the language or its length changes. Start reads the stored choices,
 * starts the run and then asks for its screen.
 */
#include "ui/menus/ModeSelect.hpp"

#include <algorithm>

#include "autoload/AudioBus.hpp"
#include "autoload/LocaleManager.hpp"
#include "autoload/ModeManager.hpp"
#include "core/Services.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screens.hpp"
#include "ui/ComicStage.hpp"
#include "ui/menus/MenuNav.hpp"

namespace zt::ui {

using namespace platform;

namespace {

std::string t(const std::string& en, const std::string& th) { return LocaleManager::t(en, th); }

// Looks an id up in the full table and returns a pointer into it, or null when no row has that id;
// callers test for null.
const ModeRow* row_of(const std::string& id) {
  for (const ModeRow& row : ModeManager::MODES())
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace

const std::vector<ChallengeRow>& ModeSelect::challenges() {
  static const std::vector<ChallengeRow> rows = {
      {ModeManager::CHALLENGE_BROKE, "Start Completely Broke", "เริ่มหมดตัว"},
      {ModeManager::CHALLENGE_BUFFALO_ER, "Buffalo ER", "ห้องฉุกเฉินควาย"},
      {ModeManager::CHALLENGE_TWIST_ROULETTE, "Twist Roulette", "รูเล็ตทวิสต์"},
  };
  return rows;
}

bool ModeSelect::is_primary(const std::string& mode_id) {
  return mode_id == "main_story" || mode_id == "sandbox" || mode_id == "play_as_wife" || mode_id == "arcade";
}

void ModeSelect::on_ready() {
  Services& svc = services();
  auto made = std::make_unique<ComicStage>();
  made->set_name("ModeStage");
  made->set_anchors_preset(Preset::FullRect);
  // The stage fills the screen, so it must ignore the mouse or it could take clicks meant for the
  // controls.
  made->set_mouse_filter(MouseFilter::Ignore);
  made->set_alpha(0.55f);
  stage_ = insert_child(0, std::move(made));
  stage_->play_reaction("secret");

  challenge_box->set_visible(false);
  listen(svc.get<LocaleManager>().locale_changed, [this] {
    build_list();
    show_detail();
  });

  // The goal text uses the title as its anchor and goes in right after it under the same parent.
  // Without a title how_label_ stays empty, which set_texts and on_resize check for.
  if (title) {
    auto row = std::make_unique<HBoxContainer>("LangRow");
    auto how = std::make_unique<Label>("HowLabel");
    how->set_autowrap(true);
    how->set_h_size_flags(SizeExpand | SizeFill);
    how->set_mouse_filter(MouseFilter::Ignore);
    how->add_color_override("font_color", {0.92f, 1, 0.9f, 1});
    how_label_ = row->add_child(std::move(how));
    row->set_mouse_filter(MouseFilter::Ignore);
    title->parent()->insert_child(title->index() + 1, std::move(row));
  }

  build_list();
  // Replaces the default selection with the first table row, so the table must not be empty.
  select(ModeManager::MODES().front());

  for (const ChallengeRow& c : challenges()) {
    auto* b = challenge_box->add_child(std::make_unique<Button>(std::string("Challenge_") + c.id));
    b->set_text(t(c.title, c.title_th));
    listen(b->pressed, [this, id = std::string(c.id)] {
      challenge_ = id;
      show_detail();
    });
  }

  // Runs after the goal label is made, or that label would have no text.
  set_texts();
  listen(back_btn->pressed, [this] { on_back(); });
  listen(start_btn->pressed, [this] { on_start(); });
}

void ModeSelect::set_texts() {
  if (title) title->set_text(t("Choose Your Chaos", "เลือกความวุ่นวาย"));
  back_btn->set_text(t("Back", "กลับ"));
  start_btn->set_text(t("Start Life", "เริ่มชีวิต"));
  if (how_label_)
    how_label_->set_text(t("Simple goal: stay married, stay solvent, keep the buffalo. WINNING/LOSING badge tells you "
                           "which way you’re going.",
                           "เป้าหมายง่ายๆ: แต่งงานอยู่ เงินไม่หมด ควายรอด ป้ายชนะ/แพ้บอกทิศทาง"));
}

void ModeSelect::build_list() {
  mode_list->free_children();
  for (const ModeRow& row : services().get<ModeManager>().mode_list()) {
    // The gallery row is left out of both the short and the full list.
    if (row.id == "gallery") continue;
    if (!show_all_ && !is_primary(row.id)) continue;
    auto* b = mode_list->add_child(std::make_unique<Button>("Mode_" + row.id));
    b->set_text(t(row.title, row.title_th));
    b->set_h_size_flags(SizeFill);
    // The handler keeps a copy of the id and looks the row up on each press, so it doesn't depend
    // on the loop's row still existing.
    listen(b->pressed, [this, id = row.id] {
      if (const ModeRow* r = row_of(id)) select(*r);
    });
  }
  auto* toggle = mode_list->add_child(std::make_unique<Button>("MoreModes"));
  toggle->set_text(show_all_ ? t("Fewer modes", "โหมดน้อยลง") : t("More modes…", "โหมดเพิ่ม…"));
  toggle->set_h_size_flags(SizeFill);
  toggle->set_flat(false);
  listen(toggle->pressed, [this] {
    show_all_ = !show_all_;
    build_list();
  });
}

void ModeSelect::select(const ModeRow& row) {
  selected_ = row.id;
  challenge_box->set_visible(selected_ == "challenge");
  show_detail();
}

void ModeSelect::show_detail() {
  const ModeRow* row = row_of(selected_);
  // Cleared before the null check, so an unknown id leaves the description empty instead of
  // showing the previous mode.
  detail->clear();
  if (!row) return;
  detail->add_text(t(row->title, row->title_th), true);
  detail->add_text("\n\n" + t(row->desc, row->desc_th) + "\n\n");
  detail->add_text(t("Buffalo = the lie. Sponsors expected. Your dual fails. Age → die.",
                     "ควาย = คำโกหก สปอนเซอร์ปกติ คุณบาลานซ์พัง แก่ → ตาย"),
                   false, true);
  if (selected_ == "challenge") detail->add_text("\n\n" + t("Challenge: " + challenge_, "ชาเลนจ์: " + challenge_));
}

void ModeSelect::on_start() {
  Services& svc = services();
  svc.get<AudioBus>().play_sfx("click");
  ModeManager& modes = svc.get<ModeManager>();
  // An earlier challenge choice stays in challenge_ while another mode is selected, but it is
  // passed on only for the challenge mode.
  if (selected_ == "challenge")
    modes.start_mode("challenge", challenge_);
  else
    modes.start_mode(selected_);
  // The run has been started by now, whether or not its screen opens. The panel is shown only when
  // open_or_notice answers false; a successful open ends the condition early.
  if (!menus::open_or_notice(svc, selected_ == "sandbox" ? menus::kDayScreen : menus::kStory, notice.get()) &&
      notice_panel)
    notice_panel->set_visible(true);
}

void ModeSelect::on_back() {
  services().get<AudioBus>().play_sfx("click");
  services().get<Screens>().change_to(menus::kMainMenu);
}

void ModeSelect::on_resize(Vec2 viewport) {
  const bool upright = viewport.y > viewport.x * 1.05f;
  // For example, 1280x720 is wide, 800x900 is compact because 900 exceeds 840, and 900x500 is
  // compact because its height is under 520.
  const bool compact = upright || viewport.x < 780 || viewport.y < 520;
  if (body) body->set_columns(compact ? 1 : 2);
  if (list_panel) list_panel->set_custom_minimum_size({compact ? 0.0f : 400.0f, compact ? 130.0f : 0.0f});
  if (title) title->add_font_size_override("font_size", compact ? 20 : 26);
  if (how_label_) how_label_->add_font_size_override("font_size", compact ? 12 : 15);
  detail->add_font_size_override("normal_font_size", compact ? 13 : 15);
  // The button themes derive from the tree's default theme, so they are set only when the screen
  // is in a tree.
  if (tree()) {
    const Theme* base = tree()->default_theme().get();
    mode_list->set_theme(menus::tight_buttons(base, 3, compact ? 13 : 15));
    challenge_box->set_theme(menus::tight_buttons(base, 3, compact ? 13 : 15));
    if (buttons) buttons->set_theme(menus::tight_buttons(base, 5, compact ? 15 : 16));
  }
}

ZT_REGISTER_SCENE(menus::kModeSelect, ModeSelect);

}  // namespace zt::ui
