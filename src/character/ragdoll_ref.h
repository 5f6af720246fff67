#pragma once
// RagdollRef: the marker on the root of each character, saying which character it is, how
// many characters the level has, and whether one of its parts has broken.
#include "platform/engine.h"

class RagdollRef : public engine::Component {
 public:
  float ragdollNumber = 0.0f;
  bool isbreakerOnly = false;
  int numberofRagdoll = 1;

  static void Register(engine::TypeBuilder<RagdollRef>& t) {
    t.field("ragdollNumber", &RagdollRef::ragdollNumber);
    t.field("isbreakerOnly", &RagdollRef::isbreakerOnly);
    t.field("numberofRagdoll", &RagdollRef::numberofRagdoll);
  }
};
