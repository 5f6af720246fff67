/*
 * Adds a turn each frame; rotDir is not normalised, so (0, 2, 0) turns twice as fast as (0, 1, 0).
 */
#include "toys/rotate_obj.h"

void RotateObj::Update() { transform().rotate(rotDir * rotateSpeed * engine::Time::deltaTime()); }

void RotateObj::Register(engine::TypeBuilder<RotateObj>& t) {
  t.field("rotateSpeed", &RotateObj::rotateSpeed, "turning rate, degrees per second per unit of rotDir");
  t.field("rotDir", &RotateObj::rotDir, "axes to turn about, scaled by rotateSpeed");
}

ENGINE_COMPONENT(RotateObj)
