#pragma once
// BallMachineGun: a tap fires four balls in a burst: three thrown, the fourth on its tween.
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/tween/tween.h"

class BallMachineGun : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> ball_One;
  engine::Ref<engine::Rigidbody> ball_Two;
  engine::Ref<engine::Rigidbody> ball_Three;
  engine::Ref<engine::Tween> ball_Four;
  engine::Ref<engine::Tween> button;
  engine::Ref<engine::Tween> ballThrower;
  float throwForce = 10.0f;
  bool isOnce = false;
  engine::Ref<engine::GameObject> standardBall;
  engine::Ref<engine::Animator> player;
  engine::Ref<engine::MeshRenderer> ballThrowerrr;
  std::string speedTexture;  // texture asset path

  void OnMouseDown() override;
  engine::Routine ThrowBalls();
  static void Register(engine::TypeBuilder<BallMachineGun>& t);
};
