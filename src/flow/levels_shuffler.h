#pragma once
// LevelsShuffler: draws a level of the random range at its start, without repeats until the
// whole range has been played, and loads level scenes by name ("Level7") from a control.
#include <vector>

#include "platform/engine.h"

class LevelsShuffler : public engine::Component {
 public:
  int minLevel = 1;
  int maxLevel = 5;
  std::vector<int> playedLevels;
  int GeneratedLevelIndex = 0;

  void Start() override;

  void LoadPlayedLevels();
  std::vector<int> GetAvailableLevels() const;
  // Records a draw; when the range is used up it resets the cycle and draws nothing this time.
  // A range wider than played_levels::kMaxRange is an error: logged, nothing drawn.
  void LoadRandomLevel();
  void SavePlayedLevels();
  void ResetPlayedLevels();
  void LoadLevel(int levelNumber);

  static void Register(engine::TypeBuilder<LevelsShuffler>& t);
};
