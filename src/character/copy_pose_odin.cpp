/*
 * Walks two transform trees in step and copies local position and rotation from each child to its
 * counterpart, starting from the two registered roots.
 */
#include "character/copy_pose_odin.h"

void CopyPoseOdin::CopyPose_() {
  if (referenceTransform_Mixamo && toBeAppliedTransform_Mixamo)
    CopyPose(*referenceTransform_Mixamo, *toBeAppliedTransform_Mixamo);
}

void CopyPoseOdin::CopyPose(engine::Transform& from, engine::Transform& to) {
  // Children are paired by index, so the counts must agree before the loop reads either side. A
  // mismatch ends this pair only; the caller's loop goes on with its siblings.
  if (from.childCount() != to.childCount()) {
    engine::log::error("Child count is not the same");
    return;
  }
  for (int i = 0; i < from.childCount(); ++i) {
    engine::Transform& source = *from.child(i);
    engine::Transform& dest = *to.child(i);
    // Only children are written, so the destination root keeps its own placement. Scale is not
    // copied.
    dest.setLocalPosition(source.localPosition());
    dest.setLocalRotation(source.localRotation());
    CopyPose(source, dest);
  }
  engine::log::error("Done");
}

void CopyPoseOdin::Register(engine::TypeBuilder<CopyPoseOdin>& t) {
  t.field("referenceTransform_Mixamo", &CopyPoseOdin::referenceTransform_Mixamo,
          "root of the skeleton whose pose is copied");
  t.field("toBeAppliedTransform_Mixamo", &CopyPoseOdin::toBeAppliedTransform_Mixamo,
          "root of the skeleton that takes the pose");
  t.method("CopyPose_", &CopyPoseOdin::CopyPose_);
}

ENGINE_COMPONENT(CopyPoseOdin)
