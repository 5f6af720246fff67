#pragma once
// GolfController: the golf cart. When the doll's tether snaps the cart drives off
// ("GolfCarMove"), and three seconds later the second and third of the objects to disable go.
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine.h"

class GolfController : public engine::Component {
 public:
  engine::Ref<engine::Animator> golfCar;
  engine::Ref<engine::Animator> player;
  std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
  engine::Ref<engine::GameObject> hand;

  static constexpr float kDisableWait = 3.0f;

  void OnJointBreak(float breakForce) override;
  engine::Routine OnPlayerDestroy();
  static void Register(engine::TypeBuilder<GolfController>& t);

 private:
  bool fired_ = false;
};
