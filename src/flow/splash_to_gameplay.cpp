#include "flow/splash_to_gameplay.h"

#include <string>

#include "flow/game_manager.h"

void SplashToGameplay::LoadGameplay() { startRoutine(LoadAsynchronously("Gameplay"), "LoadAsynchronously"); }

engine::Routine SplashToGameplay::LoadAsynchronously(std::string sceneName) {
  // What comes after the wait, read while the splash shows: the gameplay scene and the level it
  // starts a player at.
  engine::SceneManager::readAhead(sceneName);
  engine::SceneManager::readAhead("level" + std::to_string(GameManager::currentLevel()));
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
