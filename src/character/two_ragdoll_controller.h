#pragma once
// TwoRagdollController: the referee of a two-doll level. The level is won once both dolls have a
// broken part.
#include "character/ragdoll_ref.h"
#include "platform/engine.h"

class TwoRagdollController : public engine::Component {
 public:
  engine::Ref<RagdollRef> ragdollref1;
  engine::Ref<RagdollRef> ragdollref2;
  bool callOnlyOne = false;
  static inline engine::Ref<TwoRagdollController> Instance;

  void Awake() override { Instance = this; }
  void Update() override;
  void OnDisable() override { callOnlyOne = false; }

  static void Register(engine::TypeBuilder<TwoRagdollController>& t);
};
