/*
 * Blends the object over and over from the pose saved in Start to the target's pose. Start also
 * schedules TriggerLerp, which opens the AllowLerp gate; until then, or without a target, Update
 * does nothing. Progress is kept in t, which falls back to 0 after each glide.
 */
#include "toys/move_to_target_generic.h"

void MovetoTargetGeneric::Start() {
  initialPos = transform().position();
  initialRot = transform().rotation();
  t = 0.0f;
  invoke("TriggerLerp", initialWait);
}

void MovetoTargetGeneric::TriggerLerp() { AllowLerp = true; }

void MovetoTargetGeneric::Update() {
  if (!AllowLerp || !target) return;
  // A glide of no length arrives at once: it shows the start pose every frame.
  t = timeToLerp > 0.0f ? t + engine::Time::deltaTime() / timeToLerp : 1.0f;
  const float k = glm::clamp(t, 0.0f, 1.0f);
  // The target's pose is read anew each frame, so a moving target is followed. k is the clamped t,
  // so a long last frame cannot carry the object past it.
  transform().setPosition(glm::mix(initialPos, target->transform().position(), k));
  if (AdoptRotation) transform().setRotation(glm::slerp(initialRot, target->transform().rotation(), k));
  if (t >= 1.0f) {
    // The excess over 1 is dropped, and the jump back replaces the end pose set above within the
    // same frame.
    t = 0.0f;
    transform().setPositionAndRotation(initialPos, initialRot);
  }
}

void MovetoTargetGeneric::Register(engine::TypeBuilder<MovetoTargetGeneric>& r) {
  using C = MovetoTargetGeneric;
  r.field("target", &C::target, "where the object glides to");
  r.field("timeToLerp", &C::timeToLerp, "length of one glide, seconds");
  r.field("initialWait", &C::initialWait, "wait before the first glide, seconds");
  r.field("AdoptRotation", &C::AdoptRotation, "also turn towards the target's rotation");
  r.field("AllowLerp", &C::AllowLerp, "set once gliding has begun");
  r.field("t", &C::t, "progress of the glide, 0..1");
  r.field("initialPos", &C::initialPos, "position the glide starts from, metres");
  r.field("initialRot", &C::initialRot, "rotation the glide starts from");
  r.method("TriggerLerp", &C::TriggerLerp);
}

ENGINE_COMPONENT(MovetoTargetGeneric)
