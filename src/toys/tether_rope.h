#pragma once
// TetherRope: the rope drawn for a tether, on the object that holds the tether's joint. While the
// joint holds the rope stays as the level drew it; when the joint gives, the rope springs back
// to the end that is made fast (its pivot, or its far end), shortened to `slack` of its length,
// and swings down from there like a pendulum until it hangs still, lying on the floor where it
// is too long to hang free. The fast end follows its object, so a rope tied to a moving prop
// (a mower, a sail) goes with it.
#include "platform/engine.h"

class TetherRope : public engine::Component {
 public:
  // The rope model: 1 m hanging down from its pivot along its local -Y, scaled in Y to its length.
  engine::Ref<engine::GameObject> rope;
  bool fastAtFarEnd = false;  // made fast where the model ends, not at its pivot
  // What the fast end is tied to and goes with (a prop the snap lets fall); empty: this object.
  engine::Ref<engine::GameObject> fastTo;
  float slack = 0.55f;        // share of its length left hanging once it has sprung back
  float floorHeight = 0.03f;  // the rope's loose end stays above this height
  float damping = 1.6f;       // per second, of the swing's speed

  bool snapped = false;
  float angle = 0.0f;  // of the hanging rope from straight down, degrees about Z
  float length = 1.0f;

  void Start() override;
  void OnJointBreak(float breakForce) override;
  void LateUpdate() override;
  static void Register(engine::TypeBuilder<TetherRope>& t);

 private:
  engine::Transform& fastFrame() { return fastTo ? fastTo->transform() : transform(); }
  engine::Vector3 anchorLocal_{0.0f};
  float startLength_ = 1.0f;
  float speed_ = 0.0f;  // radians per second
  float elapsed_ = 0.0f;
};
