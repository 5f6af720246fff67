/*
 * Picks a random level number that has not come up in the current cycle and remembers it across
 * sessions. Start must load the stored list before drawing, or earlier draws would be ignored.
 * Each draw is appended to playedLevels and saved; played_levels handles the text format and the
 * storage. Drawing only sets GeneratedLevelIndex, and opening a scene is a separate call to
 * LoadLevel.
 */
#include "flow/levels_shuffler.h"

#include <cstdint>
#include <string>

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
  // Both bounds are inclusive, so a difference of kMaxRange already means one level too many: 1 to
  // 10000 differs by 9999 and passes, 0 to 10000 is refused. The 64-bit subtraction cannot
  // overflow for extreme int bounds.
  if (static_cast<std::int64_t>(maxLevel) - minLevel >= played_levels::kMaxRange) {
    engine::log::error("LevelsShuffler: levels " + std::to_string(minLevel) + " to " + std::to_string(maxLevel) +
                       " are more than the " + std::to_string(played_levels::kMaxRange) +
                       " a cycle can hold; no level drawn");
    return;
  }
  const std::vector<int> candidates = GetAvailableLevels();
  // Also reached when maxLevel is below minLevel. GeneratedLevelIndex keeps its previous value
  // here, and the next call draws from the full range again.
  if (candidates.empty()) {
    engine::log::warning("All levels have been played.");
    ResetPlayedLevels();
    return;
  }
  // With levels 1 to 5 and 2 and 4 already played, candidates is 1, 3, 5, so a drawn index of 1
  // gives level 3.
  GeneratedLevelIndex = candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
  playedLevels.push_back(GeneratedLevelIndex);
  SavePlayedLevels();
}

void LevelsShuffler::SavePlayedLevels() { played_levels::save(playedLevels); }

void LevelsShuffler::ResetPlayedLevels() { played_levels::reset(playedLevels); }

// Asks canLoad first, so a number without a scene is logged and the current scene stays.
// playedLevels is not changed.
void LevelsShuffler::LoadLevel(int levelNumber) {
  const std::string scene = "Level" + std::to_string(levelNumber);
  if (engine::SceneManager::canLoad(scene)) {
    engine::SceneManager::loadScene(scene);
  } else {
    engine::log::error("Level " + scene + " does not exist!");
  }
}

void LevelsShuffler::Register(engine::TypeBuilder<LevelsShuffler>& t) {
  t.field("minLevel", &LevelsShuffler::minLevel, "lowest level number drawn");
  t.field("maxLevel", &LevelsShuffler::maxLevel, "highest level number drawn");
  t.field("playedLevels", &LevelsShuffler::playedLevels, "levels drawn in the current cycle (kept in the store)");
  t.field("GeneratedLevelIndex", &LevelsShuffler::GeneratedLevelIndex, "the level number last drawn");
  t.method("LoadPlayedLevels", &LevelsShuffler::LoadPlayedLevels);
  t.method("LoadRandomLevel", &LevelsShuffler::LoadRandomLevel);
  t.method("SavePlayedLevels", &LevelsShuffler::SavePlayedLevels);
  t.method("ResetPlayedLevels", &LevelsShuffler::ResetPlayedLevels);
  t.method("LoadLevel", &LevelsShuffler::LoadLevel);
}

ENGINE_COMPONENT(LevelsShuffler)
