/*
 * Runs the cycle of loading a level, waiting for its win and moving on. Start loads the stored
 * level, Win sets isWin and starts the countdown, and Update turns its end into the nextLevel
 * routine, which raises the number, loads the scene and clears isWin. Numbers up to uniqueLevels
 * play designed scenes in order; higher ones draw a random scene not yet played in the current
 * cycle. The level number and the sound and haptic switches live in the preferences store, not in
 * fields.
 */
#include "flow/game_manager.h"

#include <algorithm>
#include <climits>

#include "character/camera_shake.h"
#include "core/log_debug.h"
#include "core/prefs_keys.h"
#include "flow/level_manager.h"
#include "flow/played_levels.h"
#include "flow/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/storage/player_prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "services/ads_manager.h"
#include "services/firebasecall.h"
#include "services/level_events.h"

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::HasKey;
using engine::PlayerPrefs::SetInt;

namespace {
// HasKey tells a missing key from a stored 0: sound that was switched off stays 0, while a store
// without the key reads as 1.
int stored(const char* key, int absent) { return HasKey(key) ? GetInt(key) : absent; }
void setActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}
}  // namespace

int GameManager::currentLevel() { return stored(keys::CurrentLevel, 1); }
void GameManager::setCurrentLevel(int level) { SetInt(keys::CurrentLevel, level); }
int GameManager::levelCleared() { return stored(keys::levelCleared, 0); }
void GameManager::setLevelCleared(int value) { SetInt(keys::levelCleared, value); }
int GameManager::isSoundEnabled() { return stored(keys::isSoundEnabled, 1); }
void GameManager::setIsSoundEnabled(int value) { SetInt(keys::isSoundEnabled, value); }
int GameManager::isHapticEnabled() { return stored(keys::isHapticEnabled, 1); }
void GameManager::setIsHapticEnabled(int value) { SetInt(keys::isHapticEnabled, value); }

void GameManager::Awake() {
  engine::log::setEnabled(false);
  // The first manager keeps the static reference; a later one removes its own object and skips the
  // quality check.
  if (instance && instance.get() != this) {
    engine::destroy(gameObject());
    return;
  }
  instance = this;
  QualityCheck();
}

void GameManager::QualityCheck() {
  // The bound is inclusive, and devices with more memory keep the quality level they already have.
  if (engine::Device::systemMemorySize() <= 2048) engine::Device::setQualityLevel(1);
}

void GameManager::Start() {
  // A duplicate must not load a scene, should its Start still run before its destruction takes
  // effect.
  if (instance.get() != this) return;
  loadCurrentLevel();
  showLevelStart();
}

void GameManager::Update() {
  // The countdown runs on game time, so the win's slow motion stretches it. With the defaults,
  // 0.25 real seconds at scale 0.2 use up only 0.05 of the 2 seconds, and the whole wait lasts
  // about 2.2 real seconds.
  if (startTimer && timer > 0.0f) timer -= engine::Time::deltaTime();
  if (startTimer && timer <= 0.0f) {
    // The timer is refilled and the flag dropped before the routine starts; otherwise the frames
    // that pass while it waits for an advert would each start another level change.
    timer = 2.0f;
    startTimer = false;
    startRoutine(nextLevel(), "nextLevel");
  }
}

void GameManager::Win() {
  if (isWin) return;
  // The comparison uses the level just won, because nextLevel raises the stored number only later.
  if (firebasecall::showRateUsNum == static_cast<std::int64_t>(currentLevel()))
    startRoutine(ShowRateUs(), "ShowRateUs");
  // Set ahead of the effects below, so a Win call caused by one of them would return at the guard.
  isWin = true;
  const engine::Scene* scene = engine::SceneManager::activeScene();
  engine::TraceEvent("level_won").integer("level", currentLevel()).str("scene", scene ? scene->name() : "");
  if (isHapticEnabled() == 1) engine::Device::vibrate();
  if (SoundManager::instance) SoundManager::instance->PlayRagdollBreakSound();
  startTimer = true;
  if (CameraShake) {
    CameraShake->setEnabled(true);
    CameraShake->StartShake();
  }
  level_events::completed(currentLevel());
  if (levelManager) {
    levelManager->PlayRagdollBreakParticles();
    levelManager->BreakObjects();
  }
  if (firebasecall::isCelebration) setActive(celebrationParticles, true);
  if (firebasecall::textOnly || firebasecall::soundOnly) ShowSkullAndVariations();
  if (SoundManager::instance && SoundManager::instance->pickRagdoll) SoundManager::instance->pickRagdoll->stop();
  isLevelReload = false;
  startRoutine(WinSlowMotion(), "WinSlowMotion");
}

