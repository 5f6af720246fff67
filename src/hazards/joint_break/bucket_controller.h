#pragma once
// BucketController: the bucket of lava over the doll. When its rope gives the bucket stays where
// it is and tips (its tween), pouring the lava.
#include "platform/engine.h"
#include "platform/tween/tween.h"

class BucketController : public engine::Component {
 public:
  engine::Ref<engine::Tween> bucket;
  engine::Ref<engine::GameObject> bucketLava;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<BucketController>& t);
};
