/*
 * Converts lengths between a reference layout and the current screen, and sets the state of whole
 * groups of objects or colliders. The screen size is read on every call, so a resolution change
 * takes effect at once. Width and height scale separately, so a shape keeps its proportions only
 * on a screen of the reference aspect ratio.
 */
#include "flow/app_controller_gp.h"

#include "platform/device/device.h"
#include "platform/physics/collider.h"

namespace {
constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 720.0f;
float screenWidth() { return static_cast<float>(engine::Device::screenWidth()); }
float screenHeight() { return static_cast<float>(engine::Device::screenHeight()); }
}  // namespace

// On a screen 1920 pixels wide, 640 units are half the reference width and give 960 pixels.
float AppController_GP::getMWidth(float pWidth) { return pWidth * 100.0f / kReferenceWidth / 100.0f * screenWidth(); }
float AppController_GP::getMHeight(float pHeight) {
  return pHeight * 100.0f / kReferenceHeight / 100.0f * screenHeight();
}
float AppController_GP::getRWidth(float pWidth) { return pWidth * 100.0f / screenWidth() / 100.0f * kReferenceWidth; }
float AppController_GP::getRHeight(float pHeight) {
  return pHeight * 100.0f / screenHeight() / 100.0f * kReferenceHeight;
}

// The flag is the state to set: false switches the group off, true switches it on.
void AppController_GP::ButtonsOff(const std::vector<engine::GameObject*>& offButton, bool trueOrFalse) {
  for (engine::GameObject* g : offButton) {
    if (g) g->setActive(trueOrFalse);
  }
}

void AppController_GP::CollidersOff(const std::vector<engine::GameObject*>& offCollider, bool trueOrFalse) {
  for (engine::GameObject* g : offCollider) {
    if (!g) continue;
    if (auto* collider = g->getComponent<engine::Collider>()) collider->setEnabled(trueOrFalse);
  }
}

ENGINE_COMPONENT(AppController_GP)