engine::Routine GameManager::WinSlowMotion() {
  const float before = engine::Time::timeScale();
  if (before != 1.0f || winSlowMotionScale >= before || winSlowMotionSeconds <= 0.0f) co_return;
  engine::Time::setTimeScale(winSlowMotionScale);
  // The scale is read back so that the equality test after the wait compares with what the engine
  // really holds, even if the setter adjusted the value.
  const float slowed = engine::Time::timeScale();
  // The wait is in real time; in game time, 0.25 seconds at scale 0.2 would last 1.25 real
  // seconds.
  co_await engine::WaitForSecondsRealtime{winSlowMotionSeconds};
  if (engine::Time::timeScale() == slowed) engine::Time::setTimeScale(before);
}

void GameManager::ShowSkullAndVariations() {
  if (ExcellentVariations.empty()) return;
  // The choice is kept in a field because the delayed clean-up has to hide the same picture. The
  // upper bound has to be exclusive for the index to stay valid: three variations give 0 to 2.
  variantNum = engine::Random::range(0, static_cast<int>(ExcellentVariations.size()));
  engine::GameObject* praise = ExcellentVariations[static_cast<size_t>(variantNum)].get();
  if (!praise) return;
  if (firebasecall::textOnly) {
    if (auto* picture = praise->getComponent<engine::Graphic>()) picture->setEnabled(true);
    if (engine::Tweens::find(*praise, {})) engine::Tweens::restart(*praise);
    setActive(skullParticle, true);
  }
  if (firebasecall::soundOnly) {
    if (auto* sound = praise->getComponent<engine::AudioSource>()) sound->play();
  }
  invoke("ShowSkullAndVariationsDone", 1.5f);
}

void GameManager::ShowSkullAndVariationsDone() {
  // The list is public and may have shrunk during the delay, so the index is checked again.
  if (variantNum < static_cast<int>(ExcellentVariations.size())) {
    if (engine::GameObject* praise = ExcellentVariations[static_cast<size_t>(variantNum)].get()) {
      if (auto* picture = praise->getComponent<engine::Graphic>()) picture->setEnabled(false);
    }
  }
  setActive(skullParticle, false);
}

