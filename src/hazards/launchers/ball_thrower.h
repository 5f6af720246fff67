#pragma once
// BallThrower: the pitching machine. 0.9 s after the level starts it pitches its
// ball, and every 2.25 s after that it puts itself back and pitches again, for the whole level.
// The thrower is the ball itself, and a ball rolls: each pitch first turns it back as it started,
// so that every pitch leaves the same way.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class BallThrower : public engine::Component {
 public:
  float throwForce = 10.0f;
  engine::Ref<engine::Rigidbody> ball;
  engine::Vector3 ballCurrentPos{0.0f};

  static constexpr float kFirstPitch = 0.9f;
  static constexpr float kPitchInterval = 2.25f;

  void Start() override;
  engine::Routine StartRoutine();
  engine::Routine ThrowBall();
  static void Register(engine::TypeBuilder<BallThrower>& t);

 private:
  engine::Quaternion startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
