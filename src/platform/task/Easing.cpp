/*
 * Shapes a tween's progress by choosing a formula and a direction. ease() clamps t and settles
 * both ends itself, then passes inner values to curve_in(). Out reads that curve backwards and
 * upside down, while in-out joins two half-size copies at the midpoint.
 */
#include "platform/task/Easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zt::platform {

namespace {

constexpr double kPi = std::numbers::pi;

// Each curve is written as its "in" form; out and in-out are derived.
double curve_in(Trans trans, double t) {
  switch (trans) {
    case Trans::Linear: return t;
    case Trans::Sine: return 1.0 - std::cos(t * kPi / 2.0);
    case Trans::Quad: return t * t;
    case Trans::Cubic: return t * t * t;
    case Trans::Quart: return t * t * t * t;
    case Trans::Expo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
    case Trans::Back: {
      constexpr double c1 = 1.70158;
      constexpr double c3 = c1 + 1.0;
      // Dips below 0 before rising: t = 0.5 gives about -0.088.
      return c3 * t * t * t - c1 * t * t;
    }
    case Trans::Bounce: {
      // Mirror of the bouncing landing below.
      double u = 1.0 - t;
      constexpr double n1 = 7.5625, d1 = 2.75;
      double out;
      if (u < 1.0 / d1) {
        out = n1 * u * u;
      } else if (u < 2.0 / d1) {
        // Centres this arc on its low point, so neighbours meet at 1: u = 2/d1 gives 0.25 + 0.75
        // here.
        u -= 1.5 / d1;
        out = n1 * u * u + 0.75;
      } else if (u < 2.5 / d1) {
        u -= 2.25 / d1;
        out = n1 * u * u + 0.9375;
      } else {
        u -= 2.625 / d1;
        out = n1 * u * u + 0.984375;
      }
      return 1.0 - out;
    }
    case Trans::Elastic: {
      if (t <= 0.0) return 0.0;
      if (t >= 1.0) return 1.0;
      constexpr double c4 = 2.0 * kPi / 3.0;
      return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * c4);
    }
  }
  return t;
}

}  // namespace

double ease(Trans trans, Ease kind, double t) {
  t = std::clamp(t, 0.0, 1.0);
  // Exact ends, since rounding in the formulas could miss them.
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  switch (kind) {
    case Ease::In: return curve_in(trans, t);
    case Ease::Out: return 1.0 - curve_in(trans, 1.0 - t);
    case Ease::InOut:
      // Quad at t = 0.75 gives 1 - 0.25 / 2 = 0.875.
      return t < 0.5 ? curve_in(trans, 2.0 * t) / 2.0 : 1.0 - curve_in(trans, 2.0 - 2.0 * t) / 2.0;
  }
  return t;
}

}  // namespace zt::platform
