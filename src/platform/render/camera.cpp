#include "platform/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"

ENGINE_ENUM(engine::CameraClear, {"Color", engine::CameraClear::Color}, {"Skybox", engine::CameraClear::Color},
            {"Depth", engine::CameraClear::Depth}, {"Nothing", engine::CameraClear::Nothing})

namespace engine {

namespace {
int g_enabledCameras = 0;

void installProjection() {
  ScreenProjection p;
  p.screenPointToRay = [](Vector2 s, Ray& out) {
    Camera* c = Camera::main();
    if (!c) return false;
    out = c->screenPointToRay(s);
    return true;
  };
  p.worldToScreenPoint = [](const Vector3& w, Vector3& out) {
    Camera* c = Camera::main();
    if (!c) return false;
    out = c->worldToScreenPoint(w);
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
  std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return all;
}

int Camera::pixelWidth() const { return std::max(1, Runtime::current().input().screenWidth()); }
int Camera::pixelHeight() const { return std::max(1, Runtime::current().input().screenHeight()); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4 Camera::viewMatrix() const {
  const Transform& t = transform();
  return glm::inverse(glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
}

Matrix4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::screenToWorldPoint(const Vector3& s) const {
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float nx = s.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
  const float ny = s.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
  const Vector3 local(nx * tanHalf * aspect() * s.z, ny * tanHalf * s.z, s.z);
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::worldToScreenPoint(const Vector3& w) const {
  const Vector3 local = glm::inverse(transform().rotation()) * (w - transform().position());
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float z = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
  const float nx = local.x / (z * tanHalf * aspect());
  const float ny = local.y / (z * tanHalf);
  return {(nx + 1.0f) * 0.5f * static_cast<float>(pixelWidth()), (ny + 1.0f) * 0.5f * static_cast<float>(pixelHeight()),
          local.z};
}

Ray Camera::screenPointToRay(Vector2 s) const {
  Ray r;
  r.origin = transform().position();
  r.direction = glm::normalize(screenToWorldPoint(Vector3(s, 1.0f)) - r.origin);
  return r;
}

void Camera::OnEnable() {
  if (g_enabledCameras++ == 0) installProjection();
}

void Camera::OnDisable() {
  if (--g_enabledCameras == 0) Screen::setProjection({});
}

void Camera::Register(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("nearClipPlane", &Camera::nearClipPlane);
  t.field("farClipPlane", &Camera::farClipPlane);
  t.field("backgroundColor", &Camera::backgroundColor);
  t.field("clearFlags", &Camera::clearFlags);
  t.field("depth", &Camera::depth);
}

ENGINE_COMPONENT(Camera)

}  // namespace engine
