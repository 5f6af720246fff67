/*
 * Remembers the body's velocity at each physics step and, on hitting a BreakGlass pane, tests the
 * pane's own thresholds to decide whether to break it. The remembered value is needed because the
 * collision has already changed the body's velocity when the hit is reported.
 */
#include "toys/glass_breaker.h"

#include "platform/physics/physics.h"
#include "toys/break_glass.h"

void GlassBreaker::Start() { rigidbody = gameObject().getComponent<engine::Rigidbody>(); }

void GlassBreaker::FixedUpdate() {
  if (rigidbody) vel = rigidbody->velocity();
}

void GlassBreaker::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  BreakGlass* glass = collision.gameObject->getComponent<BreakGlass>();
  if (!glass) return;
  g = glass;
  if (rigidbody) rigidbody->setVelocity(glass->SlowdownCoefficient * vel);
  const float relative = glm::length(collision.relativeVelocity);
  const float mass = rigidbody ? rigidbody->mass() : 0.0f;
  // Momentum is tried only if the speed test fails: with BreakByImpulse on and default limits, 3
  // kilograms at 1 metre per second breaks the pane.
  if (glass->BreakByVelocity && relative >= glass->BreakVelocity) {
    glass->BreakIt();
  } else if (glass->BreakByImpulse && relative * mass >= glass->BreakImpulse) {
    glass->BreakIt();
  }
}

void GlassBreaker::Register(engine::TypeBuilder<GlassBreaker>& t) {
  t.field("rigidbody", &GlassBreaker::rigidbody, "the body whose hits break glass");
  t.field("vel", &GlassBreaker::vel, "the body's velocity before the hit, metres per second");
}

ENGINE_COMPONENT(GlassBreaker)
