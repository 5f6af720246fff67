/*
 * Sets the camera's field of view from the screen height through a clamped linear map. Awake hands
 * the camera to the game manager and applies the value at once; Update applies it again only when
 * the height differs from the one apply last recorded.
 */
#include "camera/change_cam_fov.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

void ChangeCamFOV::Awake() {
  GameManager::changeFOVCam = gameObject().getComponent<engine::Camera>();
  apply();
}

void ChangeCamFOV::Update() {
  if (static_cast<float>(engine::Input::screenHeight()) != screenSize) apply();
}

void ChangeCamFOV::apply() {
  screenSize = static_cast<float>(engine::Input::screenHeight());
  fieldOfView = Remap(screenSize, minHeight, maxHeight, minFieldOfView, maxFieldOfView);
  if (engine::Camera* cam = gameObject().getComponent<engine::Camera>()) cam->fieldOfView = fieldOfView;
}

float ChangeCamFOV::Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
  // Equal heights would make the division below divide by zero.
  if (fromMax == fromMin) return value < fromMin ? toMin : toMax;
  // Taking min and max lets the source range run either way. Mapping 1000..2000 onto 60..80, a
  // value of 1500 gives 70 and 2500 is held at 80.
  const float v = std::clamp(value, std::min(fromMin, fromMax), std::max(fromMin, fromMax));
  return toMin + (toMax - toMin) * (v - fromMin) / (fromMax - fromMin);
}

void ChangeCamFOV::Register(engine::TypeBuilder<ChangeCamFOV>& t) {
  t.field("minHeight", &ChangeCamFOV::minHeight, "screen height mapped to minFieldOfView, pixels");
  t.field("maxHeight", &ChangeCamFOV::maxHeight, "screen height mapped to maxFieldOfView, pixels");
  t.field("minFieldOfView", &ChangeCamFOV::minFieldOfView, "vertical field of view at minHeight, degrees");
  t.field("maxFieldOfView", &ChangeCamFOV::maxFieldOfView, "vertical field of view at maxHeight, degrees");
  t.field("screenSize", &ChangeCamFOV::screenSize, "the screen height last read, pixels (an output)");
  t.field("fieldOfView", &ChangeCamFOV::fieldOfView, "the field of view chosen for it, degrees (an output)");
}

ENGINE_COMPONENT(ChangeCamFOV)
