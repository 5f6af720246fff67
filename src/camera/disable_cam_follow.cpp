/*
 * Switches off up to two camera followers the first time an object tagged ragdoll hits this one;
 * isOnce then makes later collisions return early.
 */
#include "camera/disable_cam_follow.h"

#include "platform/physics/physics.h"

void DisableCamFollow::OnCollisionEnter(const engine::Collision& collision) {
  if (isOnce || !collision.gameObject || !collision.gameObject->compareTag("ragdoll")) return;
  isOnce = true;
  // Each follower is tested on its own, so either may be left unset.
  if (camFollow) camFollow->setEnabled(false);
  if (smoothFollow) smoothFollow->setEnabled(false);
}

void DisableCamFollow::Register(engine::TypeBuilder<DisableCamFollow>& t) {
  t.field("camFollow", &DisableCamFollow::camFollow, "the follower stopped when the character arrives");
  t.field("smoothFollow", &DisableCamFollow::smoothFollow, "the other follower stopped with it");
  t.field("isOnce", &DisableCamFollow::isOnce, "one-shot guard");
}

ENGINE_COMPONENT(DisableCamFollow)
