#include "platform/physics/joint.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
PhysicsWorld* worldOf(const Joint& j) { return PhysicsWorld::of(j); }
}  // namespace

Joint::~Joint() {
  if (auto* w = worldOf(*this)) w->removeJoint(*this);
}

void Joint::OnEnable() {
  if (auto* w = PhysicsWorld::current()) w->addJoint(*this);
}

void Joint::OnDisable() {
  if (auto* w = worldOf(*this)) w->removeJoint(*this);
}

Vector3 Joint::currentForce() const {
  auto* w = worldOf(*this);
  return w ? w->jointForce(*this) : Vector3(0.0f);
}

Vector3 Joint::currentTorque() const {
  auto* w = worldOf(*this);
  return w ? w->jointTorque(*this) : Vector3(0.0f);
}

void Joint::rebuild() {
  if (auto* w = worldOf(*this)) w->rebuildJoint(*this);
}

void Joint::Register(TypeBuilder<Joint>& t) {
  t.field("connectedBody", &Joint::connectedBody);
  t.field("anchor", &Joint::anchor);
  t.field("connectedAnchor", &Joint::connectedAnchor);
  t.field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
  t.field("axis", &Joint::axis);
  t.field("breakForce", &Joint::breakForce);
  t.field("breakTorque", &Joint::breakTorque);
  t.field("enableCollision", &Joint::enableCollision);
}

ENGINE_COMPONENT(Joint)

}  // namespace engine
