#pragma once
// GameManager: the owner of the level loop. It loads the player's level scene on top of the
// persistent gameplay interface, shows the level number, takes the win signal (once per
// level), celebrates, counts two seconds of game time down and moves on; and it offers
// restart, previous level and rate-us to the interface.
//
// Level scenes follow the gameplay scene in the build list: level n (1-based) is the scene at
// build index firstLevelBuildIndex + n - 1. A stored level number outside the levels that
// exist is shown as stored, but the scene loaded is brought into the designed range.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class LevelManager;
class cameraShake;

class GameManager : public engine::Component {
 public:
  int minLevel = 1;
  int maxLevel = 5;
  int uniqueLevels = 1;
  int GeneratedLevelIndex = 0;
  std::vector<int> playedLevels;
  engine::Ref<engine::GameObject> skullParticle;
  std::vector<engine::Ref<engine::GameObject>> ExcellentVariations;
  std::vector<engine::Ref<engine::GameObject>> buttonsMainCanvas;
  engine::Ref<engine::GameObject> celebrationParticles;
  engine::Ref<engine::GameObject> RateUsPanel;
  engine::Ref<engine::GameObject> shopPanel;
  engine::Ref<engine::GameObject> shopButton;
  engine::Ref<engine::GameObject> nextLevelButon;
  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<LevelManager> levelManager;
  engine::Ref<engine::GameObject> settingsWindow;
  engine::Ref<engine::Text> LevelText;
  static inline engine::Ref<GameManager> instance;
  engine::Ref<engine::RectTransform> fingerIcon;
  static inline engine::Ref<cameraShake> CameraShake;
  static inline engine::Ref<engine::Camera> changeFOVCam;
  bool isWin = false;
  bool isLevelReload = false;
  engine::Ref<engine::GameObject> bonousLevelPanel;
  bool isBonousLevelStart = false;
  bool startTimer = false;
  float timer = 2.0f;
  int variantNum = 0;
  std::vector<int> availableLevels;
  // Build index of level 1: the splash and gameplay scenes come first.
  int firstLevelBuildIndex = 2;
  // The win's beat: for winSlowMotionSeconds of real time the game runs at winSlowMotionScale,
  // so that the break is seen. A scale of 1 or more, or no time, leaves the win without it.
  float winSlowMotionScale = 0.2f;
  float winSlowMotionSeconds = 0.25f;

  static GameManager* Instance() { return instance.get(); }

  // The persisted values, read from and written to the store on every use.
  static int currentLevel();
  static void setCurrentLevel(int level);
  static int levelCleared();
  static void setLevelCleared(int value);
  static int isSoundEnabled();
  static void setIsSoundEnabled(int value);
  static int isHapticEnabled();
  static void setIsHapticEnabled(int value);

  void Awake() override;
  void Start() override;
  void Update() override;

  // The win signal; every call after the first in a level does nothing.
  void Win();
  void reloadLevel();
  void prevLevel();
  void reloadScene();
  void ClickedRateUs();
  void QualityCheck();

  engine::Routine nextLevel();
  engine::Routine ShowRateUs();
  // Then the time scale goes back to what it was, unless something else (the settings window, a
  // level start) has set it meanwhile. Only from normal speed: a paused or slowed game keeps its
  // pace.
  engine::Routine WinSlowMotion();
  void ShowSkullAndVariations();
  void ShowSkullAndVariationsDone();

  void LoadPlayedLevels();
  // Every level of minLevel..maxLevel not yet played in this cycle (only levels that exist).
  std::vector<int> GetAvailableLevels() const;
  void LoadRandomLevel();
  void SavePlayedLevels();
  void ResetPlayedLevels();

  // How many level scenes the build list holds.
  int levelSceneCount() const;
  // The designed level that stands for `level` when loading: 1..min(uniqueLevels, scenes).
  int designedLevelFor(int level) const;

  static void Register(engine::TypeBuilder<GameManager>& t);

 private:
  void loadLevelScene(int level);
  void loadCurrentLevel();
  // The text, the finger hint and the settings window, as every level change leaves them.
  void showLevelStart();
};
