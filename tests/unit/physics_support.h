/*
 * Gives physics tests a small scene to build, a fixed clock to advance it and a recorder to read
 * afterwards. A test constructs a World first, since the object helpers take no runtime argument,
 * then adds boxes and balls and attaches a ContactLog where it wants to listen. Calling steps()
 * runs frames, during which the engine calls the log's handlers, and the test then checks the
 * counts.
 */
#pragma once
// What the physics tests share: a component that counts the physics calls its object receives,
// a runtime whose every frame is one physics step, and boxes and balls to drop.
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/spring_joint.h"
#include "timing.h"

namespace physics_test {

using namespace engine;

// Counts and keeps what the physics calls deliver to its object.
class ContactLog : public Component {
 public:
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  std::vector<float> breaks;
  Collision firstEnter;
  // Names from trigger and collision enters alike, in order of arrival; copied strings stay
  // readable after the other object is destroyed.
  std::vector<std::string> others;
  int mouseDown = 0, mouseDrag = 0, mouseUp = 0;
  bool destroyOtherOnEnter = false;

  void OnTriggerEnter(Collider& c) override {
    ++triggerEnter;
    others.push_back(c.gameObject().name());
  }
  void OnTriggerStay(Collider&) override { ++triggerStay; }
  void OnTriggerExit(Collider&) override { ++triggerExit; }
  void OnCollisionEnter(const Collision& c) override {
    // The count is compared before it is incremented, so later enters are counted but leave
    // firstEnter as it was.
    if (collisionEnter++ == 0) firstEnter = c;
    others.push_back(c.gameObject->name());
    // Comes last because the line above still needs the other object's name.
    if (destroyOtherOnEnter) destroy(*c.gameObject);
  }
  void OnCollisionStay(const Collision&) override { ++collisionStay; }
  void OnCollisionExit(const Collision&) override { ++collisionExit; }
  void OnJointBreak(float force) override { breaks.push_back(force); }
  void OnMouseDown() override { ++mouseDown; }
  void OnMouseDrag() override { ++mouseDrag; }
  void OnMouseUp() override { ++mouseUp; }
};

inline constexpr float kG = 9.81f;

// A runtime whose every frame is exactly one physics step.
struct World {
  Runtime rt;
  // Static so that a test can take these options, change one such as frameTime, and construct its
  // own Runtime.
  static RuntimeOptions options() {
    RuntimeOptions o;
    o.assetDir = SEAMS_TEST_ASSETS;
    // Seconds per frame, so steps(50) simulates one second.
    o.frameTime = 0.02;
    return o;
  }
  World() : rt(options()) {}
  void steps(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
};

// With the default mass of zero no Rigidbody is added, and the box is static scenery whose
// getComponent<Rigidbody>() has nothing to find.
inline GameObject& box(const std::string& name, const Vector3& at, const Vector3& size, float mass = 0.0f) {
  GameObject& g = createGameObject(name);
  g.transform().setPosition(at);
  g.addComponent<BoxCollider>().setSize(size);
  if (mass > 0.0f) g.addComponent<Rigidbody>().setMass(mass);
  return g;
}

inline GameObject& ball(const std::string& name, const Vector3& at, float radius, float mass = 0.0f) {
  GameObject& g = createGameObject(name);
  g.transform().setPosition(at);
  g.addComponent<SphereCollider>().setRadius(radius);
  if (mass > 0.0f) g.addComponent<Rigidbody>().setMass(mass);
  return g;
}

// The y given is the top surface: the box is 1 thick and centred half a unit lower, so floorAt(0)
// spans -1 to 0. Tests look it up by the name "Floor".
inline GameObject& floorAt(float y) { return box("Floor", {0, y - 0.5f, 0}, {40, 1, 40}); }

}  // namespace physics_test
