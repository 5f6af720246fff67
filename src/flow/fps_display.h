#pragma once
// fpsDisplay: a debugging label with the smoothed frame time and the frame rate.
#include <string>

#include "platform/engine.h"

class fpsDisplay : public engine::Component {
 public:
  float deltaTime = 0.0f;
  float XPosition = 0.0f;
  float YPosition = 300.0f;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  // "16.7 ms (60 fps)".
  std::string label() const;

  static void Register(engine::TypeBuilder<fpsDisplay>& t);
};
