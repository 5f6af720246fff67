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
    t.field("ragdollNumber", &RagdollRef::ragdollNumber,
            "the character's number: 1 or 2 in two-character levels; any non-zero value marks a draggable character");
    t.field("isbreakerOnly", &RagdollRef::isbreakerOnly,
            "set when one of the character's body parts has been broken; read by the two-character controller");
    t.field("numberofRagdoll", &RagdollRef::numberofRagdoll,
            "how many characters the level has; a broken part reports the win only when it is 1");
  }
};
