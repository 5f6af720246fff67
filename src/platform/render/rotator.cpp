/*
 * Turns an object by a fixed Euler step per physics tick, multiplied on the right so it follows
 * the object's own axes.
 */
#include "platform/render/rotator.h"

#include "platform/core/transform.h"

namespace engine {

void Rotator::FixedUpdate() { transform().setLocalRotation(transform().localRotation() * eulerDegrees(rotateVector)); }

void Rotator::Register(TypeBuilder<Rotator>& t) {
  t.field("rotateVector", &Rotator::rotateVector, "turn about each axis at every physics step (50 a second), degrees");
}

ENGINE_COMPONENT(Rotator)

}  // namespace engine
