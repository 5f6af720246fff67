#pragma once
// boundaryWall: an invisible wall moved, when the level starts, to the edge of what the main
// camera sees on the character's plane: "rightWall" and "leftWall" to the sides about the
// camera's x, "topWall" to the top.
#include "platform/engine.h"
#include "platform/render/camera.h"

class boundaryWall : public engine::Component {
 public:
  float distanceToMeasure = 10.0f;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::GameObject> ragdoll;

  void Start() override;

  // Moves the wall for a camera and a character's depth.
  void place(const engine::Camera& camera, float characterZ);

  static void Register(engine::TypeBuilder<boundaryWall>& t);
};
