#pragma once
// ShipCannonController: the pirate ship. The first two taps fire its animated cannons and knock
// a part of the ship loose each; the third fires a real shell and frees the last part.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

class ShipCannonController : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> fireSound;
  std::vector<engine::Ref<engine::Rigidbody>> shipParts;
  std::vector<engine::Ref<engine::GameObject>> objectsTobeOff;
  std::vector<engine::Ref<engine::GameObject>> animatedCannon;
  engine::Ref<engine::GameObject> shootExplosion;
  engine::Ref<engine::Tween> toopAni;
  engine::Ref<engine::Transform> shootPoint;
  engine::Ref<engine::GameObject> bomb;
  float shootForce = 0.0f;
  engine::Vector3 direction{0.0f};
  bool fireCounterDone = false;
  int fireCounter = 0;

  static constexpr float kPartWait = 0.4f;

  void OnMouseDown() override;
  engine::Routine FirstFireAnimatedCannon();
  engine::Routine SecondFireAnimatedCannon();
  engine::Routine BreakShip();
  void Fired();
  static void Register(engine::TypeBuilder<ShipCannonController>& t);

 private:
  engine::Routine fireAnimated(size_t cannon, size_t part);
  void freePart(size_t part);
};
