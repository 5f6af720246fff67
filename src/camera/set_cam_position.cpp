/*
 * Disables the cameraFollow component on the referenced camera object when a collider tagged
 * ragdoll enters the trigger; without that reference or component nothing happens.
 */
#include "camera/set_cam_position.h"

#include "camera/camera_follow.h"

void SetCamPosition::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("ragdoll") || !originalCamPos) return;
  if (auto* follow = originalCamPos->getComponent<cameraFollow>()) follow->setEnabled(false);
}

void SetCamPosition::Register(engine::TypeBuilder<SetCamPosition>& t) {
  t.field("originalCamPos", &SetCamPosition::originalCamPos,
          "the camera object whose follower stops when the character arrives");
}

ENGINE_COMPONENT(SetCamPosition)
