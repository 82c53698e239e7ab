#pragma once
// The main-story screen (scenes/game/reigns_day): over a comic stage it
// shows the card the deck holds with its three answers, the HUD of the four
// meters with the day line, the side actions FEED, BAR and DUMP, Menu (and
// Classic for a Classic Chaos run) and the SPEED / CALM power row. An answer
// plays the turn out as one sequence of timed steps on the stage and the
// beat panel and ends on the next card; a pick card shows the woman picker
// instead of the ask view; the end of a run shows the end panel with Play
// again.
//
// Every action that takes time (an answer, a pick, FEED, and the short
// beats of BAR, DUMP and the power-ups) is one task owned by the screen:
// leaving the screen ends it where it stands. While an answer, a pick or a
// FEED runs the screen is busy: further answers, picks, FEED, BAR and DUMP
// are ignored, and the ask view is hidden.
//
// Files: ReignsScreen.cpp (showing, layout, HUD, card view, beat panel,
// power row, banner) and ReignsTurn.cpp (the sequences of every action).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoload/DemandDeck.hpp"
#include "core/Json.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Screen.hpp"
#include "platform/Widgets.hpp"

namespace zt::ui {

class ComicStage;
class EventAnimator;
class WomanSelectOverlay;

class ReignsScreen : public platform::Screen {
public:
  static constexpr const char* kScene = "scenes/game/reigns_day";
  static constexpr const char* kMainMenu = "scenes/menus/main_menu";
  static constexpr const char* kDayScreen = "scenes/game/day_screen";

  ReignsScreen();
  ~ReignsScreen() override;

  // ---- the scene's elements ----
  platform::Bind<platform::Control> stage_host{this, "StageHost"};
  platform::Bind<platform::MarginContainer> ui{this, "UI"};
  platform::Bind<platform::Label> day_label{this, "DayLabel"};
  platform::Bind<platform::Label> tip_label{this, "TipLabel"};
  platform::Bind<platform::ProgressBar> love_bar{this, "LoveBar"};
  platform::Bind<platform::ProgressBar> cash_bar{this, "CashBar"};
  platform::Bind<platform::ProgressBar> chaos_bar{this, "ChaosBar"};
  platform::Bind<platform::ProgressBar> buffalo_bar{this, "BuffaloBar"};
  platform::Bind<platform::Label> love_lab{this, "LoveLab"};
  platform::Bind<platform::Label> cash_lab{this, "CashLab"};
  platform::Bind<platform::Label> chaos_lab{this, "ChaosLab"};
  platform::Bind<platform::Label> buffalo_lab{this, "BuffaloLab"};
  platform::Bind<platform::Label> meter_hint{this, "MeterHint"};
  platform::Bind<platform::PanelContainer> card_panel{this, "CardPanel"};
  platform::Bind<platform::Label> prompt_label{this, "PromptLabel"};
  platform::Bind<platform::Label> card_th{this, "CardTh"};
  platform::Bind<platform::Label> card_en{this, "CardEn"};
  platform::Bind<platform::HBoxContainer> choice_row{this, "ChoiceRow"};
  platform::Bind<platform::ColorRect> beat_dim{this, "BeatDim"};
  platform::Bind<platform::PanelContainer> outcome_panel{this, "OutcomePanel"};
  platform::Bind<platform::Label> outcome_label{this, "OutcomeLabel"};
  platform::Bind<platform::PanelContainer> end_panel{this, "EndPanel"};
  platform::Bind<platform::Label> end_title{this, "EndTitle"};
  platform::Bind<platform::Label> end_body{this, "EndBody"};
  platform::Bind<platform::Button> again_btn{this, "AgainBtn"};
  platform::Bind<platform::Button> menu_btn{this, "MenuBtn"};
  platform::Bind<platform::Button> classic_btn{this, "ClassicBtn"};
  platform::Bind<platform::Button> feed_btn{this, "FeedBtn"};
  platform::Bind<platform::Button> bar_btn{this, "BarBtn"};
  platform::Bind<platform::Button> dump_btn{this, "DumpBtn"};
  platform::Bind<platform::HBoxContainer> top_actions{this, "TopActions", platform::Need::Optional};
  // The arrangement the layout pass changes between wide and upright.
  platform::Bind<platform::MarginContainer> hud{this, "Hud", platform::Need::Optional};
  platform::Bind<platform::GridContainer> top_grid{this, "TopGrid", platform::Need::Optional};
  platform::Bind<platform::GridContainer> meters_grid{this, "Meters", platform::Need::Optional};
  platform::Bind<platform::GridContainer> ask_grid{this, "AskGrid", platform::Need::Optional};
  platform::Bind<platform::GridContainer> side_actions{this, "SideActions", platform::Need::Optional};

