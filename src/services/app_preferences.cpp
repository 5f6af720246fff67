/*
 * Passes each call on to the engine's PlayerPrefs with the key prefixed: SetInt("x", 1) writes
 * "AppPreferences.x". Save takes no key and acts on the shared store.
 */
#include "services/app_preferences.h"

#include "platform/storage/player_prefs.h"

namespace {
std::string stored(const std::string& key) { return "AppPreferences." + key; }
}  // namespace

int AppPreferences::GetInt(const std::string& key, int defaultValue) {
  return engine::PlayerPrefs::GetInt(stored(key), defaultValue);
}

void AppPreferences::SetInt(const std::string& key, int value) { engine::PlayerPrefs::SetInt(stored(key), value); }

void AppPreferences::Save() { engine::PlayerPrefs::Save(); }
