/*
 * Finds the doll part or "spike" nearest to a touch point and keeps it for the drag controllers.
 * nearest() gathers the matching colliders in a sphere, takes the closest, then works out the body
 * to pull and the character's number. The fields carry the result from the touch-down to the
 * frames in which the touch is held.
 */
#include "character/select_nearest_joint.h"

#include "character/ragdoll_ref.h"

void selectNearestJoint::nearest(engine::Vector3 startpos) {
  // Cleared first, so that a search that finds nothing leaves no part to drag.
  closestCollider.reset();
  startpo = startpos;
  // Any finite distance beats infinity. If nothing is found it stays infinite, and the
  // controllers' reach test fails.
  closestDistance = std::numeric_limits<float>::infinity();
  const auto pickable = [](const engine::Collider& c) { return c.compareTag("ragdoll") || c.name() == "spike"; };
  const std::vector<engine::Collider*> found = engine::Physics::overlapSphere(startpos, searchRadius, pickable);
  engine::Collider* best = nullptr;
  for (engine::Collider* c : found) {
    // Measured to the object's position, not the collider's surface, so a large part touched at
    // its edge can lose to a small one whose position is nearer.
    const float d = glm::distance(startpos, c->transform().position());
    if (d < closestDistance) {
      closestDistance = d;
      best = c;
    }
  }
  if (!best) return;
  closestCollider = best;
  closestRigidbody = best->getComponent<engine::Rigidbody>();
  const RagdollRef* marker = best->getComponentInParent<RagdollRef>();
  choosenRagdoll = marker ? marker->ragdollNumber : 0.0f;
  // A foot without a body of its own is pulled by the nearest body above it.
  const bool foot = best->name() == "mixamorig:LeftFoot" || best->name() == "mixamorig:RightFoot";
  if (!closestRigidbody && best->compareTag("ragdoll") && foot) {
    // Climbs from the foot's parent and stops at the first body found. If there is none up to the
    // root, closestRigidbody stays empty, so callers must test it.
    for (engine::GameObject* g = best->gameObject().parent(); g && !closestRigidbody; g = g->parent()) {
      closestRigidbody = g->getComponent<engine::Rigidbody>();
    }
  }
}

void selectNearestJoint::Register(engine::TypeBuilder<selectNearestJoint>& t) {
  t.field("searchRadius", &selectNearestJoint::searchRadius,
          "radius of the sphere searched around the touch point, metres");
  t.field("closestCollider", &selectNearestJoint::closestCollider,
          "the collider of the picked body part; not cleared on release");
  t.field("closestRigidbody", &selectNearestJoint::closestRigidbody,
          "the rigid body whose velocity damps the pull, and which is pulled for ordinary parts");
  t.field("closestDistance", &selectNearestJoint::closestDistance,
          "distance from the touch point to the picked part, metres; infinite at the start of a search");
  t.field("choosenRagdoll", &selectNearestJoint::choosenRagdoll,
          "ragdollNumber of the picked part's character; 0 when no RagdollRef lies above the part");
  t.field("startpo", &selectNearestJoint::startpo, "centre of the last search (for the debug drawing)");
}

ENGINE_COMPONENT(selectNearestJoint)
