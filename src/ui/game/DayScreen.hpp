#pragma once
// The Classic Chaos day screen (scenes/game/day_screen): over its comic
// stage it shows the stats as bars and captions, today's demand of the wife
// with the four answers and the five steers, the coach's score, goals and
// tip, a status line, the run log, a row of recovery and ad buttons, the
// three sandbox buttons and Menu, and the event card every outcome is told
// on.
//
// Every player action is one sequence owned by the screen: staged scenes
// and cards awaited one after the other, at most one prompt on the card,
// and for an answer (or a steer that went through) the end of the day with
// the night's report told by its priorities. While a sequence runs the
// screen is busy and every answer, steer, sandbox, recovery and ad press is
// ignored (never queued, no button is ever disabled); OK and Menu always
// work. Menu in the middle of an answer still ends the day the answer began
// (the stats it changed and the night's tick) without telling it, then
// saves and leaves, so a want is never answered twice.
//
// Files: DayScreen.cpp (opening, layout, refresh, the event card and its
// prompts), DayScreenActions.cpp (answers, steers, prompts, sandbox,
// recovery and ad buttons, Menu) and DayScreenReport.cpp (the end of the
// day and the report's cards).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoload/GameState.hpp"
#include "core/Json.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Screen.hpp"
#include "platform/Widgets.hpp"

namespace zt {
struct DayEvent;
}

namespace zt::ui {

class ComicStage;
class EventAnimator;

class DayScreen : public platform::Screen {
public:
  static constexpr const char* kScene = "scenes/game/day_screen";
  static constexpr const char* kMainMenu = "scenes/menus/main_menu";

  // An image of the art catalogue by family ("emote", "food", "gold",
  // "prop", "buffalo") and id; an empty family is no icon.
  struct Icon {
    std::string family;
    std::string id;
  };
  // What the event card shows for one event of the night's report.
  struct PackedCard {
    std::string title;
    std::string body;
    std::string react;
    std::string tone = "neutral";
    Icon icon{"emote", "dots"};
  };
  struct ChoiceEntry {
    std::string id;
    std::string label;
  };
  enum class ToneClass { Good, Bad, Neutral };

  DayScreen();
  ~DayScreen() override;

