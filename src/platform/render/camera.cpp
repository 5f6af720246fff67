/*
 * Converts between screen pixels and world space for perspective cameras, and supplies their view
 * and projection matrices. The camera methods and the engine-wide screen projection share the same
 * helpers, which work on a small view record: a transform, a vertical field of view and a screen
 * size. The projection callbacks look up the main view afresh on each call, so they follow a
 * change of main camera or screen size. They are installed while at least one camera is enabled.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"

// Skybox is a second name for Color, so data that uses it gets a plain colour clear.
ENGINE_ENUM(engine::CameraClear, {"Color", engine::CameraClear::Color}, {"Skybox", engine::CameraClear::Color},
            {"Gradient", engine::CameraClear::Gradient}, {"Depth", engine::CameraClear::Depth},
            {"Nothing", engine::CameraClear::Nothing})

namespace engine {

namespace {
// Cameras between OnEnable and OnDisable; the two calls must stay paired, as the projection is
// installed on leaving 0 and removed on returning to it.
int g_enabledCameras = 0;
constexpr float kDefaultFov = 60.0f;

// The view of a camera at `t`: its own settings, or the defaults for an object tagged
// "MainCamera" that has no camera component.
struct View {
  const Transform* t = nullptr;
  float fov = kDefaultFov;
  float width = 1.0f, height = 1.0f;
};

// Leaves the transform null when there is neither a main camera nor a tagged object, so callers
// must check it before converting. Sizes are at least 1 to keep the aspect division valid.
View mainView() {
  View v;
  const InputState& in = Runtime::current().input();
  v.width = static_cast<float>(std::max(1, in.screenWidth()));
  v.height = static_cast<float>(std::max(1, in.screenHeight()));
  if (const Camera* c = Camera::main()) {
    v.t = &c->transform();
    v.fov = c->verticalFieldOfView();
  } else if (const GameObject* g = findWithTag("MainCamera")) {
    v.t = &g->transform();
    v.fov = Camera::fitFieldOfView(kDefaultFov, v.width / v.height, 9.0f / 16.0f);
  }
  return v;
}

// Maps pixels to -1..1, then widens them by the view's half extent at depth s.z. With a 60 degree
// view on a 1000 x 1000 screen, pixel (1000, 500) at depth 10 becomes about (5.77, 0, 10) in
// camera space.
Vector3 toWorld(const View& v, const Vector3& s) {
  const float tanHalf = std::tan(glm::radians(v.fov) * 0.5f);
  const float nx = s.x / v.width * 2.0f - 1.0f, ny = s.y / v.height * 2.0f - 1.0f;
  const Vector3 local(nx * tanHalf * (v.width / v.height) * s.z, ny * tanHalf * s.z, s.z);
  return v.t->position() + v.t->rotation() * local;
}

Vector3 toScreen(const View& v, const Vector3& w) {
  const Vector3 local = glm::inverse(v.t->rotation()) * (w - v.t->position());
  const float tanHalf = std::tan(glm::radians(v.fov) * 0.5f);
  // Keeps the division finite for a point in the camera's plane. The unclamped depth is what is
  // returned, so callers can still tell front from behind; behind, x and y come out mirrored.
  const float z = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
  const float nx = local.x / (z * tanHalf * (v.width / v.height)), ny = local.y / (z * tanHalf);
  return {(nx + 1.0f) * 0.5f * v.width, (ny + 1.0f) * 0.5f * v.height, local.z};
}

Ray toRay(const View& v, Vector2 s) {
  Ray r;
  r.origin = v.t->position();
  // Any positive depth gives the same direction; 1 keeps the difference from the origin non-zero
  // for normalize.
  r.direction = glm::normalize(toWorld(v, Vector3(s, 1.0f)) - r.origin);
  return r;
}

View viewOf(const Camera& c) {
  return {&c.transform(), c.verticalFieldOfView(), static_cast<float>(c.pixelWidth()),
          static_cast<float>(c.pixelHeight())};
}

void installProjection() {
  ScreenProjection p;
  p.screenPointToRay = [](Vector2 s, Ray& out) {
    const View v = mainView();
    if (!v.t) return false;
    out = toRay(v, s);
    return true;
  };
  p.worldToScreenPoint = [](const Vector3& w, Vector3& out) {
    const View v = mainView();
    if (!v.t) return false;
    out = toScreen(v, w);
    // The point is written even when it lies behind the view; only the result tells the caller so.
    return out.z > 0.0f;
  };
  Screen::setProjection(std::move(p));
}
}  // namespace

Camera* Camera::main() {
  for (GameObject* g : findGameObjectsWithTag("MainCamera")) {
    for (Camera* c : g->getComponents<Camera>()) {
      if (c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> all;
  for (Camera* c : findObjectsOfType<Camera>(false)) {
    if (c->isActiveAndEnabled()) all.push_back(c);
  }
  // Stable, so cameras of equal depth keep the order in which they were found.
  std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return all;
}

int Camera::pixelWidth() const { return std::max(1, Runtime::current().input().screenWidth()); }
int Camera::pixelHeight() const { return std::max(1, Runtime::current().input().screenHeight()); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

float Camera::fitFieldOfView(float fovDegrees, float aspect, float designAspect) {
  // The negated comparisons also catch NaN, which returns the angle unchanged like a zero or
  // negative aspect.
  if (!(aspect > 0.0f) || !(designAspect > 0.0f) || aspect >= designAspect) return fovDegrees;
  // The tangent is scaled, not the angle, because the visible extent is proportional to it. For 60
  // degrees designed at 0.5625 and a screen of 0.45, 0.577 * 1.25 = 0.722, which gives about 71.6
  // degrees.
  const float tanHalf = std::tan(glm::radians(fovDegrees) * 0.5f) * (designAspect / aspect);
  return glm::degrees(2.0f * std::atan(tanHalf));
}

float Camera::verticalFieldOfView() const { return fitFieldOfView(fieldOfView, aspect(), designAspect); }

Matrix4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // Built from position and rotation alone, so a scaled parent does not stretch the view.
  return glm::inverse(glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
}

Matrix4 Camera::projectionMatrix() const {
  // Left-handed because the view looks along +z, with depth mapped to -1..1 as OpenGL clips by
  // default.
  return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView()), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::screenToWorldPoint(const Vector3& s) const { return toWorld(viewOf(*this), s); }
Vector3 Camera::worldToScreenPoint(const Vector3& w) const { return toScreen(viewOf(*this), w); }
Ray Camera::screenPointToRay(Vector2 s) const { return toRay(viewOf(*this), s); }

void Camera::OnEnable() {
  if (g_enabledCameras++ == 0) installProjection();
}

void Camera::OnDisable() {
  if (--g_enabledCameras == 0) Screen::setProjection({});
}

void Camera::Register(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView, "vertical field of view, degrees");
  t.field("designAspect", &Camera::designAspect,
          "width over height the view is framed for; a narrower screen sees more above and below, never less "
          "at the sides");
  t.field("nearClipPlane", &Camera::nearClipPlane, "nearest distance drawn, metres");
  t.field("farClipPlane", &Camera::farClipPlane, "farthest distance drawn, metres");
  t.field("backgroundColor", &Camera::backgroundColor, "colour the frame is cleared to (the bottom of a gradient)");
  t.field("backgroundTopColor", &Camera::backgroundTopColor, "top colour of a Gradient background");
  t.field("clearFlags", &Camera::clearFlags,
          "what is drawn behind the scene: Color (or Skybox), Gradient, Depth (keep the colour) or Nothing");
  t.field("depth", &Camera::depth, "drawing order of several cameras, lowest first");
}

ENGINE_COMPONENT(Camera)

}  // namespace engine
