#pragma once
// Transition curves for tweens: each maps progress t in [0, 1] to an eased
// fraction, starting exactly at 0 and landing exactly on 1. Back and elastic
// overshoot on the way.
namespace zt::platform {

enum class Trans { Linear, Sine, Quad, Cubic, Quart, Expo, Back, Bounce, Elastic };
enum class Ease { In, Out, InOut };

double ease(Trans trans, Ease ease, double t);

}  // namespace zt::platform
