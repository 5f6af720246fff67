#pragma once
// Game time of the running engine. Inside physics-step calls, deltaTime() is the fixed step
// and time() the physics clock.
#include <cstdint>

namespace engine {

struct Clock {
  double time = 0.0;          // scaled seconds since start
  double unscaledTime = 0.0;  // unscaled seconds since start
  double realtimeSinceStartup = 0.0;
  double fixedTime = 0.0;  // time of the last physics step
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::uint64_t frameCount = 0;
  std::uint64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
double time();
double unscaledTime();
double realtimeSinceStartup();
double fixedTime();
float timeScale();
// Clamped at 0; 0 stops physics steps, game-time waits and delayed calls.
void setTimeScale(float scale);
std::uint64_t frameCount();
}  // namespace Time

}  // namespace engine
