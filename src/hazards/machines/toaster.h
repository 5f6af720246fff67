#pragma once
// toaster: the character dropped in the slot is taken in ("cookStart"), cooked 0.7 s later (a
// blast that breaks every part in range) and, when the cook animation has finished, popped up
// ("jumpStart"); the slot takes a new entry 0.2 s after that.
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine.h"

class ToasterInContact;

class toaster : public engine::Component {
 public:
  float searchRadius = 50.0f;
  bool InsideOfToaster = false;
  bool isCookAnimationComplete = false;
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::Transform>> target;
  float forceMagnitude = 8.0f;
  engine::Ref<ToasterInContact> toasterInContact;
  engine::Ref<engine::Transform> playerTransform;
  float lerpDuration = 5.0f;
  std::vector<engine::Ref<engine::Transform>> desiredPositions;
  float closestDistance = 100.0f;
  bool isdistroyed = false;

  static constexpr float kCookDelay = 0.7f;
  static constexpr float kSlotFreeAfter = 0.2f;

  void Start() override;
  void StartToasterProcess();
  void cookRagdoll();
  void CompleteCookAnimation();
  engine::Routine ProcessAfterAnimation();
  void ApplyForceToSausage();
  engine::Routine WaitForOneSecond1();
  static void Register(engine::TypeBuilder<toaster>& t);

 private:
  // What the animation calls by the routine's name: animation events call methods.
  void startProcessAfterAnimation();
};
