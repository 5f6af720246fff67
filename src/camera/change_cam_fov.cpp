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
  if (fromMax == fromMin) return value < fromMin ? toMin : toMax;
  const float v = std::clamp(value, std::min(fromMin, fromMax), std::max(fromMin, fromMax));
  return toMin + (toMax - toMin) * (v - fromMin) / (fromMax - fromMin);
}

void ChangeCamFOV::Register(engine::TypeBuilder<ChangeCamFOV>& t) {
  t.field("minHeight", &ChangeCamFOV::minHeight);
  t.field("maxHeight", &ChangeCamFOV::maxHeight);
  t.field("minFieldOfView", &ChangeCamFOV::minFieldOfView);
  t.field("maxFieldOfView", &ChangeCamFOV::maxFieldOfView);
  t.field("screenSize", &ChangeCamFOV::screenSize);
  t.field("fieldOfView", &ChangeCamFOV::fieldOfView);
}

ENGINE_COMPONENT(ChangeCamFOV)
