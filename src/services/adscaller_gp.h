#pragma once
// Adscaller_GP: settings for a scripted advert call that the game does not make yet.
#include "platform/engine.h"

class Adscaller_GP : public engine::Component {
 public:
  bool isMaxAd = false;
  bool isLoading = false;
  bool isDelay = false;
  int delayTime = 0;

  static void Register(engine::TypeBuilder<Adscaller_GP>& t);
};
