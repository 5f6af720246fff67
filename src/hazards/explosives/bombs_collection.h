#pragma once
// bombsCollection: marks the parent of a group of bombs. A blast in the group calls
// DeactivateAllChildren, which leaves the other bombs armed: each one still blows on its own.
#include "platform/engine.h"

class bombsCollection : public engine::Component {
 public:
  void DeactivateAllChildren();
  static void Register(engine::TypeBuilder<bombsCollection>& t);
};
