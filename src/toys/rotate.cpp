/*
 * Keeps its own Euler angles and writes all three every frame, so a turn given to the object
 * elsewhere is overwritten.
 */
#include "toys/rotate.h"

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
  angle.x += engine::Time::deltaTime() * speed;
  transform().setEulerAngles(angle);
}

void Rotate::Register(engine::TypeBuilder<Rotate>& t) {
  t.field("speed", &Rotate::speed, "turning rate about x, degrees per second");
  t.field("angle", &Rotate::angle, "the current Euler angles, degrees; taken from the object at start");
}

ENGINE_COMPONENT(Rotate)
