#pragma once
// selectNearestJoint: the part picker. Around a touch point in the world it finds the nearest
// body part of a character (a collider tagged "ragdoll", or the draggable object "spike").
#include <limits>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

class selectNearestJoint : public engine::Component {
 public:
  float searchRadius = 50.0f;
  engine::Ref<engine::Collider> closestCollider;
  engine::Ref<engine::Rigidbody> closestRigidbody;
  float closestDistance = 0.0f;
  float choosenRagdoll = 0.0f;
  engine::Vector3 startpo{0.0f};

  // Runs the search around `startpos`.
  void nearest(engine::Vector3 startpos);

  static void Register(engine::TypeBuilder<selectNearestJoint>& t);
};
