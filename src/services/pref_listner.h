#pragma once
// PrefListner: the class-wide companion of the publisher plugin bridge. Its first use sets the
// plugin up; StartListening reports the active scene now and at every later scene load.
#include <string>

class PrefListner {
 public:
  static void StartListening();
  static void SetHandler();
  static void UpdateWaitTime(int milliseconds);

  // What the plugin is told about levels: this game tells it nothing.
  static std::string getLoadedLevel() { return "-2"; }
  static std::string getUnlockedLevels() { return "-2"; }

 private:
  static void SetUp();
  static void CurrentLoadedScene(const std::string& sceneName);
  static inline bool setUp_ = false;
};
