#pragma once
// KnifeController: the knife board. A tap plays the dummy knives, stops the board's idle
// tweens, and a second later turns the knife at its aim point and moves objectA straight to
// where objectB stands, in moveDuration seconds.
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/tween/tween.h"

class KnifeController : public engine::Component {
 public:
  bool isOnce = false;
  engine::Ref<engine::Tween> boardDTAni;
  engine::Ref<engine::Tween> knifeOrignalAni;
  engine::Ref<engine::Animation> knifesDummyAni;
  engine::Ref<engine::GameObject> objectA;
  engine::Ref<engine::GameObject> objectB;
  // What the knife turns to face; the level places it. Unset: objectB.
  engine::Ref<engine::GameObject> aimPoint;
  float moveDuration = 1.0f;
  float elapsedTime = 0.0f;
  engine::Vector3 startPosition{0.0f};
  engine::Vector3 targetPosition{0.0f};
  bool isMoving = false;

  void OnMouseDown() override;
  void Update() override;
  engine::Routine StartMove();
  static void Register(engine::TypeBuilder<KnifeController>& t);

 private:
  engine::Ref<engine::GameObject> knifeObject_;
};
