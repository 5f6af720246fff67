/*
 * Rescales a doll's transform, body masses, colliders and joints when the requested scale differs
 * from the one last applied. The transform changes first, because the shapes and joints are then
 * rebuilt at the size it gives.
 */
#include "platform/puppet/puppet_scale.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void PuppetScale::Start() { apply(); }

void PuppetScale::Update() {
  if (masterScale != applied_) apply();
}

void PuppetScale::apply() {
  if (!std::isfinite(masterScale) || masterScale <= 0.0f) {
    log::warning("'" + gameObject().name() + "': masterScale must be positive; keeping " + std::to_string(applied_));
    // Putting the last good value back also stops Update from calling in again each frame.
    masterScale = applied_;
    return;
  }
  // Relative to the scale already applied: going from 2 to 3 gives 1.5, and masses grow 3.375
  // times.
  const float ratio = masterScale / applied_;
  applied_ = masterScale;
  if (ratio == 1.0f) return;
  transform().setLocalScale(transform().localScale() * ratio);
  for (Rigidbody* body : getComponentsInChildren<Rigidbody>(true)) body->setMass(body->mass() * ratio * ratio * ratio);
  // Shapes and joints are built at the scale they were made with: make them again.
  for (Collider* c : getComponentsInChildren<Collider>(true)) {
    // A disabled collider is skipped, since the toggle below would switch it on.
    if (!c->enabled()) continue;
    c->setEnabled(false);
    c->setEnabled(true);
  }
  for (Joint* j : getComponentsInChildren<Joint>(true)) j->rebuild();
}

void PuppetScale::Register(TypeBuilder<PuppetScale>& t) {
  t.field("masterScale", &PuppetScale::masterScale,
          "scale of the whole puppet: bodies, joints and drives scaled to match");
}

ENGINE_COMPONENT(PuppetScale)

}  // namespace engine
