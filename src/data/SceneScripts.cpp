/*
 * Turns each animated scene into a list of plain Step values and offers lookups over them; nothing
 * here draws, plays or waits. Small word functions make the steps, scene functions join them into
 * beats, and build_all gives each finished list its name. An event kind leads through kind() to a
 * scene name and a variant, and the name leads through scene() to the steps. Both tables are built
 * on first use and kept, so pointers into them stay valid. leave_story() stands apart: it builds a
 * fresh list from a LeaveRecord on every call.
 */
#include "data/SceneScripts.hpp"

#include <utility>

#include "data/LeaveStories.hpp"

namespace zt {

namespace {

using Steps = std::vector<Step>;

// These ids travel inside the steps as text. leave_story() also compares a beat's speaker with M
// and gives the line to W for anything else.
constexpr const char* W = "wife";
constexpr const char* M = "zovrek";
// A line spoken without any clip.
constexpr const char* NO_CLIP = "-";

// The base of all the word functions: it sets the operation and leaves every other field at Step's
// own default.
Step op(StepOp o) {
  Step s;
  s.op = o;
  return s;
}
// Arguments come by value and are moved in, so a temporary string ends up in the step without a
// second copy. A left-out b becomes an empty string.
Step op(StepOp o, std::string a, std::string b = {}) {
  Step s = op(o);
  s.a = std::move(a);
  s.b = std::move(b);
  return s;
}
// Takes a finished step and fills its two numbers. Their meaning depends on the operation: a Shake
// reads as magnitude and seconds, a Burst as a position, a Sound has its pitch in x. A left-out y
// is written as 0, replacing whatever was there.
Step nums(Step s, double x, double y = 0) {
  s.x = x;
  s.y = y;
  return s;
}

// ---- the step words ----
Step backdrop(std::string id) { return op(StepOp::Backdrop, std::move(id)); }
Step clear() { return op(StepOp::Clear); }
// Both figures share the Pose operation, with the figure in a and the pose in b: man("talk") gives
// a = "zovrek", b = "talk". Swapping the two would still compile.
Step man(std::string pose) { return op(StepOp::Pose, M, std::move(pose)); }
Step wife(std::string pose) { return op(StepOp::Pose, W, std::move(pose)); }
Step emote(std::string id) { return op(StepOp::Emote, std::move(id)); }
Step prop(std::string id) { return op(StepOp::Prop, std::move(id)); }
// The id may list alternatives with bars between them, as in "baht2|baht3|jewel", the form that
// choices() splits. Food and prop ids are written the same way in some scenes.
Step gold(std::string id) { return op(StepOp::Gold, std::move(id)); }
Step food(std::string id) { return op(StepOp::Food, std::move(id)); }
// The scenes give x and y as numbers between 0 and 1, not as pixels.
Step burst(std::string id, double x, double y) { return nums(op(StepOp::Burst, std::move(id)), x, y); }
// Text goes in a, the colour word in b and the slot in n. The colour should be one of the words in
// kTints, since colour() answers a default tint for others. Captions that appear close together
// are given different slots, as saying() does.
Step floats(std::string text, std::string colour, int slot = 0) {
  Step s = op(StepOp::Float, std::move(text), std::move(colour));
  s.n = slot;
  return s;
}
Step shake(double magnitude, double seconds) { return nums(op(StepOp::Shake), magnitude, seconds); }
// The first text field is left empty on purpose: the colour then sits in b, the same field that a
// Float uses for its colour. Alpha goes in x and the seconds in y.
Step flash(std::string colour, double alpha, double seconds) {
  return nums(op(StepOp::Flash, {}, std::move(colour)), alpha, seconds);
}
// The coin count is a whole number, so it goes in n rather than through nums().
Step cash_rain(int coins) {
  Step s = op(StepOp::CashRain);
  s.n = coins;
  return s;
}
Step bounce() { return op(StepOp::Bounce); }
Step jiggle(std::string who, double amount) { return nums(op(StepOp::Jiggle, std::move(who)), amount); }
Step stomp(std::string who) { return op(StepOp::Stomp, std::move(who)); }
Step hop(std::string who, double height, double seconds) {
  return nums(op(StepOp::Hop, std::move(who)), height, seconds);
}
// The distance is in x and the duration in y; most callers can leave the duration at 0.22.
Step lean(std::string who, double distance, double seconds = 0.22) {
  return nums(op(StepOp::Lean, std::move(who)), distance, seconds);
}
Step buffalo_spin() { return op(StepOp::BuffaloSpin); }
Step buffalo_zoom() { return op(StepOp::BuffaloZoom); }
Step chance_card(std::string kind) { return op(StepOp::ChanceCard, std::move(kind)); }
Step drive_by() { return op(StepOp::DriveBy); }
// The switch is stored in n as 1 or 0. The step sets a state that outlasts it, so a scene has to
// send the opposite step when the mode should end.
Step beach_mode(bool on) {
  Step s = op(StepOp::BeachMode);
  s.n = on;
  return s;
}
Step boss_mode(bool on) {
  Step s = op(StepOp::BossMode);
  s.n = on;
  return s;
}
Step second_woman(std::string cast, std::string pose) { return op(StepOp::SecondWoman, std::move(cast), std::move(pose)); }
Step second_woman_off() { return op(StepOp::SecondWomanOff); }
Step wife_cast(std::string cast) { return op(StepOp::WifeCast, std::move(cast)); }
Step leave_for_prospect(std::string cast) { return op(StepOp::LeaveForProspect, std::move(cast)); }
// Pitch is written even when the caller gives none, so a plain sound carries 1.0 in x and not
// Step's own default.
Step sound(std::string id, double pitch = 1.0) { return nums(op(StepOp::Sound, std::move(id)), pitch); }
Step clip(std::string id) { return op(StepOp::Clip, std::move(id)); }
// Field layout of a spoken line: speaker in a, English in b, Thai in c, hold time in x, clip id in
// voice. An empty voice differs from NO_CLIP: empty means that no clip was named, while "-" states
// that the line is to have none.
Step says(std::string who, std::string en, std::string th, double hold, std::string voice = {}) {
  Step s = op(StepOp::Says, std::move(who), std::move(en));
  s.c = std::move(th);
  s.x = hold;
  s.voice = std::move(voice);
  return s;
}
Step wife_says(std::string en, std::string th, double hold, std::string voice = {}) {
  return says(W, std::move(en), std::move(th), hold, std::move(voice));
}
Step man_says(std::string en, std::string th, double hold, std::string voice = {}) {
  return says(M, std::move(en), std::move(th), hold, std::move(voice));
}
// Carries no words, just the speaker and a bar-separated list of themes, such as
// "ego|salary|money", so the spoken line is not fixed by the scene.
Step comedy(std::string who, std::string themes, double hold) {
  return nums(op(StepOp::ComedyLine, std::move(who), std::move(themes)), hold);
}
Step wait(double seconds) { return nums(op(StepOp::Wait), seconds); }
// Nothing is tested here; the condition is kept as text and both branches are stored inside the
// step. The scenes use a bare key ("has_punch"), a negated one ("!has_man_line"), "chance 0.4",
// "variant won", and comparisons such as "myth >= 70" and "twist == voluntary". A left-out
// otherwise is an empty list, so a failed condition adds nothing.
Step when(std::string condition, Steps then, Steps otherwise = {}) {
  Step s = op(StepOp::When, std::move(condition));
  s.then = std::move(then);
  s.otherwise = std::move(otherwise);
  return s;
}
// Each option is a whole list of steps, so values that belong together can be put in one option
// and stay matched.
Step one_of(std::vector<Steps> options) {
  Step s = op(StepOp::OneOf);
  s.options = std::move(options);
  return s;
}
// Names a value that later texts refer to in braces: after let("dest_en", "BAR") a caption can say
// "{dest_en}". It therefore has to stand before the first step that uses the name.
Step let(std::string name, std::string value) { return op(StepOp::Let, std::move(name), std::move(value)); }
// Refers to another scene by the name it has in build_all(), not by its function, so renaming an
// entry there means changing the play() calls as well.
Step play(std::string scene, std::string variant) { return op(StepOp::Play, std::move(scene), std::move(variant)); }

// Beats are written one after the other; this only joins them.
Steps beats(std::initializer_list<Steps> parts) {
  // Keeps the order of the parts and of the steps in each. The elements of an initializer list are
  // const, so the steps are copied, not moved; for the scene table this happens just once, when it
  // is built.
  Steps all;
  for (const Steps& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// ---- the animator's own scenes ----

// The comedy exchange of the deck's card.
Steps exchange() {
  // One outer condition picks who opens. When he does, his line is the man's own or else the card
  // text, and she answers four times in ten. When she does, a second speech is certain: his line
  // if there is one, otherwise the punch line if there is one, otherwise a comedy line for her.
  // That last fallback is what "!has_man_line" inside the failed "has_punch" guards.
  return {when("man_first",
               {man("talk"), emote("question"),
                when("has_man_line", {man_says("{man_en}", "{man_th}", 2.5, "{man_voice}")},
                     {man_says("{card_en}", "{card_th}", 2.5, "{card_voice}")}),
                when("chance 0.4", {wife("mad|show"), comedy(W, "shrug|ego|money", 2.1)}), wait(0.35), clear()},
               {when("card_text", {wife_says("{card_en}", "{card_th}", 2.5, "{card_voice}")}, {comedy(W, "ego", 2.4)}),
                when("has_man_line",
                     {man("talk"), emote("shock"), man_says("{man_en}", "{man_th}", 2.1, "{man_voice}"),
                      when("chance 0.45", {wife("mad")}, {wife("show")})},
                     {when("as_wife_man_card",
                           {man("talk"), comedy(M, "football|bar|fight|broke|love", 2.3), wife("show")})}),
                wait(0.25),
                when("has_punch",
                     {wife("cheer"), floats("FARM", "gold"), wife_says("{punch_en}", "{punch_th}", 2.4, "{punch_voice}")},
                     {when("!has_man_line", {comedy(W, "money|ego", 2.3)})}),
                wait(0.5), clear()})};
}

Steps generic() {
  // Names the wife and the number 2.2 but no text. Together with a Reaction step that has no
  // arguments, this leaves the scene without any dialogue of its own.
  Step bubble = nums(op(StepOp::Bubble, W), 2.2);
  return {op(StepOp::Reaction), bounce(), bubble, jiggle(W, 0.1), wait(1.0)};
}

// ---- the everyday scenes ----

Steps fart() {
  // Both variants share the main beats. "temple" adds a backdrop at the start and a fourth beat
  // about the place; for anything else that beat is empty, and no backdrop is set. drink() relies
  // on the second form when it plays this scene inside its own night setting.
  return beats({
      {when("variant temple", {backdrop("temple")}, {clear()}), man("talk"), wife("idle"), emote("music"),
       wife_says("Wait… what’s that smell?", "อ้าว… กลิ่นอะไร?", 1.6), wait(0.45)},
      {man("duck"), burst("smoke", 0.26, 0.55), shake(20, 0.5), floats("PFFFFT!!!", "green"), emote("poop"),
       sound("slapstick"), wait(0.35)},
      {wife("hurt"), man("wide"), buffalo_spin(), emote("mad"), stomp(W), wife_says("ZOVREK!!!", "zovrek!!!", 1.8),
       bounce()},
      {when("variant temple", {flash("pale gold", 0.4, 0.45), floats("TEMPLE…", "gold"), clip("voice_temple"),
                               wait(0.35), wife_says("At the TEMPLE?!", "ที่วัดนะ!!!", 2.0)})},
      {wait(0.7), clear()},
  });
}

// Serves the kinds good and card_good alike, so its lines must fit any lucky event and name no
// particular card.
Steps good() {
  return beats({
      {backdrop("beach"), chance_card("good"), man("think"), wife("talk"), emote("dots"),
       wife_says("Lucky day…?", "วันนี้ดวงดีนะ…", 1.6), wait(0.4)},
      {cash_rain(14), man("cheer"), wife("cheer0"), emote("cash"), burst("star_particle", 0.4, 0.4),
       floats("+฿฿฿", "green"), flash("green", 0.3, 0.4), sound("crowd_laugh", 1.1), wait(0.3)},
      {wife("cheer"), man("jump"), jiggle(W, 0.16), hop(M, 24, 0.3),
       wife_says("Transfer it toward gold!", "โอนเข้าทองได้เลย!", 2.0), bounce(), wait(0.65)},
      {man("cheer"), clear()},
  });
}

// Serves three kinds: bad, card_bad and spending. That is why the dialogue is about shopping while
// a chance card is shown as well.
Steps bad() {
  return beats({
      {backdrop("condo"), wife("show"), man("wide"), chance_card("bad"), prop("motorcycle_red"), emote("star"),
       wife_says("On sale! Must buy.", "ลดราคา! ต้องซื้อ", 2.0, "voice_wife_spend"), sound("shop_ding"), wait(0.45)},
      {drive_by(), sound("tuk_tuk"), wait(0.25)},
      {man("hurt"), wife("hold"), emote("shock"), shake(14, 0.4), floats("-฿฿฿", "red"), burst("flame", 0.35, 0.5),
       wife_says("So worth itttt", "คุ้มมากกก", 1.8), jiggle(W, 0.12), wait(0.85), clear()},
  });
}

// The myth tests are nested with the higher bound first, so exactly one of three endings plays. A
// myth of 70 gives SOLID; 50 fails the first test, passes the second and gives FUZZY; 34 fails
// both and gives GHOST. Testing 35 first would hide the 70 case. All the spoken lines are marked
// NO_CLIP.
Steps buffalo() {
  return beats({
      {backdrop("temple"), man("interact"), wife("talk"), emote("alert"), floats("MYTH CHECK", "green"),
       wife_says("The buffalo is hungry… for real, na.", "ควายหิวแล้ว… จริง ๆ นะ", 2.0, NO_CLIP), buffalo_zoom(),
       wait(0.4)},
      {buffalo_spin(), shake(12, 0.45), burst("lightning", 0.78, 0.45), sound("dramatic"), wife("cheer"), man("wide")},
      {when("myth >= 70", {floats("MYTH: SOLID", "green"), wife_says("See?! It’s real!", "เห็นมั้ย! มีจริง!", 1.8, NO_CLIP)},
            {when("myth >= 35",
                  {floats("MYTH: FUZZY", "yellow"), wife_says("…uh. Feed it first.", "…เอ่อ ให้อาหารก่อน", 1.8, NO_CLIP)},
                  {floats("MYTH: GHOST", "pale blue"),
                   man_says("…where did the buffalo go?", "…ควายไปไหน", 1.8, NO_CLIP)})})},
      {stomp(W), wait(0.35)},
      {man("think"), man_says("Buffalo = the story you’re funding.", "เรื่องควาย = เรื่องเล่าที่คุณจ่าย", 2.0, NO_CLIP),
       wait(0.45), clear()},
  });
}

// Boss mode is switched on in the first beat and off in the last, so any added beat that needs it
// belongs between the two.
Steps buffalo_boss() {
  return beats({
      {backdrop("temple"), boss_mode(true), man("wide"), wife("talk"), emote("alert"), floats("BOSS", "gold"),
       sound("dramatic"), sound("buffalo"),
       man_says("…the buffalo has been watching the whole game.", "…ควายมองคุณมาทั้งเกม", 2.1, NO_CLIP)},
      {buffalo_zoom(), shake(16, 0.55), burst("lightning", 0.5, 0.35),
       wife_says("The myth wants an answer.", "ตำนานต้องการคำตอบ", 1.9, NO_CLIP)},
      {buffalo_spin(), wait(0.45), boss_mode(false), clear()},
  });
}

// The counterpart of beach(): beach mode goes off before the condo backdrop is set, since beach()
// leaves it switched on when it ends.
Steps recover() {
  return beats({
      {beach_mode(false), backdrop("condo"), man("jump"), wife("cheer"), emote("star"), flash("gold", 0.45, 0.55),
       cash_rain(14), burst("portal", 0.5, 0.45), floats("BACK ON YOUR FEET", "gold"), bounce(),
       wife_says("You’re earning again!", "กลับมาหาเงินได้!", 1.8), sound("crowd_laugh"), wait(0.45)},
      {man("cheer"), jiggle(W, 0.14), wait(0.55), clear()},
  });
}

// Beach mode stays on after the last step, and there is no closing clear(). The state is meant to
// carry on past the scene, until a step such as the first one in recover() turns it off.
Steps beach() {
  return beats({
      {backdrop("beach"), man("slide"), wife("wide"), emote("sad"),
       wife_says("Don’t… don’t beach-bum", "อย่า… อย่าไปชายหาด", 1.8), wait(0.35)},
      {man("fallDown"), beach_mode(true), burst("splash_0", 0.3, 0.7), shake(18, 0.55), floats("BEACH BUM", "orange"),
       buffalo_spin(), sound("water_splash"), wait(0.4)},
      {wife("hurt"), wife_says("Zovrek quit his life!!!", "zovrekทิ้งงาน!!!", 2.0), wait(0.7)},
  });
}

// "voluntary" has a branch of its own and every other value of twist takes the second. The night
// backdrop and the bad chance card lie outside the condition, so both endings share them.
Steps twist() {
  return beats({
      {backdrop("night")},
      {when("twist == voluntary",
            {man("think"), wife("talk"), emote("sad"), floats("PATTAYA…", "pale blue"),
             wife_says("Pattaya… take care", "พัทยานะ… ระวังตัว", 2.0), wait(0.45), man("fall"), wife("wide"),
             shake(18, 0.55), floats("VOLUNTARY", "pale blue"), sound("dramatic"), wait(0.4), man("fallDown"),
             wife("hurt"), emote("heartbreak"), wife_says("Why jump?!!!", "ทำไมต้องกระโดด!!!", 2.0)},
            {man("wide"), wife("mad"), emote("alert"), floats("PATTAYA…", "orange"),
             wife_says("Come to the balcony…", "ขึ้นระเบียงสิ…", 1.8), wait(0.4), flash("magenta", 0.4, 0.3),
             shake(24, 0.7), man("fall"), wife("show"), jiggle(W, 0.18), emote("heartbreak"), burst("flame", 0.5, 0.4),
             floats("SHE HELPED", "pink-red"), sound("boom"), wait(0.4), man("fallDown"), wife("cheer"),
             wife_says("Bye bye, love", "บายๆ นะรัก", 2.0)})},
      {chance_card("bad"), wait(0.75), clear()},
  });
}

// Three kinds come here. "gik" speaks the same opening words as the others but names its own clip,
// then gets its own second line. "butterfly" differs just in the second line. The variant "secret"
// matches neither test and so ends at "Hiding something?".
Steps secret() {
  return beats({
      {backdrop("night"), wife("think"), man("wide"), emote("question"), sound("phone_buzz"),
       when("variant gik", {wife_says("Who are you chatting with?", "คุยกับใคร?", 1.8, "voice_gik")},
            {wife_says("Who are you chatting with?", "คุยกับใคร?", 1.8)}),
       wait(0.45)},
      {wife("show"), lean(W, 16, 0.2), emote("idea"), floats("shh…", "pale blue"), burst("pink_particle", 0.5, 0.35),
       when("variant gik", {wife_says("Not a gik — just a friend.", "ไม่ใช่กิ๊กนะ แค่เพื่อน", 2.2)},
            {when("variant butterfly", {wife_says("Just arrive in Thailand?", "เพิ่งมาไทยเหรอ?", 2.0)},
                  {wife_says("Hiding something?", "มีอะไรซ่อนไหม?", 2.0)})}),
       wait(0.65)},
      {man("hurt"), emote("shock"), shake(8, 0.25), wait(0.5), clear()},
  });
}

// Half the time the fart scene is played inside this one. Its variant is given as "fart", which is
// not "temple", so the temple backdrop and beat are left out. The final clear() runs after either
// outcome.
Steps drink() {
  return beats({
      {backdrop("night"), man("hold"), wife("talk"), food("beer"), emote("music"),
       wife_says("Don’t get drunk.", "อย่าเมานะ", 1.8), wait(0.4)},
      {man("talk"), floats("CHANG!", "gold"), sound("ui_glass"), wait(0.45)},
      {when("chance 0.5", {play("fart", "fart")},
            {wife("hurt"), emote("mad"), wife_says("Time to go home.", "กลับบ้านได้แล้ว", 1.8), stomp(W), wait(0.55)})},
      {clear()},
  });
}

Steps work() {
  Steps run;
  // Gives a short run of movement: five poses, each followed by a wait of 0.12, so ten steps
  // lasting about 0.6 seconds. Without the waits the poses would follow one another with no time
  // to be seen. The list is built here because a loop cannot stand inside the braces below, where
  // it is passed as a beat of its own.
  for (const char* pose : {"walk0", "walk1", "interact", "run0", "cheer0"}) {
    run.push_back(man(pose));
    run.push_back(wait(0.12));
  }
  return beats({
      {backdrop("condo"), man("think"), wife("talk"), emote("idea"),
       wife_says("Fighting! …and eat rice.", "สู้ๆ นะ… กินข้าวด้วย", 2.0), wait(0.4)},
      run,
      {emote("cash"), floats("+work ฿", "mint"), bounce(), wife("cheer"),
       wife_says("Salary landed yet?", "เงินเดือนเข้ายัง?", 1.8), jiggle(W, 0.1), wait(0.6), clear()},
  });
}

Steps family() {
  return beats({
      {backdrop("temple"), wife("cheer"), man("wide"), emote("alert"),
       wife_says("Mum called… help a bit.", "แม่โทรมา… ช่วยหน่อย", 2.4, "voice_family"), sound("tuk_tuk"), wait(0.55)},
      {wife("show"), lean(W, 14), wait(0.35)},
      {man("hurt"), cash_rain(6), floats("-family ฿", "red"),
       wife_says("The house is chaotic lately.", "ช่วงนี้บ้านยุ่ง", 2.0), wait(0.75), clear()},
  });
}

Steps crypto() {
  return beats({
      {backdrop("condo"), man("think"), wife("talk"), emote("dots"),
       wife_says("What are you playing with?", "เล่นอะไรอยู่น่ะ?", 1.6), wait(0.35)},
      {man("jump"), emote("cash"), cash_rain(20), floats("TO THE MOON", "green"), flash("green", 0.35, 0.4),
       clip("voice_crypto"), wait(0.35)},
      {wife("cheer"), wife_says("So… gold transfer for me?", "งั้นโอนทองให้หนูได้ไหม", 2.0), jiggle(W, 0.14),
       wait(0.7), clear()},
  });
}

// The second woman comes on just when prospect_cast is set, and her name is used just when
// prospect_name is set, with "NEW GIRL" in its place. second_woman_off() is sent at the end in
// every case, so it needs no condition. Any variant other than "won" plays as a failure.
Steps bar() {
  return beats({
      {backdrop("night"), man("think"), wife("talk"), prop("bar_bottle"), emote("idea"),
       when("prospect_cast",
            {second_woman("{prospect_cast}", "cheer"),
             when("prospect_name", {floats("{prospect_name}", "pink")}, {floats("NEW GIRL", "pink")})},
            {floats("BAR NIGHT", "gold")}),
       wife_says("Sawadee ka~", "สวัสดีค่า~", 1.6), sound("ui_bong"), wait(0.45)},
      {when("variant won",
            {man("cheer"), wife("hurt"), emote("love"), cash_rain(6), flash("pink", 0.28, 0.4),
             when("prospect_name", {wife_says("I’m {prospect_name}…", "หนูชื่อ{prospect_name} ค่ะ", 1.8)},
                  {wife_says("Cute bar outfit?", "สวยไหมชุดบาร์นี้?", 1.8)}),
             jiggle(W, 0.16), sound("cheer")},
            {shake(18, 0.5), man("fall"), wife("think"), emote("shock"), burst("flame", 0.4, 0.5),
             floats("BAR FAILED", "red"), wife_says("It’s because of you.", "ก็เพราะคุณนี่แหละ", 2.0), sound("fail"),
             sound("slapstick")})},
      {wait(0.85), second_woman_off(), clear()},
  });
}

// The comedy lines vary by theme, while the gold ids fix what is shown: one of three pieces at
// first, then always baht4 in the last beat.
Steps gold_gift() {
  return beats({
      {backdrop("condo"), man("hold"), wife("show"), emote("love"), gold("baht2|baht3|jewel"), floats("GOLD!", "gold"),
       comedy(W, "ego", 2.2), sound("shop_ding"), sound("coins"), jiggle(W, 0.18), wait(0.35)},
      {wife("cheer"), man("think"), cash_rain(8), burst("star_particle", 0.55, 0.35), hop(W, 18, 0.28), bounce(),
       flash("gold", 0.28, 0.35), comedy(W, "money", 2.2), wait(0.55)},
      {wife("show"), gold("baht4"), jiggle(W, 0.2), wife_says("New silicone — prettier?", "ซิลิโคนใหม่ สวยขึ้นไหม?", 2.2),
       wait(0.65), clear()},
  });
}

// as_wife decides who speaks in the third beat: with it he answers and she replies, without it she
// alone speaks again. The pose, emote and jewel before the condition are common to both.
Steps gold_demand() {
  return beats({
      {backdrop("condo"), wife("talk"), man("wide"), emote("alert"), gold("baht1"), floats("BAHT CHAIN?", "gold"),
       comedy(W, "money", 2.3), sound("phone_buzz"), wait(0.35)},
      {wife("show"), lean(W, 18), jiggle(W, 0.16), burst("pink_particle", 0.5, 0.4), comedy(W, "ego|salary|money", 2.3),
       wait(0.35)},
      {man("hurt"), emote("shock"), gold("jewel"),
       when("as_wife", {comedy(M, "broke|love", 2.2), wife("cheer"), comedy(W, "ego", 2.2)}, {comedy(W, "money", 2.3)})},
      {stomp(W), wait(0.65), clear()},
  });
}

// The two outcomes also show opposite chance cards: good for "won", bad for anything else, which
// in the kind table means "failed".
Steps land() {
  return beats({
      {backdrop("condo"), man("think"), wife("show"), emote("idea"), prop("motorcycle_green"),
       floats("TITLE DEED", "yellow"), wife_says("Buy land first — for the future.", "ซื้อที่ไว้ก่อน อนาคต", 2.3),
       sound("ui_bong"), wait(0.4)},
      {wife("talk"), wife_says("Put it in my name — easier.", "ใส่ชื่อหนูนะ ง่ายกว่า", 2.2), wait(0.4)},
      {when("variant won",
            {man("cheer"), wife("cheer"), cash_rain(10), emote("cash"), burst("green_particle", 0.5, 0.4),
             floats("1 IN 4!", "green"), chance_card("good"), wife_says("Our future~", "อนาคตของเรา~", 1.8),
             jiggle(W, 0.12), sound("cheer")},
            {shake(14, 0.45), man("hurt"), wife("think"), emote("shock"), burst("smoke", 0.48, 0.45),
             chance_card("bad"), floats("DODGY", "red"), wife_says("It’s fine… try again", "ไม่เป็นไร… ลองใหม่", 2.0),
             sound("fail")})},
      {wait(0.7), clear()},
  });
}

// Six dish ids in the form that choices() splits. It trims nothing, so a space beside a bar would
// become part of an id.
constexpr const char* DISHES = "rice|burger|dessert|donut|coconut|cookie";

// The list of dishes is used at the start and again in the branch without as_wife. In the other
// branch the man has a line of his own and no second dish is set.
Steps food_ask() {
  return beats({
      {backdrop("condo"), man("talk"), wife("show"), food(DISHES), emote("music"), floats("กินข้าวยัง?", "pale gold"),
       comedy(W, "rice", 2.4)},
      {when("as_wife",
            {man("talk"), comedy(M, "football|love|broke", 2.2), wife("cheer"), comedy(W, "money|ego|salary", 2.3)},
            {wait(0.35), wife("cheer"), food(DISHES), jiggle(W, 0.12), burst("star_particle", 0.42, 0.5),
             comedy(W, "rice|money|ego", 2.2)})},
      {wait(0.7), clear()},
  });
}

Steps food_spoil() {
  return beats({
      {backdrop("night"), man("wide"), wife("hold"), food("broken"), emote("alert"), burst("smoke", 0.4, 0.5),
       floats("SPOILED PLANS", "coral"),
       wife_says("I won’t eat… okay buy two.", "ไม่กินหรอก… งั้นซื้อสองอย่าง", 2.4), shake(12, 0.4), wait(0.45)},
      {wife("hurt"), food("burger"), prop("motorcycle_pink"), drive_by(),
       wife_says("It’s because of you.", "ก็เพราะคุณนี่แหละ", 1.8), wait(0.65), clear()},
  });
}

Steps food_skip() {
  return beats({
      {backdrop("condo"), wife("hurt"), man("hurt"), food("broken"), emote("heartbreak"),
       floats("SKIPPED RICE", "pink-red"), shake(10, 0.3), wife_says("Not talking.", "ไม่คุย", 2.2), sound("fail"),
       wait(0.45)},
      {stomp(W), burst("flame", 0.5, 0.4), wife_says("Did you forget something?", "ลืมอะไรหรือเปล่า?", 2.0), wait(0.65),
       clear()},
  });
}

// The variant is tested twice, first for the poses and then for the words and effects. Both tests
// must stay the same, or her cheering pose could go with the losing lines. The kind gamble_debt
// passes "debt", which simply fails both.
Steps gamble() {
  return beats({
      {backdrop("night"),
       when("variant won", {wife("cheer"), man("think"), emote("cash")}, {wife("show"), man("hurt"), emote("shock")}),
       prop("bar_bottle")},
      {when("variant won",
            {floats("SHE WINS", "green"), wife_says("I won… and it’s mine.", "ชนะแล้วนะ… ของหนู", 2.2), cash_rain(10),
             burst("green_particle", 0.55, 0.35), jiggle(W, 0.16), hop(W, 16, 0.25), sound("coins")},
            {floats("DEBT+", "red"), wife_says("I only meant to play a little.", "ตั้งใจเล่นนิดเดียวเอง", 2.3),
             shake(14, 0.45), burst("lightning", 0.5, 0.3), sound("fail"), wait(0.35), wife("talk"), cash_rain(3),
             wife_says("Help pay the debt, love.", "ใช้หนี้ให้หน่อยนะรัก", 2.2)})},
      {wait(0.75), clear()},
  });
}

// Picks up the line that ends the losing branch of gamble(), word for word, so a change to one
// probably belongs in the other.
Steps gamble_pay() {
  return beats({
      {backdrop("condo"), man("hold"), wife("show"), emote("cash"), gold("coin"), floats("PAY THE DEBT", "gold"),
       wife_says("Help pay the debt, love.", "ใช้หนี้ให้หน่อยนะรัก", 2.2), sound("shop_ding"), sound("cash_drop"),
       wait(0.35)},
      {wife("cheer"), cash_rain(5), jiggle(W, 0.12), wife_says("Love you, mwah.", "รักนะจุ๊บๆ", 1.8), wait(0.65),
       clear()},
  });
}

Steps up_to_you() {
  return beats({
      {backdrop("condo"), wife("think"), man("hurt"), emote("shock"), wife_says("Up to you.", "ขึ้นใจเธอ", 2.2), wait(0.45)},
      {wife("talk"), shake(10, 0.35), wife_says("You should just know.", "รู้เองสิ", 2.0), sound("fail"), wait(0.55)},
      {floats("…", "orange"), wife("mad"), stomp(W), wife_says("I’m not saying anything.", "ไม่ได้ว่าอะไร", 2.0),
       wait(0.65), clear()},
  });
}

// The milder sister of up_to_you(): the same opening line, but his pose and her answer are
// friendly, and there is no shake or stomp.
Steps up_to_you_ok() {
  return beats({
      {backdrop("condo"), wife("think"), man("hold"), emote("question"), wife_says("Up to you.", "ขึ้นใจเธอ", 2.0),
       wait(0.4)},
      {wife("cheer"), man("wide"), emote("love"), jiggle(W, 0.12), wife_says("Mm… okay then.", "อืม… ก็ได้นะ", 2.0),
       sound("cheer"), wait(0.7), clear()},
  });
}

// One card, line_speed, has a written scene; all others get comedy lines by theme. SHE ASKS takes
// slot 0 by default, so the later captions use slots 1 and 2 to keep clear of it. Each branch ends
// with its own clear(), so a step added after the condition would follow the clearing.
Steps saying() {
  return beats({
      {backdrop("condo"), wife("talk"), man("wide"), emote("music"), floats("SHE ASKS", "gold"), hop(W, 18, 0.28),
       wait(0.25)},
      {when("card_id == line_speed",
            {floats("LINE CRIME", "coral", 1),
             wife_says("You replied to my sticker late.", "ตอบสติกเกอร์ช้า", 2.4, "voice_line_me"), wait(0.35),
             wife("show"), jiggle(W, 0.12), emote("alert"),
             wife_says("You read it… late!", "อ่านแล้วนะ… ช้า!", 2.2, "voice_miss_you"), floats("PROBATION", "gold", 2),
             wait(0.7), clear()},
            {comedy(W, "money|ego|rice|salary", 2.4), wife("show"), jiggle(W, 0.12), wait(0.35),
             comedy(W, "ego|money|fight|shrug", 2.3), when("chance 0.55", {wife("cheer")}, {wife("think")}),
             floats("YOUR MOVE", "mint", 1), wait(0.45), clear()})},
  });
}

// "exposed" is the caught version and every other variant the near miss. The caption, the sound
// and the wait between the two tests are shared, so they must suit both.
Steps secret_bank() {
  return beats({
      {backdrop("condo"),
       when("variant exposed",
            {wife("talk"), man("wide"), emote("shock"), wife_says("What’s this bank app?", "แอปธนาคารนี่อะไร?", 2.3)},
            {wife("think"), man("duck"), emote("question"),
             wife_says("You have another account, right?", "มีบัญชีอีกใบใช่ไหม?", 2.3)}),
       floats("฿฿฿…?", "gold"), sound("secret"), wait(0.55)},
      {when("variant exposed",
            {wife("mad"), man("hurt"), shake(14, 0.4), stomp(W), floats("EXPOSED", "red"),
             wife_says("Caught you.", "จับได้แล้วนะ", 2.0), sound("twist"), wait(0.85)},
            {man("think"), floats("close…", "pale blue"),
             wife_says("Why transfer out last night?", "โอนออกทำไมเมื่อคืน?", 2.2), wait(0.7)})},
      {clear()},
  });
}

// The kinds divorce and divorce_threat both pass "threat" and get the question; "final" gets the
// signature and the alimony. The stomp and the sound lie outside the tests and are common to both.
Steps divorce() {
  return beats({
      {backdrop("condo"),
       when("variant final",
            {wife("mad"), man("fall"), emote("heartbreak"), wife_says("Sign here.", "เซ็นตรงนี้", 2.2),
             floats("หย่า!!!", "pink-red"), shake(16, 0.45)},
            {wife("hurt"), man("hurt"), emote("heartbreak"), wife_says("Want a divorce?", "อยากหย่าไหม?", 2.3),
             floats("DIVORCE?", "pink-red"), shake(10, 0.45)}),
       stomp(W), sound("twist"), wait(0.65)},
      {when("variant final",
            {cash_rain(4), floats("PAPERS", "cream"), wife("show"),
             wife_says("Alimony every week.", "ค่าเลี้ยงดูโอนทุกสัปดาห์", 2.2), wait(0.75)},
            {wife("talk"), wife_says("My lawyer is ready.", "ทนายฉันพร้อมแล้ว", 2.0), wait(0.65)})},
      {clear()},
  });
}

// ---- partners, family and sponsors ----

Step leave_story() { return op(StepOp::LeaveStory); }
// Sent after a leave story or a change of partner has been shown, as the closing partner of
// LeaveStory and LeaveForProspect.
Step clear_leave() { return op(StepOp::ClearLeave); }

Steps beach_leave() {
  // The same operation with n = 1 shows the wife, and SceneScripts::leave_story() puts that near
  // the start of its list. Hiding her therefore comes after the leave-story step; placed before
  // it, the story would bring her back.
  Step hide = op(StepOp::WifePresent);
  hide.n = 0;
  // to_beach_bum is tested twice. The second time sets beach mode again after clear(), so the mode
  // is on when the scene ends; the other path never touches it. Clearing the leave comes last,
  // after the steps that still use values such as old_name.
  return beats({
      {leave_story()},
      {hide},
      {when("to_beach_bum",
            {beach_mode(true), backdrop("beach"), man("fallDown"), burst("splash_0", 0.3, 0.7),
             floats("SOLO BEACH BUM", "gold")},
            {backdrop("night"), man("think"), floats("BETWEEN WOMEN", "lilac")})},
      {when("left_named", {floats("{old_name:upper} LEFT", "coral")})},
      {wait(0.7), clear(), when("to_beach_bum", {beach_mode(true)}), clear_leave()},
  });
}

// Three kinds lead here: airport, staircase and leave_wife. The choice is made in order: a
// departure to the beach is passed on to beach_leave, then recorded beats are played if there are
// any, and otherwise a standard farewell is shown.
Steps staircase() {
  // In the standard farewell, swap first puts the old cast back on the wife, so the woman who
  // waves is the one leaving, and brings the newcomer on as the second woman before handing over
  // to her. Without swap there is a plain goodbye; the new cast and the new name are each used if
  // known, and "…NOW WHAT?" covers a missing name.
  return {when(
      "to_beach", {play("beach_leave", "")},
      {when("leave_beats", {leave_story(), wait(0.55), clear_leave(), second_woman_off(), clear()},
            {backdrop("night"), floats("SADDEST STAIRCASE", "lilac"), burst("smoke", 0.55, 0.55),
             when("swap",
                  {wife_cast("{old_cast}"), man("hurt"), wife("wave"), second_woman("{new_cast}", "cheer"), emote("sad"),
                   wife_says("Bye bye…", "บ้ายบายนะ…", 1.6), sound("dramatic"), wait(0.5),
                   leave_for_prospect("{new_cast}"), burst("portal", 0.5, 0.4), man("wide"), wife("cheer"),
                   emote("love"), floats("ARRIVALS → {new_name:upper}", "gold"),
                   wife_says("I’m {new_name}, na.", "หนูชื่อ{new_name} ค่ะ", 2.0), jiggle(W, 0.16), wait(0.9),
                   clear_leave()},
                  {man("hurt"), wife("wave"), emote("sad"),
                   wife_says("Bye bye… take care.", "บ้ายบายนะ… ระวังตัวด้วย", 2.4), sound("dramatic"), wait(0.7),
                   when("new_cast", {wife_cast("{new_cast}")}), wife("cheer"), jiggle(W, 0.14),
                   burst("star_particle", 0.5, 0.4),
                   when("new_name", {floats("{new_name}", "gold")}, {floats("…NOW WHAT?", "gold")}),
                   wife_says("Fresh start?", "เริ่มใหม่ได้ไหม?", 2.0), wait(0.75)}),
             second_woman_off(), clear()})})};
}

// The stamp lies outside the condition, so it happens whether or not there are recorded beats.
// Without beats, a set wife_cast brings in the next woman under that cast; an unset one just shows
// the KERB caption. Her name is given as "?" on purpose in both languages.
Steps punish_kerb() {
  return {op(StepOp::StampKerb),
          when("leave_beats",
               {shake(12, 0.35), leave_story(), wait(0.55), clear_leave(), second_woman_off(), clear()},
               {backdrop("night"), wife("mad"), man("wide"), emote("angry"),
                wife_says("What are you doing?!!!", "คุณทำอะไรน่ะ!!!", 2.0, "voice_angry"), wait(0.45),
                floats("KERB — ?", "orange"), shake(12, 0.4), wife("wave"),
                wife_says("Bye bye…", "บ้ายบายนะ…", 1.6, "voice_bye_bye"), wait(0.5),
                when("wife_cast",
                     {second_woman("{wife_cast}", "cheer"), leave_for_prospect("{wife_cast}"), man("cheer"),
                      wife("cheer"), emote("love"), wife_says("I’m ?, na.", "หนูชื่อ? ค่ะ", 2.0, "voice_new_girl"),
                      wait(0.85), clear_leave()},
                     {floats("KERB", "orange"), wait(0.6)}),
                clear()})};
}

// Clears at the start instead of at the end, so its last picture, with the FARM COMPLETE caption,
// is left standing.
Steps widow_shrug() {
  return beats({
      {clear(), man("fallDown"), wife("idle"), emote("sad"), floats("…", "grey"),
       wife_says("Oh…", "อ้าว…", 1.2, "voice_uh_oh")},
      {wife("cheer"), emote("heart"),
       wife_says("It’s fine… there’s others, na.", "ไม่เป็นไร… มีคนอื่นได้นะ", 2.4, "voice_mai_pen_rai")},
      {backdrop("airport"), cash_rain(10),
       wife_says("Next zovrek is already waiting at the airport.", "zovrekคนต่อไปรอที่สนามบินแล้วค่ะ", 2.6,
                 "voice_next_zovrek"),
       floats("FARM COMPLETE", "gold"), wait(0.8)},
  });
}

Steps arrivals() {
  return beats({
      {backdrop("beach"), wife("show"), man("cheer"), emote("star"), floats("ARRIVALS", "pale blue"),
       burst("portal", 0.55, 0.4), wife_says("Just arrive in Thailand?", "เพิ่งมาไทยเหรอ?", 2.2), jiggle(W, 0.16),
       cash_rain(6), gold("baht1"), wait(0.45)},
      {wife("cheer"), wife_says("Duty-free has nice things.", "ดิวตี้ฟรีมีของดี", 2.0), wait(0.65), clear()},
  });
}

Steps airport_roam() {
  // Bundles the four values of one destination: backdrop, English name, Thai name and particle.
  // Keeping them in one list means that a random pick cannot mix the picture of one place with the
  // name of another.
  auto destination = [](const char* bg, const char* en, const char* th, const char* fx) {
    return Steps{let("dest_bg", bg), let("dest_en", en), let("dest_th", th), let("dest_fx", fx)};
  };
  // The choice comes first because every later beat reads its values. If the third option is
  // taken, the backdrop is condo, the caption MALL, the burst star_particle, and the closing line
  // reads "Just walking around — MALL." with the Thai name in the Thai text.
  return beats({
      {one_of({destination("night", "BAR", "ไปบาร์", "pink_particle"),
               destination("beach", "BEACH", "ไปชายหาด", "splash_0"),
               destination("condo", "MALL", "ไปห้าง", "star_particle"),
               destination("temple", "SPA…?", "ไปสปา…?", "green_particle"),
               destination("night", "SUPERMARKET", "ไปซูเปอร์", "smoke")})},
      {backdrop("{dest_bg}"), wife("walk0"), man("fall"), emote("music"), floats("{dest_en}", "gold"),
       burst("{dest_fx}", 0.5, 0.4), wife_says("Where are you going?", "ไปไหน?", 1.8), wait(0.3)},
      {wife("walk1"), lean(W, 20, 0.3), prop("motorcycle_yellow|motorcycle_blue|motorcycle_pink"), drive_by(),
       wait(0.3)},
      {wife("cheer"), wife_says("Just walking around — {dest_en}.", "หนูไปเดินเล่นแป๊บ — {dest_th}", 2.2),
       jiggle(W, 0.12), wait(0.7), clear()},
  });
}

Steps punish_cut() {
  return beats({
      {backdrop("condo"), man("think"), wife("shock"), emote("cash"),
       wife_says("No more transfers?", "ไม่โอนแล้วเหรอ?", 2.0, "voice_no_money"), wait(0.45)},
      {floats("PIPE CUT", "gold"), wife("mad"), stomp(W),
       wife_says("Someone else can help, na.", "มีคนอื่นช่วยได้นะ", 2.2, "voice_sponsor"), wait(0.55)},
      {man("hold"), emote("cool"), floats("WALLET SAFE", "green"), wait(0.65), clear()},
  });
}

// The caption is filled from sponsor_names, so whoever plays this scene has to supply that value.
// The same holds for brother, visitor and gone in the scenes further down.
Steps punish_scene() {
  return beats({
      {backdrop("night"), man("wide"), wife("shock"), emote("shock"),
       man_says("Those names…", "ชื่อพวกนั้น…", 1.8), sound("dramatic"), wait(0.35)},
      {floats("{sponsor_names}", "pink-red"), shake(14, 0.45), wife("mad"),
       wife_says("Why so loud?!!!", "ทำไมพูดดัง!!!", 2.0, "voice_jealous"), wait(0.5)},
      {wife("hurt"), emote("sad"), wife_says("Auntie already heard.", "ป้าได้ยินแล้วนะ", 2.0, "voice_family"), wait(0.7),
       clear()},
  });
}

// The household figure is put under a name of its own in the first beat, ahead of the caption in
// the second beat that shows it. The visitor's cast is one of four alternatives, and she is taken
// off again before the scene ends.
Steps family_move() {
  return beats({
      {backdrop("condo"), man("hurt"), wife("cheer"), emote("star"), let("household", "{household_now}"),
       floats("AUNTIE INCOMING", "orange"), burst("portal", 0.7, 0.4), second_woman("mint|fern|fa|may", "wave"),
       wife_says("Just a little while~", "อยู่แป๊บเดียวนะ~", 2.0, "voice_family"), wait(0.35)},
      {floats("HOUSEHOLD {household}", "gold"), shake(10, 0.35), burst("smoke", 0.45, 0.5), wife("show"),
       wife_says("Family is important, na.", "ครอบครัวสำคัญนะ", 2.0), second_woman_off(), wait(0.65), clear()},
  });
}

// The newcomer is put on through the second woman's place, with the cast id mint, and must be
// taken off again in the second beat like any other second figure.
Steps brother_intro() {
  return beats({
      {backdrop("condo"), man("wide"), wife("show"), emote("question"), second_woman("mint", "idle"),
       floats("BROTHER?", "coral"),
       wife_says("This is {brother} — my brother.", "นี่{brother} ค่ะ พี่ชาย", 2.2, "voice_gik"), wait(0.4)},
      {man("hurt"), shake(12, 0.4), burst("lightning", 0.5, 0.3), buffalo_spin(),
       wife_says("He’s here to help with the buffalo.", "เขามาช่วยควายนะ", 2.0, "voice_buffalo"), second_woman_off(),
       wait(0.65), clear()},
  });
}

Steps asset_steal() {
  return beats({
      {backdrop("condo"), wife("show"), man("hold"), emote("cash"), prop("motorcycle_red"), floats("SIGN HERE", "orange"),
       wife_says("Put my name — easier.", "ใส่ชื่อหนูนะ ง่ายกว่า", 2.0, "voice_transfer"), wait(0.35)},
      {floats("NAME MIGRATION", "orange"), burst("pink_particle", 0.5, 0.4), man("hurt"), jiggle(W, 0.14), gold("baht2"),
       wife_says("Love you… sign here.", "รักนะ… เซ็นตรงนี้", 2.0, "voice_money"), wait(0.65), clear()},
  });
}

Steps sponsor_door() {
  return beats({
      {backdrop("condo"), wife("shock"), man("wide"), emote("question"), floats("DING DONG", "gold"), shake(8, 0.25),
       wife_says("I didn’t invite him! He came himself!", "ไม่ได้นัดนะ! เขามาเอง!", 2.2, "voice_sponsor_door"),
       wait(0.5)},
      {wife("show"), emote("cool"), wife_says("Old friend… just appeared, na.", "เพื่อนเก่าค่ะ… โผล่มาเฉยๆ", 2.2),
       wait(0.45)},
      {floats("{visitor}", "orange"), wife("talk"),
       wife_says("Don’t be mad… he just dropped by to say hi.", "อย่าโกรธน่า… เขาแค่แวะทัก", 2.2, "voice_sponsor"),
       wait(0.7), clear()},
  });
}

// Gone is placed in the caption while the dialogue speaks just of "he", so the spoken lines work
// for any value.
Steps sponsor_gone() {
  return beats({
      {backdrop("condo"), wife("hurt"), man("think"), emote("sad"), floats("GONE — {gone}", "mauve"),
       wife_says("He vanished… no more transfers!", "เขาหายไปเฉยๆ… ไม่โอนแล้ววว", 2.2, "voice_sponsor_gone"),
       wait(0.5)},
      {wife("mad"), stomp(W), wife_says("Sponsor fled — who pays for nails?!", "สปอนเซอร์หนีแล้ว ใครจ่ายค่าเล็บ?!", 2.2),
       wait(0.45)},
      {wife("cheer"), emote("love"),
       wife_says("It’s fine… there’s others, na.", "ไม่เป็นไร… มีคนอื่นได้นะ", 2.2, "voice_mai_pen_rai"), wife("show"),
       wife_says("Zovrek’s cute… cute-dumb.", "zovrekน่ารัก… แต่โง่น่ารัก", 2.0, "voice_cute_dumb"), wait(0.7), clear()},
  });
}

// The one place where a scene function gets its name. These names are what scene() searches, what
// play() refers to and what the second column of kinds() holds; a scene function not listed here
// cannot be found. Names should be unique, since scene() stops at the first match. "exchange" and
// "generic" have no row in kinds() and are reached by name.
std::vector<SceneScript> build_all() {
  return {
      {"exchange", exchange()},
      {"generic", generic()},
      {"fart", fart()},
      {"good", good()},
      {"bad", bad()},
      {"buffalo", buffalo()},
      {"buffalo_boss", buffalo_boss()},
      {"recover", recover()},
      {"beach", beach()},
      {"twist", twist()},
      {"secret", secret()},
      {"drink", drink()},
      {"work", work()},
      {"family", family()},
      {"crypto", crypto()},
      {"bar", bar()},
      {"gold_gift", gold_gift()},
      {"gold_demand", gold_demand()},
      {"land", land()},
      {"food_ask", food_ask()},
      {"food_spoil", food_spoil()},
      {"food_skip", food_skip()},
      {"gamble", gamble()},
      {"gamble_pay", gamble_pay()},
      {"up_to_you", up_to_you()},
      {"up_to_you_ok", up_to_you_ok()},
      {"saying", saying()},
      {"secret_bank", secret_bank()},
      {"divorce", divorce()},
      {"widow_shrug", widow_shrug()},
      {"staircase", staircase()},
      {"beach_leave", beach_leave()},
      {"arrivals", arrivals()},
      {"airport_roam", airport_roam()},
      {"punish_kerb", punish_kerb()},
      {"punish_cut", punish_cut()},
      {"punish_scene", punish_scene()},
      {"family_move", family_move()},
      {"brother_intro", brother_intro()},
      {"asset_steal", asset_steal()},
      {"sponsor_door", sponsor_door()},
      {"sponsor_gone", sponsor_gone()},
  };
}

}  // namespace

// The local static is filled on the first call, and the language makes that safe even if threads
// arrive together. Later calls return the same vector, which nothing changes, so references and
// pointers into it stay good.
const std::vector<SceneScript>& SceneScripts::all() {
  static const std::vector<SceneScript> scenes = build_all();
  return scenes;
}

// Compares exact names one by one. The result points into the shared table, so the caller must not
// delete it.
const SceneScript* SceneScripts::scene(std::string_view name) {
  for (const SceneScript& s : all())
    if (s.name == name) return &s;
  // An unknown name, an empty one included, gives null, so the caller has to check before using
  // the steps.
  return nullptr;
}

// Each row reads kind, scene, variant. Several kinds may share a scene and differ by variant:
// bar_win gives bar with "won", bar_fail gives bar with "failed". An empty variant means that the
// scene does not test one. The variant words must match those in the scenes' "variant …"
// conditions; a misspelt one raises no error and simply falls into the otherwise branch.
const std::vector<SceneKind>& SceneScripts::kinds() {
  static const std::vector<SceneKind> table = {
      {"fart", "fart", "fart"},
      {"temple", "fart", "temple"},
      {"good", "good", ""},
      {"card_good", "good", ""},
      {"bad", "bad", ""},
      {"card_bad", "bad", ""},
      {"spending", "bad", ""},
      {"buffalo", "buffalo", ""},
      {"buffalo_boss", "buffalo_boss", ""},
      {"recover", "recover", ""},
      {"beach", "beach", ""},
      {"twist", "twist", ""},
      {"secret", "secret", "secret"},
      {"gik", "secret", "gik"},
      {"butterfly", "secret", "butterfly"},
      {"drink", "drink", ""},
      {"work", "work", ""},
      {"family", "family", ""},
      {"crypto", "crypto", ""},
      {"bar_win", "bar", "won"},
      {"bar_fail", "bar", "failed"},
      {"gold_gift", "gold_gift", ""},
      {"gold_demand", "gold_demand", ""},
      {"land_win", "land", "won"},
      {"land_fail", "land", "failed"},
      {"food_ask", "food_ask", ""},
      {"food_spoil", "food_spoil", ""},
      {"food_skip", "food_skip", ""},
      {"gamble_win", "gamble", "won"},
      {"gamble_debt", "gamble", "debt"},
      {"gamble_pay", "gamble_pay", ""},
      {"up_to_you", "up_to_you", ""},
      {"up_to_you_ok", "up_to_you_ok", ""},
      {"saying", "saying", ""},
      {"secret_bank", "secret_bank", "exposed"},
      {"secret_bank_near", "secret_bank", "near"},
      {"divorce", "divorce", "threat"},
      {"divorce_threat", "divorce", "threat"},
      {"divorce_final", "divorce", "final"},
      {"widow_shrug", "widow_shrug", ""},
      {"airport", "staircase", ""},
      {"staircase", "staircase", ""},
      {"leave_wife", "staircase", ""},
      {"beach_leave", "beach_leave", ""},
      {"arrivals", "arrivals", ""},
      {"airport_roam", "airport_roam", ""},
      {"punish_kerb", "punish_kerb", ""},
      {"punish_cut", "punish_cut", ""},
      {"punish_scene", "punish_scene", ""},
      {"family_move", "family_move", ""},
      {"brother_intro", "brother_intro", ""},
      {"asset_steal", "asset_steal", ""},
      {"sponsor_door", "sponsor_door", ""},
      {"sponsor_gone", "sponsor_gone", ""},
  };
  return table;
}

// Finds the row for an event kind by exact match. The scene name in that row can then be passed to
// scene().
const SceneKind* SceneScripts::kind(std::string_view kind) {
  for (const SceneKind& k : kinds())
    if (k.kind == kind) return &k;
  // Null means that the kind has no row, which is also the answer for the scene names "exchange"
  // and "generic".
  return nullptr;
}

namespace {
constexpr int kBeatCaptionSlot = 2;
}  // namespace

// Turns a record of a departure into steps: title and farewell picture first, then one group of
// steps per story beat, with the newcomer brought in at most once along the way. The list owns all
// its text, so it does not depend on the record after the return.
std::vector<Step> SceneScripts::leave_story(const LeaveRecord& record) {
  std::string title = record.story_title.value_or("");
  // A missing title and an empty one are treated alike, and the title then comes from the reason,
  // with an empty reason if none was recorded. If this also yields nothing, the caption is left
  // out further down rather than shown blank.
  if (title.empty()) title = LeaveStories::title_for(record.reason.value_or(""));
  Steps out;
  // The old cast is set before the wife is shown, so the woman on stage is the one who is leaving.
  // With no old cast recorded, the present one stays.
  if (!record.old_cast.empty()) out.push_back(wife_cast(record.old_cast));
  Step present = op(StepOp::WifePresent);
  // Makes sure that she is on stage even if an earlier scene hid her, as beach_leave() does with n
  // = 0.
  present.n = 1;
  out.insert(out.end(), {present, backdrop("night"), man("hurt"), wife("wave"), emote("sad")});
  if (!title.empty()) out.push_back(floats(title, "lilac"));
  out.insert(out.end(), {burst("smoke", 0.55, 0.55), sound("dramatic")});
  // A named empty list, so that the reference below can point to it or to the record's own beats
  // without copying either, and stays valid for the whole function.
  const std::vector<LeaveBeat> none;
  const std::vector<LeaveBeat>& story = record.story_beats ? *record.story_beats : none;
  // Covers both a record without beats and one with an empty list. One goodbye line takes the
  // story's place, and the early return needs no second_woman_off(), because nobody has been
  // brought on yet.
  if (story.empty()) {
    out.push_back(wife_says("Bye bye…", "บ้ายบายนะ…", 2.0));
    return out;
  }
  // Looks for any of the words inside a caption, in capitals as written. "ARRIVALS → MAY" and "NEW
  // GIRL" match, "new girl" does not; a longer word that contains one, such as "RENEWED", matches
  // too.
  auto has_cue = [](const std::string& caption) {
    for (const char* cue : {"NEW", "ARRIVALS", "REPLACEMENT", "SAVE", "CAST"})
      if (caption.find(cue) != std::string::npos) return true;
    return false;
  };
  // Guards against a second entrance and also remembers which side of the change the story is on,
  // which decides the poses of all later beats.
  bool swapped = false;
  for (const LeaveBeat& beat : story) {
    // The change comes before the beat's own steps, so the beat whose caption announces it already
    // plays with the new poses. With captions BYE, NEW GIRL and NEW LIFE, she waves in the first
    // beat, the newcomer enters at the second, and the third matches again but changes nothing.
    // Without a new cast no change happens, whatever the captions say.
    if (!swapped && !record.new_cast.empty() && has_cue(beat.float_caption)) {
      // The second woman is put on before the step that moves over to her, and both name the same
      // cast.
      out.insert(out.end(), {second_woman(record.new_cast, "cheer"), leave_for_prospect(record.new_cast),
                             burst("portal", 0.5, 0.4), man("wide"), wife("cheer"), emote("love")});
      swapped = true;
    }
    const bool buffalo_beat = beat.buffalo.value_or(false);
    // Any speaker that is not the man's id, an empty one included, becomes the wife, so each line
    // has one of the two known speakers.
    const std::string who = beat.who == M ? M : W;
    // A buffalo beat replaces the speaker's usual pose: the man is set to think whoever is
    // talking. Its caption is green instead of lilac.
    if (buffalo_beat)
      out.insert(out.end(), {buffalo_zoom(), buffalo_spin(), op(StepOp::BuffaloMyth), man("think")});
    else if (who == W)
      out.push_back(wife(swapped ? "cheer" : "wave"));
    else
      out.push_back(man(swapped ? "wide" : "hurt"));
    // The beats' captions take a slot of their own: the first comes at the
    // same moment as the title, and the swap's with the newcomer's caption.
    if (!beat.float_caption.empty())
      out.push_back(floats(beat.float_caption, buffalo_beat ? "green" : "lilac", kBeatCaptionSlot));
    // Every beat gets the same hold of 1.85 and no clip id. The line comes last in its group,
    // after the pose and the caption.
    out.push_back(says(who, beat.en, beat.th, 1.85));
  }
  // Sent even if no change took place, so a story with beats never leaves a second figure
  // standing.
  out.push_back(second_woman_off());
  return out;
}

// Visits every step depth first, a step before its children, and takes both branches and all
// options whatever their conditions say. A When with two steps in then and one in otherwise makes
// four calls. It does not follow a Play step into the scene it names; fn gets just the Play step
// itself.
void SceneScripts::walk(const std::vector<Step>& steps, const std::function<void(const Step&)>& fn) {
  for (const Step& s : steps) {
    fn(s);
    walk(s.then, fn);
    walk(s.otherwise, fn);
    for (const auto& o : s.options) walk(o, fn);
  }
}

// Splits on bars and keeps empty pieces, so the result has at least one entry: "baht2|baht3|jewel"
// gives three, "beer" gives one, "a||b" gives "a", "" and "b", and an empty argument gives one
// empty string. The pieces are copies and do not depend on the argument's lifetime.
std::vector<std::string> SceneScripts::choices(std::string_view arg) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t bar = arg.find('|'); bar != std::string_view::npos; bar = arg.find('|', start)) {
    out.emplace_back(arg.substr(start, bar - start));
    // The next search begins just past the bar. Starting on the bar itself would find it again and
    // never end.
    start = bar + 1;
  }
  // Adds what follows the last bar, or the whole argument if there was none. After a trailing bar,
  // start equals the length, which substr allows and answers with an empty piece.
  out.emplace_back(arg.substr(start));
  return out;
}

namespace {
// Pairs a colour word used in Float and Flash steps with its tint.
struct NamedTint {
  const char* word;
  SceneScripts::Tint tint;
};
// Words are matched exactly, so "pink-red" needs its hyphen and "pale blue" its space. No word
// appears twice, so the order of the rows does not matter. A new colour word in a scene needs a
// row here.
const NamedTint kTints[] = {
    {"green", {0.55f, 1.0f, 0.6f}},    {"gold", {1.0f, 0.85f, 0.35f}},      {"pale gold", {1.0f, 0.9f, 0.55f}},
    {"yellow", {0.9f, 0.95f, 0.5f}},   {"red", {1.0f, 0.42f, 0.38f}},       {"pink-red", {1.0f, 0.45f, 0.55f}},
    {"orange", {1.0f, 0.7f, 0.38f}},   {"coral", {1.0f, 0.55f, 0.45f}},     {"pink", {1.0f, 0.75f, 0.9f}},
    {"pale blue", {0.75f, 0.88f, 1.0f}}, {"lilac", {0.9f, 0.78f, 1.0f}},    {"mint", {0.58f, 0.97f, 0.78f}},
    {"cream", {0.95f, 0.9f, 0.75f}},   {"grey", {0.8f, 0.85f, 0.9f}},       {"mauve", {0.85f, 0.55f, 0.7f}},
    {"magenta", {0.9f, 0.25f, 0.5f}},
};
}  // namespace

// Tells a known word from an unknown one, which colour() alone cannot do, since its fallback is an
// ordinary Tint. This makes it possible to check the words in the steps, for example while going
// through them with walk().
bool SceneScripts::is_colour(std::string_view word) {
  for (const NamedTint& t : kTints)
    if (word == t.word) return true;
  return false;
}

SceneScripts::Tint SceneScripts::colour(std::string_view word) {
  for (const NamedTint& t : kTints)
    if (word == t.word) return t.tint;
  // An unknown word raises no error and gives a default-constructed Tint.
  return {};
}

}  // namespace zt