  // ---- what it shows (tests and checks read these) ----
  bool busy() const { return busy_; }
  // An action's sequence or a short beat is still running.
  bool sequence_running() const;
  // The scene behind the end panel is still playing.
  bool ending_playing() const;
  bool tip_flag() const { return show_tip_; }
  bool portrait() const { return portrait_; }
  bool compact() const { return compact_; }
  ComicStage* stage() const;
  WomanSelectOverlay* picker() const;
  platform::HBoxContainer* power_row() const;
  platform::Button* speed_button() const;
  platform::Button* calm_button() const;
  platform::Label* banner() const;
  platform::Label* badge() const;
  // How many answered turns, picks and feeds ran to their end.
  int sequences_done() const { return sequences_done_; }

  // ---- steps the sequences use (public for the checks) ----
  static std::string delta_summary(const MeterDeltas& d);
  static platform::Color meter_color(bool chaos, int v);
  static std::string meter_mark(bool chaos, int v);
  // The chip words of an answer: short English and short Thai.
  static std::pair<std::string, std::string> chip_words(const CardChoice& c);

protected:
  void on_ready() override;
  void on_resize(platform::Vec2 viewport) override;

private:
  struct BeatRestore;

  // ---- showing, layout, HUD, card view (ReignsScreen.cpp) ----
  DemandDeck& deck() const;
  void build_stage();
  void build_banner_and_badge();
  void ensure_power_row();
  void apply_responsive_layout();
  void refresh_meters();
  void refresh_power_row();
  void set_bar(platform::ProgressBar* bar, platform::Label* lab, int v, const char* en, const char* th,
               const char* hint, bool chaos, std::optional<int> tint_by = std::nullopt);
  void show_card(const DeckCard& card);
  void rebuild_choices(const DeckCard& card);
  void clear_choices();
  void show_beat(const std::string& text, platform::Color tint = {1, 1, 1, 1});
  void hide_beat();
  void set_ask_visible(bool on);
  void clear_stage_text();
  void show_tip_now(bool every_layout);
  void hide_tip();
  void on_voice_played(const std::string& id);
  void refresh_badge();
  void show_continued_ending();
  void show_end_panel(const RunEnding& ending);
  void update_visibilities();

  // ---- the sequences (ReignsTurn.cpp) ----
  void on_choice(const std::string& id);
  void on_woman_picked(int index);
  void on_feed();
  void on_bar();
  void on_dump();
  void on_speed_power() { on_power(true); }
  void on_calm_power() { on_power(false); }
  void on_power(bool speed);
  void on_again();
  void on_menu();
  void on_classic();

  platform::Task<> answer(std::string choice_id);
  platform::Task<> pick(int index);
  platform::Task<> feed();
  platform::Task<> side_beat(std::string text, double seconds, platform::Color tint, bool restore_as_before);
  platform::Task<> beat_wait(double seconds);
  platform::Task<> play_scene(std::string kind);
  platform::Task<> play_choice_explain(const std::string& id, const std::optional<MeterDeltas>& deltas);
  platform::Task<> run_mixed_minigame();
  platform::Task<> show_ending(RunEnding ending);
  platform::Task<OutcomeRecord> play_minigame(std::string id, Json ctx);
  // The card BAR or DUMP brought, or its refusal when none came.
  void show_side_card(const DeckCard& card, const char* refusal, double refusal_seconds,
                      const std::array<const char*, 3>& voices);
  // The end of an answer, a pick or a FEED: the screen is idle again.
  void release();
  void start_side_beat(const std::string& text, double seconds, platform::Color tint, bool restore_as_before);

  bool busy_ = false;
  bool show_tip_ = true;
  bool monsoon_warned_ = false;
  bool portrait_ = false;
  bool compact_ = false;
  bool shown_ = false;
  bool beach_tip_ = false;
  int sequences_done_ = 0;
  std::string tip_text_;

  platform::NodeRef<ComicStage> stage_;
  std::unique_ptr<EventAnimator> animator_;
  platform::NodeRef<WomanSelectOverlay> picker_;
  platform::NodeRef<platform::HBoxContainer> power_row_;
  platform::NodeRef<platform::Button> speed_btn_;
  platform::NodeRef<platform::Button> calm_btn_;
  platform::NodeRef<platform::Label> banner_;
  platform::NodeRef<platform::Label> badge_;

  platform::TaskHandle sequence_;
  platform::TaskHandle ending_;
  platform::TaskHandle side_beat_;
  // Whether the ask view showed before the first of the side beats running now.
  std::optional<bool> side_beat_restore_;
};

}  // namespace zt::ui
