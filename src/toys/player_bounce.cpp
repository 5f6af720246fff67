#include "toys/player_bounce.h"

#include "platform/physics/rigidbody.h"

void PlayerBounce::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("BouncySurface")) return;
  auto* rb = getComponent<engine::Rigidbody>();
  if (!rb) return;
  // Contacts arrive between physics steps, so the push is scaled by the fixed step: the same
  // bounce whatever the frame rate.
  rb->addForce(collision.gameObject->transform().up() * bounceForce * engine::Time::fixedDeltaTime());
}

void PlayerBounce::Register(engine::TypeBuilder<PlayerBounce>& t) {
  t.field("bounceForce", &PlayerBounce::bounceForce, "push off a bouncy surface");
}

ENGINE_COMPONENT(PlayerBounce)
