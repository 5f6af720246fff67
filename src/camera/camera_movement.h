#pragma once
// CameraMovement: the desktop inspection camera, a debug aid. Mouse look with the cursor
// locked (pitch on the camera, yaw on its parent) and E to pick up or drop a "Pickup" object
// within 4 units, which then floats in front of the camera and turns with the mouse while
// Fire1 is held. On a phone or headless it has nothing to read and stays still.
#include "platform/engine.h"
#include "platform/render/camera.h"

class CameraMovement : public engine::Component {
 public:
  float sensitivity = 10.0f;
  float fov = 60.0f;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> heldObject;
  engine::Vector2 mouseMove{0.0f};

  void Start() override;
  void Update() override;
  void OnDisable() override;
  static void Register(engine::TypeBuilder<CameraMovement>& t);
};
