/*
 * On a joint break, fixes this object's body in place, plays the tipping tween and turns on the
 * lava.
 */
#include "hazards/joint_break/bucket_controller.h"

#include "hazards/joint_break/joint_break.h"

void BucketController::OnJointBreak(float) {
  // Kinematic keeps gravity from pulling the body down now that the joint no longer holds it.
  if (auto* rb = getComponent<engine::Rigidbody>()) rb->setIsKinematic(true);
  if (bucket) bucket->play();
  if (bucketLava) bucketLava->setActive(true);
}

void BucketController::Register(engine::TypeBuilder<BucketController>& t) {
  using C = BucketController;
  t.field("bucket", &C::bucket, "tween of the bucket tipping, played when the rope gives");
  t.field("bucketLava", &C::bucketLava, "the pouring lava, switched on when the rope gives");
}

ENGINE_COMPONENT(BucketController)
