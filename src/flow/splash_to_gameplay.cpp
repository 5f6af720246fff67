#include "flow/splash_to_gameplay.h"

void SplashToGameplay::LoadGameplay() { startRoutine(LoadAsynchronously("Gameplay"), "LoadAsynchronously"); }

engine::Routine SplashToGameplay::LoadAsynchronously(std::string sceneName) {
  engine::Time::setTimeScale(1.0f);
  if (loading) loading->setActive(true);
  co_await engine::WaitForSeconds{loadingDelay};
  engine::SceneManager::loadSceneAsync(sceneName);
}

void SplashToGameplay::Register(engine::TypeBuilder<SplashToGameplay>& t) {
  t.field("loading", &SplashToGameplay::loading, "the loading cover shown while the gameplay scene loads");
  t.field("loadingDelay", &SplashToGameplay::loadingDelay, "wait before the gameplay scene starts loading, seconds");
  t.method("LoadGameplay", &SplashToGameplay::LoadGameplay);
}

ENGINE_COMPONENT(SplashToGameplay)
