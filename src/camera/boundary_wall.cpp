/*
 * Puts a wall on the edge of the camera's view at the character's depth. Start finds the camera
 * and character by tag, and place works out half the visible height and width there, then moves
 * the one coordinate picked by the wall's own tag.
 */
#include "camera/boundary_wall.h"

#include <cmath>

#include "core/log_debug.h"
#include "platform/input/input.h"

void boundaryWall::Start() {
  engine::GameObject* camObject = engine::findWithTag("MainCamera");
  engine::GameObject* doll = engine::findWithTag("ragdoll");
  if (!camObject || !doll) return;
  mainCamera = camObject->getComponent<engine::Camera>();
  ragdoll = doll;
  if (!mainCamera) {
    LogDebug::ShowLog("main camera not assigned");
    LogDebug::ShowLog("empty");
    return;
  }
  place(*mainCamera, doll->transform().position().z);
}

void boundaryWall::place(const engine::Camera& camera, float characterZ) {
  const engine::Vector3 cam = camera.transform().position();
  distanceToMeasure = std::abs(characterZ - cam.z);
  // The tangent needs half the angle in radians. With 60 degrees at 10 metres the half height is
  // about 5.77, and a 9:16 screen makes the half width about 3.25.
  const float halfHeight = distanceToMeasure * std::tan(camera.verticalFieldOfView() * 0.5f * 3.14159265f / 180.0f);
  const float halfWidth = halfHeight * (static_cast<float>(engine::Input::screenWidth()) /
                                        static_cast<float>(std::max(1, engine::Input::screenHeight())));
  engine::Vector3 p = transform().position();
  if (compareTag("rightWall")) {
    p.x = cam.x + halfWidth;
  } else if (compareTag("leftWall")) {
    p.x = cam.x - halfWidth;
  } else if (compareTag("topWall")) {
    p.y = cam.y + halfHeight;
  } else {
    // A wall with another tag stays where it is.
    return;
  }
  transform().setPosition(p);
}

void boundaryWall::Register(engine::TypeBuilder<boundaryWall>& t) {
  t.field("distanceToMeasure", &boundaryWall::distanceToMeasure,
          "distance from the camera to the character's plane, metres; worked out at start");
  t.field("mainCamera", &boundaryWall::mainCamera, "the camera whose view the walls frame; found at start");
  t.field("ragdoll", &boundaryWall::ragdoll, "the character whose plane the walls stand in; found at start");
}

ENGINE_COMPONENT(boundaryWall)
