/*
 * Switches the animator off while the doll is held. If Start() found a forcePoint, its IsPicked
 * decides on each frame; otherwise button presses and lifts do.
 */
#include "character/ragdoll_anim_manager.h"

void ragdollAnimManager::Start() {
  anim = getComponent<engine::Animator>();
  forcePoint = engine::findObjectOfType<class forcePoint>();
}

void ragdollAnimManager::Update() {
  if (!anim) return;
  if (forcePoint) {
    anim->setEnabled(!forcePoint->IsPicked);
    return;
  }
  if (engine::Input::GetMouseButtonDown(0)) anim->setEnabled(false);
  if (engine::Input::GetMouseButtonUp(0)) anim->setEnabled(true);
}

ENGINE_COMPONENT(ragdollAnimManager)
