#pragma once
// LogDebug: the game's one log routine, and the object that carries it across scene loads.
#include <string>

#include "platform/engine.h"

class LogDebug : public engine::Component {
 public:
  void Awake() override;

  // Writes "[seams] " followed by `Logs` to the engine log, as an error or an information line.
  static void ShowLog(const std::string& Logs, bool isError = false);
};
