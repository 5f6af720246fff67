#pragma once
// CopyPoseOdin: a set-up tool that copies a skeleton's local pose onto another of the same shape.
#include "platform/engine.h"

class CopyPoseOdin : public engine::Component {
 public:
  engine::Ref<engine::Transform> referenceTransform_Mixamo;
  engine::Ref<engine::Transform> toBeAppliedTransform_Mixamo;

  void CopyPose_();
  // Pairs of objects whose child counts differ are skipped with an error; the rest is copied.
  void CopyPose(engine::Transform& from, engine::Transform& to);
  static void Register(engine::TypeBuilder<CopyPoseOdin>& t);
};
