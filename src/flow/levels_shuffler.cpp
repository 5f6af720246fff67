#include "flow/levels_shuffler.h"

#include "flow/played_levels.h"

void LevelsShuffler::Start() {
  LoadPlayedLevels();
  LoadRandomLevel();
}

void LevelsShuffler::LoadPlayedLevels() { played_levels::load(playedLevels); }

std::vector<int> LevelsShuffler::GetAvailableLevels() const {
  return played_levels::available(minLevel, maxLevel, playedLevels);
}

void LevelsShuffler::LoadRandomLevel() {
  const std::vector<int> candidates = GetAvailableLevels();
  if (candidates.empty()) {
    engine::log::warning("All levels have been played.");
    ResetPlayedLevels();
    return;
  }
  GeneratedLevelIndex = candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
  playedLevels.push_back(GeneratedLevelIndex);
  SavePlayedLevels();
}

void LevelsShuffler::SavePlayedLevels() { played_levels::save(playedLevels); }

void LevelsShuffler::ResetPlayedLevels() { played_levels::reset(playedLevels); }

void LevelsShuffler::LoadLevel(int levelNumber) {
  const std::string scene = "Level" + std::to_string(levelNumber);
  if (engine::SceneManager::canLoad(scene)) {
    engine::SceneManager::loadScene(scene);
  } else {
    engine::log::error("Level " + scene + " does not exist!");
  }
}

void LevelsShuffler::Register(engine::TypeBuilder<LevelsShuffler>& t) {
  t.field("minLevel", &LevelsShuffler::minLevel);
  t.field("maxLevel", &LevelsShuffler::maxLevel);
  t.field("playedLevels", &LevelsShuffler::playedLevels);
  t.field("GeneratedLevelIndex", &LevelsShuffler::GeneratedLevelIndex);
  t.method("LoadPlayedLevels", &LevelsShuffler::LoadPlayedLevels);
  t.method("LoadRandomLevel", &LevelsShuffler::LoadRandomLevel);
  t.method("SavePlayedLevels", &LevelsShuffler::SavePlayedLevels);
  t.method("ResetPlayedLevels", &LevelsShuffler::ResetPlayedLevels);
  t.method("LoadLevel", &LevelsShuffler::LoadLevel);
}

ENGINE_COMPONENT(LevelsShuffler)