engine::Routine GameManager::nextLevel() {
  if (AdsManager::Insatance) AdsManager::Insatance->ShowInt();
  for (const auto& button : buttonsMainCanvas) setActive(button, false);
  // The flag is read after the request, and the extra second is spent only if it reports an advert
  // as shown.
  if (AdsManager::Insatance && AdsManager::Insatance->isInterstitialShowen) {
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
  if (firebasecall::isCelebration) setActive(celebrationParticles, false);
  const int level = currentLevel();
  // At INT_MAX the number stays put, since adding one would be signed overflow.
  setCurrentLevel(level == INT_MAX ? level : level + 1);
  loadCurrentLevel();
  // isWin stays set through the advert wait, so a late win signal from the old level is still
  // ignored.
  isWin = false;
  showLevelStart();
  startTimer = false;
}

engine::Routine GameManager::ShowRateUs() {
  co_await engine::WaitForSecondsRealtime{2.0f};
  // The shown mark is stored only when a panel really opens, so a missing panel does not use up
  // the single prompt.
  if (GetInt(keys::RateUsShown) == 0 && RateUsPanel) {
    RateUsPanel->setActive(true);
    SetInt(keys::RateUsShown, 1);
    // Switching the manager off holds back its Update, and with it a running countdown, until
    // ClickedRateUs enables it again.
    setEnabled(false);
  }
}

void GameManager::ClickedRateUs() {
  setActive(RateUsPanel, false);
  setEnabled(true);
}

void GameManager::reloadLevel() {
  // A randomly drawn level is restarted from its remembered index instead of a new draw, so the
  // player gets the same scene and the played list does not grow.
  if (currentLevel() > uniqueLevels)
    loadLevelScene(GeneratedLevelIndex);
  else
    loadLevelScene(designedLevelFor(currentLevel()));
  isWin = false;
  isLevelReload = true;
  showLevelStart();
  startTimer = false;
  if (firebasecall::isCelebration) setActive(celebrationParticles, false);
  // A restart during the countdown would otherwise leave the next win with only the remaining
  // time.
  timer = 2.0f;
  level_events::restarted(currentLevel());
}

void GameManager::prevLevel() {
  const int level = currentLevel();
  setCurrentLevel(level == INT_MIN ? level : level - 1);
  // Going back loads a designed level even when the lowered number is still above uniqueLevels.
  // With uniqueLevels 1, going back from 5 stores and shows 4 but loads level 1.
  loadLevelScene(designedLevelFor(currentLevel()));
  isWin = false;
  showLevelStart();
  startTimer = false;
}

void GameManager::reloadScene() {
  if (engine::Scene* active = engine::SceneManager::activeScene()) engine::SceneManager::loadScene(active->name());
  LogDebug::ShowLog("called");
}

void GameManager::LoadPlayedLevels() { played_levels::load(playedLevels); }

std::vector<int> GameManager::GetAvailableLevels() const {
  // The configured range is cut to the scenes that exist: a range of 1 to 5 with three level
  // scenes becomes 1 to 3.
  return played_levels::available(std::max(minLevel, 1), std::min(maxLevel, levelSceneCount()), playedLevels);
}

void GameManager::LoadRandomLevel() {
  availableLevels = GetAvailableLevels();
  // An empty list means either a finished cycle or a range without scenes. Clearing the history
  // and asking again tells them apart, because only the second case stays empty.
  if (availableLevels.empty()) {
    LogDebug::ShowLog("All levels have been played.");
    ResetPlayedLevels();
    availableLevels = GetAvailableLevels();
  }
  if (availableLevels.empty()) {
    // The random range holds no level scene at all: play the designed levels instead.
    LogDebug::ShowLog(
        "No level scene in the random range " + std::to_string(minLevel) + ".." + std::to_string(maxLevel), true);
    GeneratedLevelIndex = designedLevelFor(currentLevel());
    loadLevelScene(GeneratedLevelIndex);
    return;
  }
  GeneratedLevelIndex =
      availableLevels[static_cast<size_t>(engine::Random::range(0, static_cast<int>(availableLevels.size())))];
  loadLevelScene(GeneratedLevelIndex);
  // The level is recorded when it is loaded, not when it is won, so leaving it unfinished still
  // counts it as played in this cycle.
  playedLevels.push_back(GeneratedLevelIndex);
  SavePlayedLevels();
}

void GameManager::SavePlayedLevels() { played_levels::save(playedLevels); }

void GameManager::ResetPlayedLevels() { played_levels::reset(playedLevels); }

int GameManager::levelSceneCount() const {
  // Seven scenes with level 1 at index 2 make five levels; the lower bound of 0 covers a build
  // list shorter than that offset.
  return std::max(0, engine::SceneManager::sceneCountInBuildSettings() - firstLevelBuildIndex);
}

int GameManager::designedLevelFor(int level) const {
  // The last level is kept at 1 or more because std::clamp needs its lower bound not to exceed the
  // upper one. With three designed levels and five scenes, level 9 becomes 3.
  const int last = std::max(1, std::min(uniqueLevels, levelSceneCount()));
  return std::clamp(level, 1, last);
}

void GameManager::loadLevelScene(int level) {
  const int last = std::max(1, levelSceneCount());
  // With level 1 at index 2, level 3 loads build index 4; numbers outside the existing levels are
  // clamped first.
  engine::SceneManager::loadScene(firstLevelBuildIndex + std::clamp(level, 1, last) - 1);
}

void GameManager::loadCurrentLevel() {
  if (currentLevel() > uniqueLevels) {
    // The stored history has to be read before the draw, or levels played in an earlier session
    // could come up again.
    LoadPlayedLevels();
    LoadRandomLevel();
  } else {
    loadLevelScene(designedLevelFor(currentLevel()));
  }
}

void GameManager::showLevelStart() {
  if (LevelText) LevelText->setText("Level " + std::to_string(currentLevel()));
  if (fingerIcon) fingerIcon->gameObject().setActive(false);
  setActive(settingsWindow, false);
}

void GameManager::Register(engine::TypeBuilder<GameManager>& t) {
  t.field("minLevel", &GameManager::minLevel, "lowest build index for random selection");
  t.field("maxLevel", &GameManager::maxLevel, "highest build index for random selection");
  t.field("uniqueLevels", &GameManager::uniqueLevels,
          "number of designed levels played in order; a level number above it switches to random selection");
  t.field("GeneratedLevelIndex", &GameManager::GeneratedLevelIndex,
          "build index of the level last chosen at random; used by restart");
  t.field("skullParticle", &GameManager::skullParticle, "particle object shown with the praise effect");
  t.field("ExcellentVariations", &GameManager::ExcellentVariations,
          "praise objects; each carries a picture, a tween animation and an audio source");
  t.field("buttonsMainCanvas", &GameManager::buttonsMainCanvas,
          "main on-screen buttons; hidden while a level changes, shown again by the level controller");
  t.field("celebrationParticles", &GameManager::celebrationParticles,
          "celebration effect shown at a win when isCelebration is set");
  t.field("RateUsPanel", &GameManager::RateUsPanel, "the rate-us panel");
  t.field("shopPanel", &GameManager::shopPanel, "the shop panel, toggled by its buttons");
  t.field("shopButton", &GameManager::shopButton, "not read; kept because scene data names it");
  t.field("nextLevelButon", &GameManager::nextLevelButon, "not read; kept because scene data names it");
  t.field("loadingPanel", &GameManager::loadingPanel,
          "loading cover, hidden by the level controller when a level starts");
  t.field("settingsWindow", &GameManager::settingsWindow, "the settings window");
  t.field("LevelText", &GameManager::LevelText, "shows \"Level \" followed by the level number");
  t.field("fingerIcon", &GameManager::fingerIcon,
          "finger hint image; hidden on every level change and by the drag controller and hazards");
  t.field("bonousLevelPanel", &GameManager::bonousLevelPanel, "the bonus offer panel");
  t.field("timer", &GameManager::timer, "remaining win countdown, seconds");
  t.field("firstLevelBuildIndex", &GameManager::firstLevelBuildIndex,
          "build index of level 1: the splash and gameplay scenes come first");
  t.field("winSlowMotionScale", &GameManager::winSlowMotionScale,
          "time scale of the win's slow motion; 1 or more: none");
  t.field("winSlowMotionSeconds", &GameManager::winSlowMotionSeconds,
          "length of the win's slow motion, real-time seconds; 0: none");
  t.method("Win", &GameManager::Win);
  t.method("reloadLevel", &GameManager::reloadLevel);
  t.method("prevLevel", &GameManager::prevLevel);
  t.method("reloadScene", &GameManager::reloadScene);
  t.method("ClickedRateUs", &GameManager::ClickedRateUs);
  t.method("QualityCheck", &GameManager::QualityCheck);
  // The delayed call in ShowSkullAndVariations names this method by string, so the two spellings
  // must match.
  t.method("ShowSkullAndVariationsDone", &GameManager::ShowSkullAndVariationsDone);
  t.routine("nextLevel", &GameManager::nextLevel);
  t.routine("ShowRateUs", &GameManager::ShowRateUs);
  t.routine("WinSlowMotion", &GameManager::WinSlowMotion);
}

ENGINE_COMPONENT(GameManager)
