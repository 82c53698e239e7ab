/*
 * Checks the core helpers through their public calls: random draws, clock and dates, signals,
 * UTF-8 text, formatting, number cuts and JSON reads. Each test builds its own objects, so no
 * state passes between tests and their order doesn't matter. Where chance or time would blur a
 * result, the test first scripts the draws or sets the clock, then compares exact values. Tables
 * of cases print their input on failure, so a broken row can be found without a debugger.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Format.hpp"
#include "core/Json.hpp"
#include "core/Numbers.hpp"
#include "core/Signal.hpp"
#include "core/Utf8.hpp"
#include "support/TestServices.hpp"

using namespace zt;

TEST(Rng, SeededRunsRepeatAndRangesIncludeBothEnds) {
  Rng a(7), b(7);
  bool saw_lo = false, saw_hi = false;
  // Both generators must make the same calls in the same order, or their streams drift apart. With
  // four possible values, 2000 rounds make missing either end practically impossible.
  for (int k = 0; k < 2000; ++k) {
    int x = a.randi_range(3, 6);
    EXPECT_EQ(x, b.randi_range(3, 6));
    ASSERT_GE(x, 3);
    ASSERT_LE(x, 6);
    saw_lo |= x == 3;
    saw_hi |= x == 6;
    double f = a.randf();
    EXPECT_EQ(f, b.randf());
    ASSERT_GE(f, 0.0);
    ASSERT_LT(f, 1.0);
  }
  EXPECT_TRUE(saw_lo && saw_hi);
}

TEST(Rng, WeightedPickWalksRunningSum) {
  Rng r(1);
  // Scripted whole number 0..9 over weights {3, 0, 7}: 0-2 -> 0, 3-9 -> 2.
  struct Case { int draw; int want; } cases[] = {{0, 0}, {2, 0}, {3, 2}, {9, 2}};
  for (auto c : cases) {
    // The running sums are 3, 3, 10 and the first one above the draw wins. A draw of 3 passes
    // index 0 and also index 1, whose zero weight adds nothing, and lands on 2.
    r.script_ints({c.draw});
    EXPECT_EQ(r.weighted_index({3, 0, 7}), c.want) << c.draw;
  }
  // With no weight to share out there is no valid index, so callers must handle -1 before
  // indexing.
  EXPECT_EQ(r.weighted_index({0, 0}), -1);
  EXPECT_EQ(r.weighted_index({}), -1);
}

TEST(Rng, ScriptedFloatsFeedChance) {
  Rng r(1);
  r.script_floats({0.41, 0.42});
  EXPECT_TRUE(r.chance(0.42));
  EXPECT_FALSE(r.chance(0.42));  // compared strictly below
}

TEST(Clock, FixedTimeAndCalendarArithmetic) {
  test::TestServices t;
  auto& c = t->clock();
  c.set_unix(1000);
  c.advance(86400);
  EXPECT_EQ(c.unix_now(), 87400);
  struct Case { LocalDate d, prev; } cases[] = {
      {{2027, 3, 1}, {2027, 2, 28}}, {{2028, 3, 1}, {2028, 2, 29}}, {{2027, 1, 1}, {2026, 12, 31}}};
  for (auto& k : cases) {
    EXPECT_EQ(k.d.prev_day(), k.prev);
    EXPECT_EQ(k.prev.next_day(), k.d);
  }
  EXPECT_EQ(LocalDate::parse("2027-02-29"), std::nullopt);
  EXPECT_EQ(LocalDate::parse("2028-02-29")->iso(), "2028-02-29");
  EXPECT_EQ(LocalDate::parse("junk"), std::nullopt);
}

TEST(Signal, ConnectOnceDisconnectAndListenerLifetime) {
  Signal<int> sig;
  int plain = 0, once = 0, scoped = 0, owned = 0;
  Connection c = sig.connect([&](int v) { plain += v; });
  sig.connect_once([&](int v) { once += v; });
  auto owner = std::make_shared<int>(0);
  sig.connect(owner, [&](int v) { owned += v; });
  {
    Listener l;
    sig.connect(l, [&](int v) { scoped += v; });
    sig.emit(1);
  }
  // The signal must not keep the owner alive: if it did, this reset would leave the handler
  // connected and owned would go past 1.
  owner.reset();
  sig.emit(10);
  c.disconnect();
  sig.emit(100);
  // 1 + 10; the 100 comes after the disconnect.
  EXPECT_EQ(plain, 11);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(scoped, 1);
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(sig.size(), 0u);
}

TEST(Signal, HandlersMayDisconnectDuringEmit) {
  Signal<> sig;
  int calls = 0;
  // Declared before the first handler so that it can be captured by reference, and filled in
  // before emit runs.
  Connection second;
  sig.connect([&] { ++calls; second.disconnect(); });
  second = sig.connect([&] { ++calls; });
  sig.emit();  // the second is dropped before its turn
  EXPECT_EQ(calls, 1);
}

TEST(Utf8, LengthCutAndTrim) {
  EXPECT_EQ(utf8::length("abc"), 3u);
  // Three code points in nine bytes. cut() below counts whole clusters instead, so this same word
  // is a single unit there.
  EXPECT_EQ(utf8::length("น้ำ"), 3u);
  struct Case { const char* in; std::size_t n; const char* out; } cases[] = {
      {"hello", 3, "hel"},
      {"hello", 10, "hello"},
      {"น้ำใจ", 1, "น้ำ"},       // the marks stay with their consonant
      {"ที่นี่", 1, "ที่"},
      {"ปั่น", 2, "ปั่"},
      {"a👍🏽b", 2, "a👍🏽"},      // skin tone stays with its emoji
      {"x👨‍👩‍👧y", 2, "x👨‍👩‍👧"},  // joined family is one cluster
      {"", 4, ""},
  };
  for (auto& c : cases) EXPECT_EQ(utf8::cut(c.in, c.n), c.out) << c.in << " " << c.n;
  EXPECT_EQ(utf8::trim("  \t hi there \n"), "hi there");
  // A no-break space in front and a zero-width space behind count as blanks too.
  EXPECT_EQ(utf8::trim("\xC2\xA0ไทย\xE2\x80\x8B"), "ไทย");
  EXPECT_EQ(utf8::trim("   "), "");
}

TEST(Utf8, LatinCaseLeavesThaiAlone) {
  EXPECT_EQ(utf8::to_upper("ploy é ไทย"), "PLOY É ไทย");
  EXPECT_EQ(utf8::to_lower("NAMWAN Ö"), "namwan ö");
  EXPECT_EQ(utf8::capitalize("fERN"), "Fern");
  EXPECT_EQ(utf8::plain("a\nb\tc\x01ไทย"), "abcไทย");
}

TEST(Utf8, MalformedBytesNeverOverrun) {
  std::string bad = "ok\xE0\xB8";  // a Thai letter cut in half
  // Two letters plus one for each stray byte.
  EXPECT_EQ(utf8::length(bad), 4u);
  EXPECT_FALSE(utf8::valid(bad));
  EXPECT_TRUE(utf8::valid("ไทย ok"));
  EXPECT_EQ(utf8::cut(bad, 10), bad);
}

TEST(Format, ShortAndLongLinesComeOutWhole) {
  EXPECT_EQ(zt::strf("%s %+d · %d%%", "Marriage", 6, 40), "Marriage +6 · 40%");
  EXPECT_EQ(zt::strf("%s", ""), "");
  // Around and past the stack buffer: every byte kept, nothing cut.
  for (std::size_t len : {254u, 255u, 256u, 257u, 4000u}) {
    const std::string body(len, 'x');
    const std::string out = zt::strf("[%s] %d฿", body.c_str(), -7);
    EXPECT_EQ(out, "[" + body + "] -7฿") << len;
  }
}

TEST(Numbers, CutTowardZero) {
  struct Case { int v; double f; int want; } cases[] = {
      {10, 0.7, 7}, {-10, 0.7, -7}, {7, 0.5, 3}, {-7, 0.5, -3}, {3, 0.33, 0}, {100, 0.85, 85}};
  // -7 * 0.5 is -3.5 and gives -3; rounding down would give -4.
  for (auto c : cases) EXPECT_EQ(mul_cut(c.v, c.f), c.want) << c.v << "*" << c.f;
}

TEST(Json, WrongTypesTakeDefaults) {
  Json j = Json::parse(R"({"a": "x", "b": 4.9, "c": -4.9, "d": true, "e": [1], "f": {"g": 1}})");
  EXPECT_EQ(js::i(j, "a", 5), 5);
  EXPECT_EQ(js::i(j, "b", 0), 4);
  EXPECT_EQ(js::i(j, "c", 0), -4);
  // A boolean is not read as 1: the default 2 comes back.
  EXPECT_EQ(js::i(j, "d", 2), 2);
  EXPECT_EQ(js::b(j, "d", false), true);
  EXPECT_EQ(js::s(j, "b", "z"), "z");
  EXPECT_TRUE(js::obj(j, "e").empty());
  EXPECT_EQ(js::obj(j, "f").size(), 1u);
  EXPECT_EQ(js::i(Json::array(), "a", 9), 9);
}

TEST(Json, WholeNumbersPastTheirRangeAreClampedNeverWrapped) {
  struct Case {
    const char* text;
    int64_t as64;
    int as32;
  } cases[] = {
      {"18446744073709551615", INT64_MAX, INT32_MAX},  // above the signed range: unsigned
      {"9223372036854775807", INT64_MAX, INT32_MAX},
      {"9223372036854775808", INT64_MAX, INT32_MAX},
      {"-9223372036854775808", INT64_MIN, INT32_MIN},
      {"4294967296", 4294967296, INT32_MAX},
      {"-2147483649", -2147483649LL, INT32_MIN},
      {"1e300", INT64_MAX, INT32_MAX},
      {"-1e300", INT64_MIN, INT32_MIN},
      {"42", 42, 42},
  };
  // 4294967296 is 2^32, whose low 32 bits are zero, so a plain narrowing would give 0 instead of
  // INT32_MAX. For 1e300 the clamp must come before the cast, as converting an out-of-range double
  // to an integer is undefined.
  for (const auto& c : cases) {
    const Json j = Json::parse(std::string("{\"n\": ") + c.text + "}");
    EXPECT_EQ(js::i64(j, "n", 0), c.as64) << c.text;
    EXPECT_EQ(js::i(j, "n", 0), c.as32) << c.text;
  }
}

TEST(Services, OneInstancePerTypeAndFreshPerTest) {
  test::TestServices a, b;
  EXPECT_EQ(&a->rng(), &a->rng());
  EXPECT_NE(&a->rng(), &b->rng());
  EXPECT_EQ(a->data_dir(), a.dir());
}

TEST(Signal, HandlerMayDestroyTheSignalsOwner) {
  struct Owner {
    Signal<> closed;
  };
  auto owner = std::make_unique<Owner>();
  int calls = 0;
  owner->closed.connect([&] {
    ++calls;
    owner.reset();  // the usual "OK closes its panel"
  });
  // The signal is destroyed while this call is still running, so emit must not touch its own
  // members once the handler returns.
  owner->closed.emit();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(owner, nullptr);
}
