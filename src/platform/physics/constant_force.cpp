/*
 * Pushes the rigid body on the same object with two forces and two torques at every fixed update,
 * and registers those four vectors as editable fields.
 */
#include "platform/physics/constant_force.h"

#include "platform/physics/rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
  Rigidbody* rb = getComponent<Rigidbody>();
  // The body is looked up anew each step, so an object without one is simply skipped until it has
  // one.
  if (!rb) return;
  rb->addForce(force);
  rb->addRelativeForce(relativeForce);
  rb->addTorque(torque);
  rb->addRelativeTorque(relativeTorque);
}

void ConstantForce::Register(TypeBuilder<ConstantForce>& t) {
  t.field("force", &ConstantForce::force, "force added every physics step in world space, newtons");
  t.field("relativeForce", &ConstantForce::relativeForce,
          "force added every physics step in the object's space, newtons");
  t.field("torque", &ConstantForce::torque, "torque added every physics step in world space, newton metres");
  t.field("relativeTorque", &ConstantForce::relativeTorque,
          "torque added every physics step in the object's space, newton metres");
}

ENGINE_COMPONENT(ConstantForce)

}  // namespace engine
