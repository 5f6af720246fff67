#pragma once
// Camera: a perspective view along its object's +z. The main camera is the enabled camera on
// the object tagged "MainCamera"; several cameras draw in order of depth, lowest first.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/core/screen.h"

namespace engine {

// Gradient clears to a vertical blend from `backgroundColor` at the bottom of the screen to
// `backgroundTopColor` at the top: a sky behind the scene.
enum class CameraClear { Color, Gradient, Depth, Nothing };

class Camera final : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees, at the designed aspect or wider
  // The width over the height the view is framed for. A narrower screen widens the vertical field
  // of view so that the designed horizontal extent still shows (more above and below, nothing cut
  // at the sides); a wider one keeps the designed vertical extent.
  float designAspect = 9.0f / 16.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  Color backgroundTopColor{0.55f, 0.75f, 0.95f, 1.0f};
  CameraClear clearFlags = CameraClear::Color;
  float depth = 0.0f;

  static Camera* main();
  // Every enabled camera in drawing order.
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // The vertical field of view drawn on this screen, degrees: `fieldOfView` fitted to the aspect.
  float verticalFieldOfView() const;
  // `fovDegrees` at `designAspect` fitted to a screen of `aspect` (exactly `fovDegrees` when the
  // screen is as wide as designed or wider).
  static float fitFieldOfView(float fovDegrees, float aspect, float designAspect);
  Matrix4 viewMatrix() const;
  Matrix4 projectionMatrix() const;

  // Screen points are pixels from the bottom left; z is the distance along the view.
  Vector3 screenToWorldPoint(const Vector3& screen) const;
  Vector3 worldToScreenPoint(const Vector3& world) const;
  Ray screenPointToRay(Vector2 screen) const;

  void OnEnable() override;
  void OnDisable() override;
  static void Register(TypeBuilder<Camera>& t);
};

}  // namespace engine
