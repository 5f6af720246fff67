#pragma once
// EnableGP: a button relay that switches the game manager back on.
#include "platform/engine.h"

class GameManager;

class EnableGP : public engine::Component {
 public:
  engine::Ref<GameManager> GM;
  void EnableGM();
  static void Register(engine::TypeBuilder<EnableGP>& t);
};
