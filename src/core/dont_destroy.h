#pragma once
// DontDestroy: keeps its object (the root of its tree) alive across scene loads.
#include "platform/engine.h"

class DontDestroy : public engine::Component {
 public:
  void Awake() override { engine::dontDestroyOnLoad(gameObject()); }
};
