#include "toys/rotate.h"

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
  angle.x += engine::Time::deltaTime() * speed;
  transform().setEulerAngles(angle);
}

void Rotate::Register(engine::TypeBuilder<Rotate>& t) {
  t.field("speed", &Rotate::speed);
  t.field("angle", &Rotate::angle);
}

ENGINE_COMPONENT(Rotate)
