#pragma once
// AppPreferences: the publisher plugin's own preference store, kept in the game's store under
// the prefix "AppPreferences." so that it cannot collide with the game's keys.
#include <string>

class AppPreferences {
 public:
  static int GetInt(const std::string& key, int defaultValue);
  static void SetInt(const std::string& key, int value);
  static void Save();
};
