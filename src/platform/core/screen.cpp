/*
 * Converts between screen pixels and world space through whichever functions are installed, each
 * checked on its own, so installing one leaves the other on the fallback. The fallback builds a
 * pinhole camera from the tagged object's pose and the current screen size. Both directions share
 * its aspect and half-angle tangent, which makes them inverses of each other.
 */
#include "platform/core/screen.h"

#include <cmath>

#include "platform/core/runtime.h"
#include "platform/input/input.h"

namespace engine {

namespace {

ScreenProjection& installed() {
  static ScreenProjection p;
  return p;
}

constexpr float kFallbackFovDegrees = 60.0f;

bool fallbackCamera(Transform*& camera, float& aspect, float& tanHalf) {
  GameObject* g = findWithTag("MainCamera");
  if (!g) return false;
  camera = &g->transform();
  const InputState& in = Runtime::current().input();
  // The height is raised to at least 1 so that a screen of height 0 does not divide by zero.
  aspect = static_cast<float>(in.screenWidth()) / static_cast<float>(std::max(1, in.screenHeight()));
  tanHalf = std::tan(glm::radians(kFallbackFovDegrees) * 0.5f);
  return true;
}

}  // namespace

namespace Screen {

void setProjection(ScreenProjection projection) { installed() = std::move(projection); }

bool screenPointToRay(Vector2 p, Ray& out) {
  if (installed().screenPointToRay) return installed().screenPointToRay(p, out);
  Transform* cam = nullptr;
  float aspect = 1.0f, tanHalf = 1.0f;
  if (!fallbackCamera(cam, aspect, tanHalf)) return false;
  const InputState& in = Runtime::current().input();
  // Maps pixels to -1..1 across the view: on a 1920 wide screen x = 1440 gives 0.75 * 2 - 1 = 0.5.
  const float nx = p.x / static_cast<float>(in.screenWidth()) * 2.0f - 1.0f;
  const float ny = p.y / static_cast<float>(in.screenHeight()) * 2.0f - 1.0f;
  const Vector3 local(nx * tanHalf * aspect, ny * tanHalf, 1.0f);
  out.origin = cam->position();
  out.direction = glm::normalize(cam->rotation() * local);
  return true;
}

bool worldToScreenPoint(const Vector3& world, Vector3& out) {
  if (installed().worldToScreenPoint) return installed().worldToScreenPoint(world, out);
  Transform* cam = nullptr;
  float aspect = 1.0f, tanHalf = 1.0f;
  if (!fallbackCamera(cam, aspect, tanHalf)) return false;
  const Vector3 local = glm::inverse(cam->rotation()) * (world - cam->position());
  // A point level with the camera or behind it has no projection, and the divisions below need a
  // positive depth.
  if (local.z <= 1e-6f) return false;
  const InputState& in = Runtime::current().input();
  const float nx = local.x / (local.z * tanHalf * aspect);
  const float ny = local.y / (local.z * tanHalf);
  out = Vector3((nx + 1.0f) * 0.5f * static_cast<float>(in.screenWidth()),
                (ny + 1.0f) * 0.5f * static_cast<float>(in.screenHeight()), local.z);
  return true;
}

}  // namespace Screen
}  // namespace engine
