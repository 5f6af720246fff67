/*
 * Start stores the fast end in the local space of the object it is tied to, while the rope still
 * hangs as placed. OnJointBreak measures the rope at that moment and turns it into a starting
 * length, angle and speed. From then on LateUpdate shortens and swings it each frame and writes
 * the pose to the model; before the break it leaves the rope alone.
 */
#include "toys/tether_rope.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGravity = 9.81f;
constexpr float kRecoilTime = 0.07f;  // seconds for the parted rope to spring most of the way back
constexpr float kKick = 1.5f;         // radians per second the snap gives the swing

}  // namespace

void TetherRope::Start() {
  if (!rope) return;
  engine::Transform& r = rope->transform();
  const engine::Vector3 fast = fastAtFarEnd ? r.transformPoint(engine::Vector3(0.0f, -1.0f, 0.0f)) : r.position();
  anchorLocal_ = fastFrame().inverseTransformPoint(fast);
  startLength_ = r.lossyScale().y;
  length = startLength_;
}

void TetherRope::OnJointBreak(float) {
  if (snapped || !rope) return;
  snapped = true;
  engine::Transform& r = rope->transform();
  const engine::Vector3 pivot = r.position();
  const engine::Vector3 far = r.transformPoint(engine::Vector3(0.0f, -1.0f, 0.0f));
  const engine::Vector3 loose = fastAtFarEnd ? pivot : far;
  const engine::Vector3 fast = fastFrame().transformPoint(anchorLocal_);
  // Only x and y count, as the swing turns about Z; a difference in depth between the ends is
  // dropped.
  const engine::Vector2 d(loose.x - fast.x, loose.y - fast.y);
  startLength_ = std::max(0.05f, glm::length(d));
  length = startLength_;
  // Measured from straight down: d = (0, -1) gives 0 and d = (1, -1) gives 45 degrees.
  angle = glm::degrees(std::atan2(d.x, -d.y));
  // The kick has the sign of the side the loose end is on, so it first swings further out.
  speed_ = d.x < 0.0f ? -kKick : kKick;
  elapsed_ = 0.0f;
}

void TetherRope::LateUpdate() {
  if (!snapped || !rope) return;
  const float dt = engine::Time::deltaTime();
  elapsed_ += dt;
  const float rest = std::max(0.1f, startLength_ * slack);
  // With startLength_ 2 and slack 0.55, rest is 1.1 m, and after kRecoilTime the length is 1.1 +
  // 0.9 / e, about 1.43 m.
  length = rest + (startLength_ - rest) * std::exp(-elapsed_ / kRecoilTime);
  // A swinging rope is a rod pendulum: it swings as a point weight two thirds of the way down.
  const float reach = std::max(0.1f, length * 2.0f / 3.0f);
  float phi = glm::radians(angle);
  // The angle below is moved by this new speed; using the old one would make the swing gain energy
  // from step to step.
  speed_ += (-(kGravity / reach) * std::sin(phi) - damping * speed_) * dt;
  phi += speed_ * dt;
  const engine::Vector3 fast = fastFrame().transformPoint(anchorLocal_);
  // The loose end comes to rest on the floor rather than through it.
  const float drop = fast.y - floorHeight;
  // The loose end hangs length * cos(phi) below the fast end. With the fast end a full length or
  // more under the floor, no angle could reach it, so the limit is left out.
  if (drop - length * std::cos(phi) < 0.0f && drop > -length) {
    // The angle at which the loose end just touches the floor: drop 0.5 and length 1 give 60
    // degrees, kept on the side it was on.
    const float limit = std::acos(std::clamp(drop / length, -1.0f, 1.0f));
    phi = (phi < 0.0f ? -1.0f : 1.0f) * limit;
    speed_ = 0.0f;
  }
  angle = glm::degrees(phi);
  engine::Transform& r = rope->transform();
  const engine::Vector3 s = r.localScale();
  // The pivot goes to the fast end even with fastAtFarEnd, so the model hangs from its pivot after
  // the break.
  r.setPositionAndRotation(fast, engine::eulerDegrees(engine::Vector3(0.0f, 0.0f, angle)));
  r.setLocalScale(engine::Vector3(s.x, length, s.z));
}

void TetherRope::Register(engine::TypeBuilder<TetherRope>& t) {
  using C = TetherRope;
  t.field("rope", &C::rope, "the rope model, hanging from its pivot along -Y and scaled in Y to its length");
  t.field("fastAtFarEnd", &C::fastAtFarEnd, "the rope is made fast at its far end rather than at its pivot");
  t.field("fastTo", &C::fastTo, "what the fast end is tied to and goes with; empty: this object");
  t.field("slack", &C::slack, "share of its length the parted rope keeps");
  t.field("floorHeight", &C::floorHeight, "height the loose end rests on, metres");
  t.field("damping", &C::damping, "how fast the swing dies down, per second");
  t.field("snapped", &C::snapped, "set when the joint gave");
  t.field("angle", &C::angle, "the parted rope's angle from straight down, degrees");
  t.field("length", &C::length, "the rope's length now, metres");
}

ENGINE_COMPONENT(TetherRope)
