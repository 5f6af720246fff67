#pragma once
// SplashToGameplay: shows the loading indicator and, after a delay of game time (which the
// consent panel holds), starts loading the gameplay scene.
#include <string>

#include "platform/engine.h"

class SplashToGameplay : public engine::Component {
 public:
  engine::Ref<engine::GameObject> loading;
  float loadingDelay = 2.0f;

  void Start() override { LoadGameplay(); }

  void LoadGameplay();
  engine::Routine LoadAsynchronously(std::string sceneName);

  static void Register(engine::TypeBuilder<SplashToGameplay>& t);
};
