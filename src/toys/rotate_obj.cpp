#include "toys/rotate_obj.h"

void RotateObj::Update() { transform().rotate(rotDir * rotateSpeed * engine::Time::deltaTime()); }

void RotateObj::Register(engine::TypeBuilder<RotateObj>& t) {
  t.field("rotateSpeed", &RotateObj::rotateSpeed);
  t.field("rotDir", &RotateObj::rotDir);
}

ENGINE_COMPONENT(RotateObj)
