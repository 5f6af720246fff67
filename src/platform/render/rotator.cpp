#include "platform/render/rotator.h"

#include "platform/core/transform.h"

namespace engine {

void Rotator::FixedUpdate() { transform().setLocalRotation(transform().localRotation() * eulerDegrees(rotateVector)); }

void Rotator::Register(TypeBuilder<Rotator>& t) { t.field("rotateVector", &Rotator::rotateVector, "turning rate about each axis, degrees per second"); }

ENGINE_COMPONENT(Rotator)

}  // namespace engine
