#pragma once
// Screen-space conversions of the main camera, for engine modules that need them before or
// without the renderer (pointer handlers on colliders, input scripts). The camera component
// installs the real conversions; until one does, the object tagged "MainCamera" is taken as a
// perspective camera with a 60 degree vertical field of view.
#include <functional>

#include "platform/core/math.h"

namespace engine {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length
  Vector3 at(float distance) const { return origin + direction * distance; }
};

struct ScreenProjection {
  // Screen point in pixels (origin bottom left) to a world ray; false without a camera.
  std::function<bool(Vector2, Ray&)> screenPointToRay;
  // World point to screen pixels and depth along the view; false without a camera.
  std::function<bool(const Vector3&, Vector3&)> worldToScreenPoint;
};

namespace Screen {
void setProjection(ScreenProjection projection);  // empty functions restore the fallback
bool screenPointToRay(Vector2 screenPoint, Ray& out);
bool worldToScreenPoint(const Vector3& world, Vector3& out);
}  // namespace Screen

}  // namespace engine
