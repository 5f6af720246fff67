#include "platform/physics/constant_force.h"

#include "platform/physics/rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
  Rigidbody* rb = getComponent<Rigidbody>();
  if (!rb) return;
  rb->addForce(force);
  rb->addRelativeForce(relativeForce);
  rb->addTorque(torque);
  rb->addRelativeTorque(relativeTorque);
}

void ConstantForce::Register(TypeBuilder<ConstantForce>& t) {
  t.field("force", &ConstantForce::force);
  t.field("relativeForce", &ConstantForce::relativeForce);
  t.field("torque", &ConstantForce::torque);
  t.field("relativeTorque", &ConstantForce::relativeTorque);
}

ENGINE_COMPONENT(ConstantForce)

}  // namespace engine
