/*
 * Loads the active scene again by its name; without an active scene, nothing happens.
 */
#include "flow/reload_screen.h"

void ReloadScreen::reloadscene() {
  if (engine::Scene* active = engine::SceneManager::activeScene()) engine::SceneManager::loadScene(active->name());
}

ENGINE_COMPONENT(ReloadScreen)
