/*
 * Ties a joint component's life to the physics world: enabling adds it, disabling or destroying
 * removes it, and the readings and rebuild are passed on to the world. A joint with no world
 * reports zero force and torque, and its rebuild does nothing.
 */
#include "platform/physics/joint.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
PhysicsWorld* worldOf(const Joint& j) { return PhysicsWorld::of(j); }
}  // namespace

Joint::~Joint() {
  // Covers destruction as well as disabling, so the world is told before the component's memory
  // goes.
  if (auto* w = worldOf(*this)) w->removeJoint(*this);
}

void Joint::OnEnable() {
  // Enabling joins the world that is current now; the other calls use the world found from the
  // joint itself.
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
  t.field("connectedBody", &Joint::connectedBody,
          "the body the joint holds this one to; empty: the joint holds its body to the world");
  t.field("anchor", &Joint::anchor, "the joint's point in the body's space, metres");
  t.field("connectedAnchor", &Joint::connectedAnchor,
          "the joint's point in the connected body's space (or world space without one), metres");
  t.field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
          "work out connectedAnchor from anchor when the joint is made");
  t.field("axis", &Joint::axis, "the joint's main axis in the body's space");
  // The default of 3.402823e38, the largest float, stands for a joint that does not break.
  t.field("breakForce", &Joint::breakForce, "force past which the joint breaks, newtons (the largest float: never)");
  t.field("breakTorque", &Joint::breakTorque,
          "torque past which the joint breaks, newton metres (the largest float: never)");
  t.field("enableCollision", &Joint::enableCollision, "the two joined bodies collide with each other");
}

ENGINE_COMPONENT(Joint)

}  // namespace engine
