// The sound device's last stage: a stack of sounds past full scale leaves
// it under the ceiling, a quiet mix passes untouched, and the gain comes
// back once the peak has gone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/OutputLimiter.hpp"

using zt::platform::OutputLimiter;

TEST(OutputLimiter, HoldsAStackUnderTheCeilingAndLetsTheRestBe) {
  const int rate = 44100;
  struct Case {
    const char* name;
    double level;  // of a 440 Hz tone in both channels, for 0.2 s
    bool touched;
  };
  for (const Case& c : {Case{"quiet", 0.5, false}, Case{"just under", 0.96, false}, Case{"stacked", 1.8, true},
                        Case{"far past", 6.0, true}}) {
    SCOPED_TRACE(c.name);
    OutputLimiter lim(rate);
    std::vector<float> mix(static_cast<size_t>(rate / 5) * 2);
    for (size_t i = 0; i < mix.size() / 2; ++i)
      mix[2 * i] = mix[2 * i + 1] = static_cast<float>(c.level * std::sin(2 * M_PI * 440 * i / rate));
    const std::vector<float> before = mix;
    lim.process(mix.data(), mix.size() / 2, 2);
    float peak = 0;
    for (float x : mix) peak = std::max(peak, std::abs(x));
    EXPECT_LE(peak, 0.97f + 1e-6f);
    EXPECT_EQ(mix != before, c.touched);
    for (size_t i = 0; i < mix.size(); i += 2) ASSERT_EQ(mix[i], mix[i + 1]) << "the channels keep their balance";
  }
}

TEST(OutputLimiter, TheGainComesBackAfterThePeak) {
  const int rate = 44100;
  OutputLimiter lim(rate);
  std::vector<float> burst(200, 3.0f);
  lim.process(burst.data(), burst.size(), 1);
  EXPECT_NEAR(lim.gain(), 0.97 / 3.0, 1e-3);
  std::vector<float> quiet(static_cast<size_t>(rate), 0.1f);  // one second
  lim.process(quiet.data(), quiet.size(), 1);
  EXPECT_GT(lim.gain(), 0.999);
  EXPECT_NEAR(quiet.back(), 0.1f, 1e-3f);
  EXPECT_LT(quiet.front(), 0.05f) << "no jump back to full gain at once";
}