  // ---- the scene's controls ----
  platform::Bind<platform::Control> stage_host{this, "StageHost"};
  platform::Bind<platform::Label> day_label{this, "DayLabel"};
  platform::Bind<platform::Label> money_label{this, "MoneyLabel"};
  platform::Bind<platform::ProgressBar> marriage_bar{this, "MarriageBar"};
  platform::Bind<platform::Label> marriage_caption{this, "MarriageCaption", platform::Need::Optional};
  platform::Bind<platform::ProgressBar> chaos_bar{this, "ChaosBar"};
  platform::Bind<platform::Label> chaos_caption{this, "ChaosCaption", platform::Need::Optional};
  platform::Bind<platform::ProgressBar> buffalo_bar{this, "BuffaloBar"};
  platform::Bind<platform::Label> buffalo_caption{this, "BuffaloCaption", platform::Need::Optional};
  platform::Bind<platform::ProgressBar> energy_bar{this, "EnergyBar", platform::Need::Optional};
  platform::Bind<platform::Label> energy_caption{this, "EnergyCaption", platform::Need::Optional};
  platform::Bind<platform::ProgressBar> dignity_bar{this, "DignityBar", platform::Need::Optional};
  platform::Bind<platform::Label> dignity_caption{this, "DignityCaption", platform::Need::Optional};
  platform::Bind<platform::ProgressBar> rep_bar{this, "RepBar", platform::Need::Optional};
  platform::Bind<platform::Label> rep_caption{this, "RepCaption", platform::Need::Optional};
  platform::Bind<platform::Label> want_badge{this, "WantBadge", platform::Need::Optional};
  platform::Bind<platform::Label> want_hook{this, "WantHook"};
  platform::Bind<platform::Label> want_body{this, "WantBody"};
  platform::Bind<platform::Label> want_cost{this, "WantCost"};
  platform::Bind<platform::Label> score_label{this, "ScoreLabel", platform::Need::Optional};
  platform::Bind<platform::Label> score_slide{this, "ScoreSlide", platform::Need::Optional};
  platform::Bind<platform::Label> goals_label{this, "GoalsLabel", platform::Need::Optional};
  platform::Bind<platform::Label> tip_label{this, "TipLabel", platform::Need::Optional};
  platform::Bind<platform::Label> status_label{this, "StatusLabel"};
  platform::Bind<platform::Label> action_hint{this, "ActionHint", platform::Need::Optional};
  platform::Bind<platform::Label> steer_hint{this, "SteerHint", platform::Need::Optional};
  platform::Bind<platform::RichTextLabel> log_box{this, "LogBox"};
  platform::Bind<platform::HBoxContainer> recovery_row{this, "RecoveryRow"};
  platform::Bind<platform::HBoxContainer> sandbox_row{this, "SandboxRow"};
  platform::Bind<platform::Button> meet_btn{this, "MeetBtn", platform::Need::Optional};
  platform::Bind<platform::Button> compromise_btn{this, "CompromiseBtn", platform::Need::Optional};
  platform::Bind<platform::Button> work_btn{this, "WorkBtn", platform::Need::Optional};
  platform::Bind<platform::Button> ignore_btn{this, "IgnoreBtn", platform::Need::Optional};
  platform::Bind<platform::Button> steer_gift_btn{this, "SteerGiftBtn", platform::Need::Optional};
  platform::Bind<platform::Button> steer_feed_btn{this, "SteerFeedBtn", platform::Need::Optional};
  platform::Bind<platform::Button> steer_buffalo_btn{this, "SteerBuffaloBtn", platform::Need::Optional};
  platform::Bind<platform::Button> steer_sweet_btn{this, "SteerSweetBtn", platform::Need::Optional};
  platform::Bind<platform::Button> steer_rest_btn{this, "SteerRestBtn", platform::Need::Optional};
  platform::Bind<platform::Button> lang_btn{this, "LangBtn", platform::Need::Optional};
  platform::Bind<platform::Button> menu_btn{this, "MenuBtn", platform::Need::Optional};
  platform::Bind<platform::Button> sandbox_good_btn{this, "SandboxGoodBtn", platform::Need::Optional};
  platform::Bind<platform::Button> sandbox_bad_btn{this, "SandboxBadBtn", platform::Need::Optional};
  platform::Bind<platform::Button> sandbox_twist_btn{this, "SandboxTwistBtn", platform::Need::Optional};
  platform::Bind<platform::Control> meters2{this, "Margin/VBox/Meters2", platform::Need::Optional};
  platform::Bind<platform::PanelContainer> event_panel{this, "EventPanel"};
  platform::Bind<platform::Label> event_title{this, "EventTitle"};
  platform::Bind<platform::RichTextLabel> event_body{this, "EventBody"};
  platform::Bind<platform::TextureRect> event_icon{this, "EventIcon"};
  platform::Bind<platform::Label> card_badge{this, "CardBadge"};
  platform::Bind<platform::Button> dismiss_btn{this, "DismissBtn"};
  platform::Bind<platform::VBoxContainer> choice_row{this, "ChoiceRow"};
  // The arrangement the layout pass changes between wide and upright.
  platform::Bind<platform::MarginContainer> margin{this, "Margin", platform::Need::Optional};
  platform::Bind<platform::GridContainer> meters_grid{this, "Meters", platform::Need::Optional};
  platform::Bind<platform::GridContainer> body_grid{this, "Body", platform::Need::Optional};
  platform::Bind<platform::Control> stage_gap{this, "StageGap", platform::Need::Optional};
  platform::Bind<platform::GridContainer> actions_grid{this, "Actions", platform::Need::Optional};
  platform::Bind<platform::GridContainer> answer_grid{this, "Answers", platform::Need::Optional};
  platform::Bind<platform::GridContainer> steer_grid{this, "Steers", platform::Need::Optional};

