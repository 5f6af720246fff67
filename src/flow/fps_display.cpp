/*
 * Keeps a smoothed frame time, updated once a frame, and draws it as a text label at a
 * configurable position. The object outlasts scene loads, so the average carries on from level to
 * level.
 */
#include "flow/fps_display.h"

#include <cstdio>

#include "platform/device/device.h"
#include "platform/ui/gui.h"

void fpsDisplay::Start() { engine::dontDestroyOnLoad(gameObject()); }

// Each frame closes a tenth of the gap to the newest time: from 20 ms, a 30 ms frame gives 21 ms.
// The average starts at zero, so the first readings are too short.
void fpsDisplay::Update() {
  // Real frame time: the display measures frames, also while the game is paused.
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string fpsDisplay::label() const {
  char text[64];
  // Before the first update the average is zero, and the rate is shown as 0 instead of dividing by
  // it.
  const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, fps);
  return text;
}

void fpsDisplay::OnGUI() {
  const int w = engine::Device::screenWidth();
  const int h = engine::Device::screenHeight();
  engine::Rect rect{XPosition, YPosition, static_cast<float>(w), static_cast<float>(h * 2 / 100)};
  engine::GUI::label(rect, label(), static_cast<float>(h * 2 / 20), engine::Color(1, 1, 1, 1),
                     engine::TextAnchor::MiddleLeft);
}

void fpsDisplay::Register(engine::TypeBuilder<fpsDisplay>& t) {
  t.field("XPosition", &fpsDisplay::XPosition, "left edge of the frame-time label, pixels");
  t.field("YPosition", &fpsDisplay::YPosition, "top edge of the frame-time label, pixels");
}

ENGINE_COMPONENT(fpsDisplay)
