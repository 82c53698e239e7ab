/*
 * Drives AudioBus with a fake sound device and checks what reaches the device, what the caption
 * bar shows and which ids are announced. Most tests list the files that exist, call start, make
 * play calls and then read the records kept behind rec; time passes only when a test calls run or
 * update. A voice takes three paths at once, to the device, the subtitles and the voice_played
 * signal, so the tests check them separately: the last two must work even when the first is
 * silent. File names stand in for sounds, and no audio is decoded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "autoload/AudioBus.hpp"
#include "autoload/DevMode.hpp"
#include "audio/RecordingAudioBackend.hpp"
#include "core/Rng.hpp"
#include "core/Utf8.hpp"
#include "data/PhraseVoices.hpp"
#include "data/VoiceLines.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using zt::test::RecordingAudioBackend;

namespace {

// Members are destroyed in reverse order, so listening goes before spoken, which the connected
// lambda writes to, and before ts, from which bus was taken. Keep listening last when adding
// members.
struct AudioFixture : ::testing::Test {
  test::TestServices ts;
  AudioBus& bus = ts->get<AudioBus>();
  // Not owned: start hands the backend to the bus and keeps this raw pointer to read the records.
  // It is null until start runs, and each later start points it at a new backend with empty
  // records, so pointers into the old records must not be kept.
  RecordingAudioBackend* rec = nullptr;
  std::vector<std::string> spoken;
  Listener listening;

  // Starts the service with these files (relative to assets/audio/).
  void start(const std::vector<std::string>& files, bool every = false) {
    // The files go in before the bus receives the backend, because preloading has already happened
    // when start returns. A file added later through rec is only found by a fresh lookup.
    auto be = std::make_unique<RecordingAudioBackend>();
    if (every) test::add_every_asset(*be);
    for (const auto& f : files) be->add(f);
    // Taken before the move below, after which be is null.
    rec = be.get();
    // The fake knows only paths under ROOT, so the bus has to build its paths from the same root
    // or every lookup would miss.
    bus.set_asset_root(RecordingAudioBackend::ROOT);
    bus.set_backend(std::move(be));
    // Drops the file tests made during start-up, so that tested holds only those caused by the
    // test body.
    rec->tested.clear();
  }
  AudioFixture() {
    bus.voice_played.connect(listening, [this](std::string id) { spoken.push_back(id); });
  }
  void run(double seconds, double dt = 1.0 / 60) {
    // Rounds instead of truncating, since a quotient such as 0.35 / 0.05 can land just below 7 and
    // would lose a frame.
    int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) bus.update(dt);
  }
  const VoiceSubtitles& bar() { return bus.subtitles(); }
};

}  // namespace

TEST(AudioBusList, FixedListIsTheEffectsThenTheInterfaceSoundsThenTheStockClips) {
  const auto& ids = AudioBus::all_ids();
  // 48 effect and interface ids plus 105 stock clips. The check is fatal because the slices below
  // step 48 places into the list. Order matters beyond this test: an id's position is also the
  // number of its effect player.
  ASSERT_EQ(ids.size(), 153u);
  const std::vector<std::string> head = {
      "click", "card", "fart", "fart_big", "fart_squeak", "buffalo", "fail", "win", "secret", "twist", "day",
      "coins", "temple_bell", "ouch", "cheer", "water_splash", "boom", "dramatic", "whoosh", "pop", "cash_drop",
      "tuk_tuk", "shop_ding", "slapstick", "phone_buzz", "crowd_laugh", "crowd_laugh_big", "glass_clink",
      "kiss_comedy", "phone_notify", "cash_register", "whoosh_comic", "rain_soft", "ui_click", "ui_select",
      "ui_error", "ui_bong", "ui_question", "ui_fanfare", "ui_open", "ui_close", "ui_drop", "ui_glass",
      "ui_glitch", "ui_pluck", "ui_scratch", "ui_switch", "ui_toggle"};
  EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 48), head);
  EXPECT_EQ(std::vector<std::string>(ids.begin() + 48, ids.end()), VoiceLines::ids());
}

// The files are passed with win before click, yet click (position 0), fail (6) and win (7) must
// load in that order, with the voice clip after them. The order therefore comes from the list and
// not from the folder.
TEST_F(AudioFixture, StartUpPreloadsEveryFixedIdThatHasAFileInListOrder) {
  start({"sfx/win.ogg", "sfx/click.wav", "sfx/voice/voice_yay.mp3", "music/fail.wav", "sfx/oh_no.wav",
         "music/menu_theme.ogg"});
  // A music id in the folder of beds is not in the list; "fail" is, and is
  // found in the music folder when the effect folder lacks it.
  EXPECT_EQ(rec->preloaded, (std::vector<std::string>{RecordingAudioBackend::full("sfx/click.wav"),
                                                      RecordingAudioBackend::full("music/fail.wav"),
                                                      RecordingAudioBackend::full("sfx/win.ogg"),
                                                      RecordingAudioBackend::full("sfx/voice/voice_yay.mp3")}));
  EXPECT_TRUE(bus._has("click"));
  EXPECT_FALSE(bus._has("card"));
  EXPECT_FALSE(bus._has("oh_no"));
}

// Folders are tried as sfx/voice (only for voice_ ids), sfx, then music, and within a folder the
// extensions as mp3, ogg, wav. The folder outranks the extension: a wav in sfx/voice beats an mp3
// in sfx.
TEST_F(AudioFixture, LookupTriesFoldersThenExtensionsInOrder) {
  struct Case {
    std::string id;
    std::vector<std::string> files;
    std::string want;  // "" = none
  } cases[] = {
      {"voice_yay", {"sfx/voice_yay.mp3", "sfx/voice/voice_yay.wav"}, "sfx/voice/voice_yay.wav"},
      {"yay", {"sfx/voice/yay.mp3"}, ""},  // the voice folder only for voice_ ids
      {"cheer", {"music/cheer.mp3", "sfx/cheer.wav"}, "sfx/cheer.wav"},
      {"cheer", {"sfx/cheer.wav", "sfx/cheer.ogg", "sfx/cheer.mp3"}, "sfx/cheer.mp3"},
      {"cheer", {"sfx/cheer.wav", "sfx/cheer.ogg"}, "sfx/cheer.ogg"},
      {"menu_theme", {"music/menu_theme.wav"}, "music/menu_theme.wav"},
      {"menu_theme", {"music/menu_theme.flac"}, ""},
  };
  for (const Case& c : cases) {
    start(c.files);
    auto got = bus._find_stream(c.id);
    EXPECT_EQ(got.value_or(""), c.want.empty() ? "" : RecordingAudioBackend::full(c.want)) << c.id;
  }
}

TEST_F(AudioFixture, IdsThatCouldLeaveTheAudioFolderAreNeverLookedUp) {
  start({"sfx/cheer.wav"});
  for (const char* id : {"../cheer", "sfx/cheer", "cheer.wav", "voice_../../x", "ui click", "",
                         "voice_yay\n", "%2e%2e"}) {
    EXPECT_FALSE(bus._find_stream(id).has_value()) << id;
    bus.play_voice(id);
    bus.play_music(id);
  }
  // The fake logs a path before it answers, so an ordinary miss would leave entries here. An empty
  // log shows that these ids are refused before any path is tried.
  EXPECT_EQ(rec->tested, std::vector<std::string>{});
  EXPECT_TRUE(rec->ids("voice").empty());
}

// When the alias target has no stream, the id's own file plays instead: card becomes ui_open if
// that exists, otherwise card, otherwise silence. An id that is itself a target, such as ui_open,
// plays directly.
TEST_F(AudioFixture, AliasesPlayTheirTargetOnlyWhenItHasAStream) {
  struct Case {
    std::string id;
    std::vector<std::string> files;
    std::string want;  // "" = silence
  } cases[] = {
      {"card", {"sfx/ui_open.wav", "sfx/card.wav"}, "ui_open"},
      {"card", {"sfx/card.wav"}, "card"},
      {"card", {}, ""},
      {"click", {"sfx/ui_click.wav"}, "ui_click"},
      {"whoosh", {"sfx/whoosh.wav"}, "whoosh"},
      {"whoosh", {"sfx/whoosh_comic.ogg", "sfx/whoosh.wav"}, "whoosh_comic"},
      {"win", {"sfx/cheer.wav"}, "cheer"},
      {"ui_open", {"sfx/ui_open.wav", "sfx/card.wav"}, "ui_open"},
  };
  for (const Case& c : cases) {
    start(c.files);
    bus.play_sfx(c.id, 1.2);
    auto got = rec->ids("effect");
    if (c.want.empty()) {
      EXPECT_TRUE(got.empty()) << c.id;
      continue;
    }
    ASSERT_EQ(got.size(), 1u) << c.id;
    EXPECT_EQ(got[0], c.want) << c.id;
    EXPECT_DOUBLE_EQ(rec->plays[0].pitch, 1.2);
    // The player belongs to the sound that is heard, not to the id requested: win played as cheer
    // uses player 14, the position of cheer, and not 7.
    EXPECT_EQ(rec->plays[0].player, [&] {
      const auto& ids = AudioBus::all_ids();
      return static_cast<int>(std::find(ids.begin(), ids.end(), c.want) - ids.begin());
    }());
  }
}

TEST_F(AudioFixture, EachIdPlaysOnItsOwnPlayer) {
  start({"sfx/fart.wav", "sfx/coins.wav"});
  bus.play_sfx("fart");
  bus.play_sfx("fart", 1.1);
  bus.play_sfx("coins");
  ASSERT_EQ(rec->plays.size(), 3u);
  EXPECT_EQ(rec->plays[0].player, rec->plays[1].player);  // restarts itself
  EXPECT_NE(rec->plays[0].player, rec->plays[2].player);  // overlaps the other
  // Effects default to 0 dB, while voices play at -1, stings at -8 and beds settle at -14.
  EXPECT_DOUBLE_EQ(rec->plays[0].db, 0.0);
}

// oh_no has a file but is not in the list, so it stays silent. boom is listed without a file; once
// the file appears the next call finds it, so a miss must not be remembered for good.
TEST_F(AudioFixture, OnlyTheFixedListPlaysAndAMissingStreamIsLookedUpAgain) {
  start({"sfx/oh_no.wav", "sfx/voice_yay.wav"});
  bus.play_sfx("oh_no");
  EXPECT_TRUE(rec->plays.empty());
  bus.play_sfx("boom");
  EXPECT_TRUE(rec->plays.empty());
  rec->add("sfx/boom.ogg");
  bus.play_sfx("boom");
  EXPECT_EQ(rec->ids("effect"), std::vector<std::string>{"boom"});
  // A stock clip given to play_sfx plays on its own player: no caption, no signal.
  rec->add("sfx/voice/voice_yay.ogg");
  bus.play_sfx("voice_yay");
  EXPECT_EQ(rec->ids("effect").back(), "voice_yay");
  EXPECT_TRUE(rec->ids("voice").empty());
  EXPECT_FALSE(bar().visible());
  EXPECT_TRUE(spoken.empty());
}

TEST_F(AudioFixture, PlayVoiceSpeaksCaptionsAndAnnounces) {
  start({"sfx/voice/voice_yay.ogg"});
  bus.play_voice("yay");
  ASSERT_EQ(rec->ids("voice"), std::vector<std::string>{"voice_yay"});
  // Points into the plays vector, which a later play may reallocate. Read it only before the next
  // play_voice call.
  const auto* p = rec->last("voice");
  EXPECT_GE(p->pitch, 0.96);
  EXPECT_LE(p->pitch, 1.06);
  EXPECT_DOUBLE_EQ(p->db, -1.0);
  EXPECT_EQ(spoken, std::vector<std::string>{"voice_yay"});
  EXPECT_TRUE(bar().visible());
  EXPECT_EQ(bar().caption(), "Yay! I love you most!");
  EXPECT_EQ(bar().tag(), "THAI AUDIO → ENGLISH");

  // Pitch is drawn anew for every clip.
  ts->rng().script_floats({0.0, 0.999999});
  bus.play_voice("voice_yay");
  bus.play_voice("voice_yay");
  EXPECT_NEAR(rec->plays[1].pitch, 0.96, 1e-9);
  EXPECT_NEAR(rec->plays[2].pitch, 1.06, 1e-5);
}

// Every asset is present, so the silence can only come from the empty id and not from a missing
// file.
TEST_F(AudioFixture, EmptyVoiceIdDoesNothingAtAll) {
  start({}, true);
  bus.play_voice("");
  EXPECT_TRUE(rec->plays.empty());
  EXPECT_TRUE(spoken.empty());
  EXPECT_FALSE(bar().visible());
}

TEST_F(AudioFixture, VoiceFallsBackToTheIdsPlayersButAlwaysCaptionsAndAnnounces) {
  struct Case {
    std::string id;
    std::vector<std::string> files;
    std::string want_clip;  // path relative to assets/audio, "" = silent
    std::string announced;
    std::string caption;
  } cases[] = {
      // The voice folder first, then the effect folder (the same lookup).
      {"voice_oh_no", {"sfx/voice_oh_no.wav"}, "sfx/voice_oh_no.wav", "voice_oh_no", "Oh no! Oh my god!"},
      // No clip for "voice_cheer": the player of "cheer" as passed speaks.
      {"cheer", {"sfx/cheer.wav"}, "sfx/cheer.wav", "voice_cheer", "cheer"},
      // Missing clip: silence, but caption and signal as usual.
      {"voice_sawadee", {}, "", "voice_sawadee", "Hello, darling!"},
      {"voice_ea_11ee9dde", {}, "", "voice_ea_11ee9dde", "So worth itttt"},
      {"voice_say_rak", {}, "", "voice_say_rak", "say rak"},
      {"voice_man_wifi", {"sfx/voice/voice_man_wifi.wav"}, "sfx/voice/voice_man_wifi.wav", "voice_man_wifi",
       "The Wi-Fi is dead again!"},
  };
  for (const Case& c : cases) {
    // The signal connection lasts for the whole test, so announcements pile up over the cases
    // unless cleared. The play records need no clearing, as start brings a new backend.
    spoken.clear();
    start(c.files);
    bus.play_voice(c.id);
    auto* p = rec->last("voice");
    if (c.want_clip.empty()) {
      EXPECT_EQ(p, nullptr) << c.id;
    } else {
      ASSERT_NE(p, nullptr) << c.id;
      EXPECT_EQ(p->path, RecordingAudioBackend::full(c.want_clip)) << c.id;
    }
    EXPECT_EQ(spoken, std::vector<std::string>{c.announced}) << c.id;
    EXPECT_EQ(bar().caption(), c.caption) << c.id;
    EXPECT_TRUE(bar().visible()) << c.id;
  }
}

// muted and music_muted are separate switches: with only muted set, a bed still starts. All assets
// exist here, so a missing file cannot explain the silence.
TEST_F(AudioFixture, MutedSilencesEffectsVoicesAndStingsButNotCaptionsOrBeds) {
  start({}, true);
  bus.muted = true;
  bus.play_sfx("cheer");
  bus._play_music_oneshot("happy_sting");
  bus.play_voice("voice_yay");
  bus.play_music("menu_theme");
  EXPECT_EQ(rec->ids("effect").size() + rec->ids("voice").size() + rec->ids("sting").size(), 0u);
  EXPECT_EQ(rec->ids("music"), std::vector<std::string>{"menu_theme"});
  EXPECT_EQ(spoken, std::vector<std::string>{"voice_yay"});
  EXPECT_EQ(bar().caption(), "Yay! I love you most!");
}

// Asking for the same sting twice plays it twice, unlike a bed, which is not restarted while it is
// playing.
TEST_F(AudioFixture, StingsPlayOnceAtMinusEightAndOnlyWithAStream) {
  start({"music/happy_sting.ogg"});
  bus._play_music_oneshot("fail_sting");
  bus._play_music_oneshot("happy_sting");
  bus._play_music_oneshot("happy_sting");
  EXPECT_EQ(rec->ids("sting"), (std::vector<std::string>{"happy_sting", "happy_sting"}));
  EXPECT_DOUBLE_EQ(rec->last("sting")->db, -8.0);
}

// Ids match with or without the voice_ prefix, except where noted. If no table knows the id, its
// words become the caption: each "voice_" is removed, also inside the id, and underscores turn
// into spaces, so voice_man_voice_x reads "man x".
TEST_F(AudioFixture, CaptionTextFallsBackThroughBothTablesAndFiltersSymbols) {
  start({});
  struct Case {
    std::string id;
    std::string want;
  } cases[] = {
      {"voice_yay", "Yay! I love you most!"},
      {"yay", "Yay! I love you most!"},
      {"voice_nag_08cca17a", "Go feed the buffalo."},
      {"nag_08cca17a", "nag 08cca17a"},  // PhraseVoices is asked without a prefix
      {"voice_say_gin_khao", "Have you eaten yet?"},
      {"voice_say_no_such_line", "say no such line"},
      {"voice_man_voice_x", "man x"},
  };
  for (const Case& c : cases) EXPECT_EQ(bus.voice_caption_text(c.id), c.want) << c.id;

  // Caption text is trimmed and its symbols are replaced by plain characters. The tag of a spoken
  // voice is not filtered this way and keeps its arrow.
  bus.show_spoken_front("  Pick one → then ✔ \n", "SHE SAYS");
  EXPECT_EQ(bar().caption(), "Pick one -> then OK");
  EXPECT_EQ(bar().tag(), "SHE SAYS");
}

TEST_F(AudioFixture, ThaiCaptionsWhenTheProductionSwitchAsksForThem) {
  auto& dev = ts->install<DevMode, DevMode>(std::make_unique<DevMode>(ts.svc(), true));
  dev.speech_en = false;
  start({});
  struct Case {
    std::string id;
    std::string want;
  } cases[] = {
      {"voice_yay", "เย้! รักคุณที่สุด!"},
      {"voice_nag_08cca17a", "Go feed the buffalo."},  // event, nag and saying clips: English caption
      {"voice_say_rak", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(bus.voice_caption_text(c.id), c.want) << c.id;
  // The lookup gives an empty text for this clip in Thai mode, but a played voice must still show
  // something, so the bar falls back to the words of the id.
  bus.play_voice("voice_say_rak");
  EXPECT_EQ(bar().caption(), "say rak");
  EXPECT_EQ(bar().tag(), "เสียงภาษาไทย");
  // The switch is read on every lookup, so a change takes effect without starting the service
  // again.
  dev.speech_en = true;
  EXPECT_EQ(bus.voice_caption_text("voice_yay"), "Yay! I love you most!");
}

// A plain caption stays for its hold time but at least 3.2 s, so 1.0 becomes 3.2 and 5.0 stays. A
// caption from a voice stays 2.8 s whatever hold says, so both 9.0 and 0.5 give 2.8.
TEST_F(AudioFixture, CaptionKeepTimesAndFade) {
  start({});
  struct Case {
    double hold;
    bool from_voice;
    double keep;
  } cases[] = {{1.0, false, 3.2}, {5.0, false, 5.0}, {3.2, false, 3.2}, {9.0, true, 2.8}, {0.5, true, 2.8}};
  for (const Case& c : cases) {
    bus.show_spoken_front("hello", "TAG", c.hold, c.from_voice);
    const double dt = 0.01;
    // Stops one step before the end of the keep time; the two steps that follow cross it. That
    // puts the bar 0.01 s into the fade, then 0.13 s at about half opacity, and at 0.27 s it is
    // gone.
    run(c.keep - dt, dt);
    EXPECT_EQ(bar().phase(), VoiceSubtitles::Phase::Holding) << c.hold;
    EXPECT_DOUBLE_EQ(bar().opacity(), 1.0);
    run(2 * dt, dt);
    EXPECT_EQ(bar().phase(), VoiceSubtitles::Phase::Fading) << c.hold;
    EXPECT_LT(bar().opacity(), 1.0);
    run(0.12, dt);
    EXPECT_NEAR(bar().opacity(), 0.5, 0.06);
    run(0.14, dt);
    EXPECT_FALSE(bar().visible()) << c.hold;
    EXPECT_DOUBLE_EQ(bar().opacity(), 1.0);  // restored for the next caption
  }
}

TEST_F(AudioFixture, TheLastCaptionWinsAndRestartsTheTiming) {
  start({"sfx/voice/voice_yay.ogg", "sfx/voice/voice_oh_no.ogg"});
  bus.play_voice("voice_yay");
  run(0.5);
  bus.play_voice("voice_oh_no");
  EXPECT_EQ(rec->ids("voice"), (std::vector<std::string>{"voice_yay", "voice_oh_no"}));
  EXPECT_EQ(bar().caption(), "Oh no! Oh my god!");
  // Had the second voice not restarted the timing, the 2.8 s of the first would have run out by
  // now. The next 0.2 s bring the second to 2.9 s, just past its own end.
  run(2.7);
  EXPECT_EQ(bar().phase(), VoiceSubtitles::Phase::Holding);  // 3.2 s after the first, 2.7 after the second
  run(0.2);
  EXPECT_EQ(bar().phase(), VoiceSubtitles::Phase::Fading);
  // A caption while fading shows again at full opacity.
  bus.show_spoken_front("again", "T", 1.0);
  EXPECT_DOUBLE_EQ(bar().opacity(), 1.0);
  EXPECT_EQ(bar().phase(), VoiceSubtitles::Phase::Holding);
  // A blank caption leaves the bar as it was, timing included.
  double left = bar().keep_left();
  auto rev = bar().revision();
  bus.show_spoken_front(" \n\t ", "OTHER", 9.0);
  EXPECT_EQ(bar().caption(), "again");
  EXPECT_EQ(bar().tag(), "T");
  // Exact comparison of doubles is right here, because a blank caption must not touch the timer at
  // all. The unchanged revision shows the same for the rest of the bar.
  EXPECT_EQ(bar().keep_left(), left);
  EXPECT_EQ(bar().revision(), rev);
}

// Without a measure function the bottom edge is 106 plus 36 for every full 48 code points: 47
// gives 106, 48 and 95 give 142, 96 gives 178. Neither bytes nor visible width count, so 47 tone
// marks, 141 bytes in UTF-8, still give 106.
TEST_F(AudioFixture, CaptionBottomEdgeFromCharactersOrMeasuredHeight) {
  start({});
  std::string thai47;
  for (int i = 0; i < 47; ++i) thai47 += "่";  // a Thai tone mark: one code point, no width
  struct Case {
    std::string text;
    int bottom;
  } cases[] = {{std::string(47, 'a'), 106}, {std::string(48, 'a'), 142}, {std::string(95, 'a'), 142},
               {std::string(96, 'a'), 178}, {"ก" + thai47, 142},         {thai47, 106}};
  for (const Case& c : cases) {
    bus.show_spoken_front(c.text);
    EXPECT_EQ(bar().bottom(), c.bottom) << utf8::length(c.text);
  }
  // When the wrapped text measures taller, the panel grows to fit it.
  bus.subtitles().set_measure([](const std::string&, const std::string& caption) {
    // The result is used as a bottom edge, and the larger of it and the estimate wins: 240 beats
    // 106, while 50 loses to it.
    return caption == "tall" ? 240 : 50;
  });
  bus.show_spoken_front("tall");
  EXPECT_EQ(bar().bottom(), 240);
  bus.show_spoken_front("short");
  EXPECT_EQ(bar().bottom(), 106);
  // The panel keeps 12 on either side, so its width is the screen width less 24, and it runs from
  // 10 down to the bottom edge: 10 + 96 = 106.
  EXPECT_EQ(bar().panel_rect(1280), (VoiceSubtitles::Rect{12, 10, 1256, 96}));
  EXPECT_EQ(bar().panel_rect(390), (VoiceSubtitles::Rect{12, 10, 366, 96}));
}

TEST_F(AudioFixture, MusicBedRules) {
  start({"music/menu_theme.ogg", "music/gameplay_bed.wav", "sfx/bar_night.mp3"});
  bus.play_music("menu_theme", false);
  ASSERT_EQ(rec->ids("music"), std::vector<std::string>{"menu_theme"});
  EXPECT_DOUBLE_EQ(rec->last("music")->db, -14.0);
  EXPECT_TRUE(rec->last("music")->loop);

  // The same bed again: not restarted, volume left alone.
  rec->volumes.clear();
  bus.play_music("menu_theme");
  EXPECT_EQ(rec->ids("music").size(), 1u);
  // Longer than the 0.7 s fade, so a fade started by mistake would show up as volume changes.
  run(1.0);
  EXPECT_TRUE(rec->volumes.empty());

  // No asset: the old bed plays on and stays current.
  bus.play_music("tension_bed");
  EXPECT_EQ(bus.current_music(), "menu_theme");
  // An unreadable file counts as none.
  rec->unreadable.insert(RecordingAudioBackend::full("music/gameplay_bed.wav"));
  // The file exists, so the lookup succeeds and only starting it fails. The current id may
  // therefore change only after the backend reports success, or a later call for menu_theme would
  // be taken for a new bed.
  bus.play_music("gameplay_bed");
  EXPECT_EQ(bus.current_music(), "menu_theme");
  rec->unreadable.clear();

  // A bed that stopped (a WAV that ran out) starts again under the same id.
  rec->music_on = false;
  bus.play_music("menu_theme", false);
  EXPECT_EQ(rec->ids("music").size(), 2u);

  // Found in the effect folder first, like every id.
  bus.play_music("bar_night", false);
  EXPECT_EQ(rec->last("music")->path, RecordingAudioBackend::full("sfx/bar_night.mp3"));

  // Muted music: the bed that plays goes on, new beds do not start.
  bus.music_muted = true;
  // This file is readable again since the set was cleared, so only music_muted can be what stops
  // it.
  bus.play_music("gameplay_bed");
  EXPECT_EQ(bus.current_music(), "bar_night");
  EXPECT_EQ(rec->ids("music").size(), 3u);
  bus.music_muted = false;
  bus.play_music("");
  EXPECT_EQ(rec->ids("music").size(), 3u);
}

TEST_F(AudioFixture, BedFadeRisesLinearlyInDecibels) {
  start({"music/menu_theme.ogg", "music/gameplay_bed.ogg"});
  bus.play_music("menu_theme");
  EXPECT_DOUBLE_EQ(rec->last("music")->db, -28.0);
  const double dt = 0.05;
  // Sixteen steps reach 0.8 s, so the last ones also check that the volume stays at -14 after the
  // fade ends at 0.7 s. Halfway, at 0.35 s, it is -21.
  for (int frame = 1; frame <= 16; ++frame) {
    bus.update(dt);
    double t = frame * dt;
    double want = t >= 0.7 ? -14.0 : -28.0 + 14.0 * t / 0.7;
    EXPECT_NEAR(rec->music_db, want, 1e-9) << t;
  }
  EXPECT_FALSE(bus.music_fading());
  // A new bed while the previous one is still fading in starts its own fade
  // and ends at -14 dB.
  bus.play_music("gameplay_bed");
  run(0.35, dt);
  bus.play_music("menu_theme");
  // The interrupted fade had reached -21 dB, but the new bed starts from -28 and not from there.
  EXPECT_DOUBLE_EQ(rec->last("music")->db, -28.0);
  run(0.35, dt);
  EXPECT_NEAR(rec->music_db, -21.0, 1e-9);
  run(1.0, dt);
  EXPECT_DOUBLE_EQ(rec->music_db, -14.0);
  // Without fade a bed starts at -14 dB and a running fade stops.
  bus.play_music("gameplay_bed");
  run(0.1, dt);
  bus.play_music("menu_theme", false);
  EXPECT_DOUBLE_EQ(rec->last("music")->db, -14.0);
  EXPECT_FALSE(bus.music_fading());
}

TEST_F(AudioFixture, CaptionStageIsHeldWithoutOwnership) {
  start({});
  auto stage = std::make_shared<int>(1);
  bus.set_caption_stage(stage);
  EXPECT_EQ(bus.caption_stage(), stage);
  // This was the only owner, so the object is gone although the bus was given it. A shared pointer
  // kept by the bus would hold it alive and fail the next check.
  stage.reset();
  EXPECT_EQ(bus.caption_stage(), nullptr);
  bus.set_caption_stage({});
  EXPECT_EQ(bus.caption_stage(), nullptr);
}

// start is not called, so rec stays null and must not be used here. Only the bus, the captions and
// the signal can be checked, and with no bed started the current music stays empty.
TEST_F(AudioFixture, WithoutABackendTheServiceIsSilentButStillCaptions) {
  bus.set_asset_root((ts.dir() / "nowhere").string());
  bus.play_voice("voice_yay");
  bus.play_sfx("cheer");
  bus.play_music("menu_theme");
  EXPECT_EQ(spoken, std::vector<std::string>{"voice_yay"});
  EXPECT_EQ(bar().caption(), "Yay! I love you most!");
  EXPECT_EQ(bus.current_music(), "");
}