  // ---- what it shows (tests read these) ----
  bool busy() const { return busy_; }
  bool awaiting_choice() const { return awaiting_choice_; }
  // A staged scene is playing on the stage.
  bool scene_playing() const { return scene_playing_; }
  bool event_shown() const;
  // A player sequence (or the opening) is still running.
  bool sequence_running() const;
  double chatter_cd() const { return chatter_cd_; }
  int auto_dismiss_gen() const { return auto_dismiss_gen_; }
  bool portrait() const { return portrait_; }
  ComicStage* stage() const;

  // ---- the rules the card and the report follow ----
  static ToneClass tone_class(const std::string& tone);
  // The card's reading time in seconds for a body.
  static double read_hold(const std::string& body);
  // At most two events of the night to show as ordinary ones.
  static std::vector<DayEvent> prioritize_chaos(const std::vector<DayEvent>& events);
  // The card of one event of the night; `has_image` answers whether an
  // icon's picture exists (the fart's poop falls back to the cloud).
  static PackedCard pack_event(const std::string& kind, const Json& record,
                               const std::function<bool(const Icon&)>& has_image = {});
  // The picture of an icon; empty when it has none.
  std::string icon_path(const Icon& icon) const;

  // ---- the steps every sequence is made of ----
  void show_event(const std::string& title, const std::string& body, const std::string& tone = "neutral",
                  Icon icon = {});
  platform::Task<> present(std::string title, std::string body, std::string tone, Icon icon);
  // The same with the neutral tone and no icon (not a coroutine itself: a
  // coroutine's default arguments trip gcc 12).
  platform::Task<> present(std::string title, std::string body);
  platform::Task<> present_card(PackedCard card);
  void hide_event();
  platform::Task<std::string> await_choice(std::vector<ChoiceEntry> buttons);
  platform::Task<> play_kind(std::string kind);
  bool guard() const { return busy_; }

protected:
  void on_ready() override;
  void on_resize(platform::Vec2 viewport) override;
  void process(double dt) override;

private:
  // ---- opening, layout, refresh (DayScreen.cpp) ----
  void build_stage();
  void apply_layout(platform::Vec2 viewport);
  void refresh();
  void refresh_want();
  void refresh_log();
  void refresh_recovery_row();
  void wife_bubble_from_want();
  void on_dismiss_event();
  platform::Task<> opening();
  void set_bar(platform::ProgressBar* bar, int value, const std::string& tooltip);
  platform::Button* add_row_button(const std::string& name, const std::string& text);
  bool wife_away() const;

  // ---- the player's actions (DayScreenActions.cpp) ----
  enum class Answer { Meet, Compromise, Work, Refuse };
  void connect_buttons();
  void begin(platform::Task<> sequence);
  platform::Task<> answer(Answer which);
  platform::Task<> run_steer(std::string id);
  platform::Task<> sandbox(int which);
  platform::Task<> offer_undo_refuse();
  platform::Task<> maybe_food_interrupt(std::string action_id);
  platform::Task<> recover(std::string id);
  platform::Task<> ad_double_recovery();
  platform::Task<> divorce_recover(std::string id);
  platform::Task<> ad_extra_asks();
  Icon steer_icon(const std::string& id, const Json& result) const;
  void on_menu();

  // ---- the end of the day (DayScreenReport.cpp) ----
  platform::Task<> advance();
  platform::Task<> check_victory_milestones();
  platform::Task<> offer_gold_peace_ad();

  bool busy_ = false;
  bool awaiting_choice_ = false;
  std::string choice_id_;
  int auto_dismiss_gen_ = 0;
  double chatter_cd_ = 0;
  bool portrait_ = false;
  bool shown_ = false;
  bool scene_playing_ = false;
  float log_fitted_for_ = -1;
  // An answer (or a steer that went through) has begun the day's end and
  // the night's tick is still to run: Menu runs it before it leaves.
  bool day_owed_ = false;
  // A milestone whose flag is set and whose gallery entry is still to come.
  std::string unlock_owed_;

  platform::NodeRef<ComicStage> stage_;
  std::unique_ptr<EventAnimator> animator_;
  platform::TaskHandle sequence_;
  std::shared_ptr<platform::Tween> fade_;
};

}  // namespace zt::ui
