#pragma once
// Game tests of the level loop: a runtime on the game's own assets, an empty in-memory store
// and the trace captured per test.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "flow/game_manager.h"
#include "flow/splash_controller.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/store.h"
#include "services/ab_test_controller.h"
#include "services/adjust_custom_event.h"
#include "services/ads_manager.h"
#include "services/firebasecall.h"

namespace flow_test {

using Json = nlohmann::json;

// The tunables and class-wide lists outlive a runtime: every test starts from the defaults.
inline void resetClassWideState() {
  firebasecall::showRateUsNum = 0;
  firebasecall::isCelebration = false;
  firebasecall::adTimer = 0;
  firebasecall::levelSounds = true;
  firebasecall::textOnly = false;
  firebasecall::soundOnly = false;
  firebasecall::showBonusLevelNum = 0;
  firebasecall::firebaseInitialized = false;
  ABTestController::useNoNet = 1;
  AdjustCustomEvent::OnAttributionSuccess = {};
  AdsManager::OnSdkInitialized = {};
  AdsManager::isInterstialAdPresent = true;
  SplashController::IsPolicyCheck = false;
  engine::Device::forceInternetReachability(std::nullopt);
}

// The settings file of a test, as JSON text.
inline void settings(const std::string& json) { engine::Settings::loadText(json, "test settings"); }

// No interstitial ever fills: the level loop runs without an advert between levels.
inline void withoutInterstitials() { settings(R"({"ads": {"interstitial": {"fillRate": 0}}})"); }

// The persistent service objects of the splash scene that the level loop reports to.
inline void addServices() {
  engine::GameObject& services = engine::createGameObject("Services");
  services.addComponent<firebasecall>();
  services.addComponent<AdsManager>();
  services.addComponent<AdjustCustomEvent>();
  engine::dontDestroyOnLoad(services);
}

struct Game {
  std::unique_ptr<engine::Store> store = engine::Store::inMemory();
  std::string tracePath;
  engine::Runtime rt;

  Game() : rt(engine::RuntimeOptions{}) {
    resetClassWideState();
    engine::Store::setCurrent(store.get());
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    tracePath = testing::TempDir() + "/flow_" + std::to_string(std::hash<std::string>{}(name)) + ".jsonl";
    engine::trace::open(tracePath);
  }
  ~Game() {
    engine::Settings::reset();  // after, not before: a test may give its settings before the game starts
    engine::trace::close();
    engine::Store::setCurrent(nullptr);
    engine::log::setEnabled(true);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }

  // The gameplay scene over `levels` copies of the placeholder level; Start has not run yet,
  // so a test can still change the manager's settings.
  GameManager& gameplay(int levels = 3) {
    std::vector<std::string> list{"scenes/splash.json", "scenes/Gameplay.json"};
    for (int i = 0; i < levels; ++i) list.push_back("scenes/level1.json");
    rt.setBuildList(list);
    rt.loadSceneNow("scenes/Gameplay.json", engine::LoadSceneMode::Single, 1);
    GameManager& gm = *GameManager::instance;
    gm.uniqueLevels = levels;
    gm.maxLevel = levels;
    // The level loop's timings counted in frames are those of a win without its slow-motion
    // beat, which has a test of its own.
    gm.winSlowMotionSeconds = 0.0f;
    return gm;
  }

  // Every trace event so far (optionally of one type), in order.
  std::vector<Json> events(const std::string& type = {}) {
    engine::trace::flush();
    std::vector<Json> out;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
      Json j = Json::parse(line);
      if (type.empty() || j["type"] == type) out.push_back(std::move(j));
    }
    return out;
  }
  // Build indices of the scenes loaded so far.
  std::vector<int> loadedIndices() {
    std::vector<int> out;
    for (const Json& e : events("scene_loaded")) out.push_back(e["index"].get<int>());
    return out;
  }
  std::string levelText() { return GameManager::instance->LevelText->text(); }
};

}  // namespace flow_test
