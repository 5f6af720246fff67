/*
 * Tells the publisher plugin about scenes, its handler and the wait time. Each public call that
 * reaches the plugin goes through SetUp first, so the plugin instance is requested before anything
 * else is sent, whichever call comes first.
 */
#include "services/pref_listner.h"

#include "platform/engine.h"
#include "platform/services/publisher_plugin.h"
#include "services/app_preferences.h"

namespace plugin = engine::publisher_plugin;

void PrefListner::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  plugin::callStatic("getInstance");
  if (AppPreferences::GetInt("isSavedStatistis", 0) != 1) {
    AppPreferences::SetInt("isSavedStatistis", 1);
    AppPreferences::Save();
  }
}

void PrefListner::StartListening() {
  SetUp();
  if (engine::Scene* active = engine::SceneManager::activeScene()) CurrentLoadedScene(active->name());
  engine::SceneManager::addSceneLoaded([](engine::Scene&, engine::LoadSceneMode) {
    // The scene passed to the callback is ignored: a load that leaves the active scene unchanged
    // reports the same name again.
    if (engine::Scene* active = engine::SceneManager::activeScene()) CurrentLoadedScene(active->name());
  });
}

void PrefListner::SetHandler() {
  SetUp();
  plugin::call("SetHandler");
}

void PrefListner::UpdateWaitTime(int milliseconds) {
  SetUp();
  plugin::call("updateWaitTime", {std::to_string(milliseconds)});
}

void PrefListner::CurrentLoadedScene(const std::string& sceneName) {
  plugin::call("CurrentLoadedScene", {plugin::hostActivity(), sceneName, getLoadedLevel(), getUnlockedLevels()});
}
