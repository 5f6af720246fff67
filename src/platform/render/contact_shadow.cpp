/*
 * Draws a dark, blended patch on the surface beneath an object. Both drawing and bounds go through
 * the same placement step, which casts a ray down and derives the patch's matrix and opacity from
 * the hit, so the two agree as long as the scene has not moved between them.
 */
#include "platform/render/contact_shadow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"

namespace engine {

namespace {

const Mesh& unitPatch() {
  // Built on first use and shared by every patch; it stays alive to the end of the program, so
  // draw items can point to it.
  static const std::shared_ptr<Mesh> m = Mesh::plane(1.0f, 1);
  return *m;
}

}  // namespace

ContactShadow::ContactShadow() {
  castShadows = false;
  receiveShadows = false;
}

bool ContactShadow::place(Matrix4& model, float& alpha) const {
  const GameObject* from = target ? target.get() : &gameObject();
  const Transform& own = from->transform().root();
  // Starting above the target lets the ray meet a surface the target rests exactly on; the lift is
  // taken off the hit distance again below.
  const Vector3 origin = from->transform().position() + kUp * lift;
  for (const RaycastHit& hit : Physics::raycastAll(origin, -kUp, fadeHeight + lift, false)) {
    // Skips everything under the target's own root, or a doll's own limbs would catch its shadow.
    // The first hit left decides, so this relies on hits arriving nearest first.
    if (!hit.collider || &hit.collider->transform().root() == &own) continue;
    const float height = std::max(0.0f, hit.distance - lift);
    if (height >= fadeHeight) return false;
    // With the default settings, a height of 1.25 gives t = 0.5, opacity 0.4 * 0.25 = 0.1 and a
    // patch 1.2 metres wide.
    const float t = height / std::max(fadeHeight, 1e-3f);
    alpha = std::clamp(strength, 0.0f, 1.0f) * (1.0f - t) * (1.0f - t);
    const float size = 2.0f * radius * (1.0f + t);
    const Vector3 n = glm::length(hit.normal) > 0.5f ? glm::normalize(hit.normal) : kUp;
    // On a surface facing almost along z the cross product would shrink towards zero and could not
    // be normalized, so a fixed side axis is used.
    const Vector3 side = std::abs(n.z) < 0.99f ? glm::normalize(glm::cross(n, kForward)) : kRight;
    const Vector3 depth = glm::cross(side, n);
    // A little above the surface, so that it never fights the surface's own depth.
    model = Matrix4(Vector4(side * size, 0.0f), Vector4(n, 0.0f), Vector4(depth * size, 0.0f),
                    Vector4(hit.point + n * 0.01f, 1.0f));
    return alpha > 0.003f;
  }
  return false;
}

void ContactShadow::submit(DrawList& list) {
  Matrix4 model(1.0f);
  float alpha = 0.0f;
  if (!place(model, alpha)) return;
  // Made once, at the first visible draw. The changing opacity travels in the item's tint, so the
  // material itself stays constant.
  if (!material_) {
    material_ = std::make_shared<Material>("unlit");
    material_->color = Color(0, 0, 0, 1);
    material_->mainTexture = ParticleSystem::spriteTexture(ParticleSprite::Soft);
  }
  const Mesh& patch = unitPatch();
  DrawItem item;
  item.mesh = &patch;
  item.material = material_.get();
  item.model = model;
  item.indexCount = static_cast<std::uint32_t>(patch.indices.size());
  item.castShadows = false;
  item.receiveShadows = false;
  item.doubleSided = true;
  item.blend = true;
  item.tint = Color(1, 1, 1, alpha);
  list.add(item);
}

MeshBounds ContactShadow::bounds() const {
  Matrix4 model(1.0f);
  float alpha = 0.0f;
  if (!place(model, alpha)) return Renderer::bounds();
  return worldBounds(unitPatch().bounds(), model);
}

void ContactShadow::Register(TypeBuilder<ContactShadow>& t) {
  t.inherit<Renderer>();
  t.field("target", &ContactShadow::target, "the object the patch lies under; empty: this object");
  t.field("radius", &ContactShadow::radius, "the patch's radius when the target touches the surface, metres");
  t.field("strength", &ContactShadow::strength, "darkness at contact, 0 (none) to 1 (black at the centre)");
  t.field("fadeHeight", &ContactShadow::fadeHeight,
          "height above the surface at which the patch has faded out, metres");
  t.field("lift", &ContactShadow::lift, "height above the target's position where the downward look starts, metres");
}

ENGINE_COMPONENT(ContactShadow)

}  // namespace engine
