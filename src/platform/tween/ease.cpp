/*
 * Turns linear progress t, from 0 to 1, into eased progress. Quad, cubic, sine and back are
 * written in their In form, bounce and elastic in their Out form; out() and inOut() or a mirrored
 * call derive the rest.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola. As n is d squared, the first reaches 1 at t = 1/d, and the second, at
// 2/d, gives 0.25 + 0.75 = 1, so the pieces join.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float outElastic(float t) {
  // The ends are returned exactly: at t = 1 the formula would give about 1.0005.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

// The second half is the first turned about (0.5, 0.5): inQuad at t = 0.75 gives 1 - 0.25 * 0.5 =
// 0.875.
float inOut(float t, float (*in)(float)) { return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f; }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float inBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }
// inOut halves the height of the curve, so the larger constant keeps the overshoot from shrinking
// as much.
float inBackInOut(float t) { return (kBackInOut + 1.0f) * t * t * t - kBackInOut * t * t; }
float inElastic(float t) { return 1.0f - outElastic(1.0f - t); }
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }
float out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }
}  // namespace

float evaluateEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return inQuad(t);
    case Ease::OutQuad: return out(t, inQuad);
    case Ease::InOutQuad: return inOut(t, inQuad);
    case Ease::InCubic: return inCubic(t);
    case Ease::OutCubic: return out(t, inCubic);
    case Ease::InOutCubic: return inOut(t, inCubic);
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return out(t, inSine);
    case Ease::InOutSine: return inOut(t, inSine);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return out(t, inBack);
    case Ease::InOutBack: return inOut(t, inBackInOut);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return outElastic(t);
    case Ease::InOutElastic: return inOut(t, inElastic);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOut(t, inBounce);
  }
  // A value matching no case eases linearly.
  return t;
}

}  // namespace engine
