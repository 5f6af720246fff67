#pragma once
// What the joint-break hazards share: hiding the hint, letting frozen bodies go (or freezing
// them), and telling whether a joint has gone. A joint that broke in this frame still exists
// until the frame's end, marked as going, so "gone" is either.
#include <vector>

#include "flow/game_manager.h"
#include "platform/engine.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace hazards {

// The hint goes with the finger icon once the hazard fires.
inline void hideHand(engine::GameObject* hand) {
  if (hand) hand->setActive(false);
  if (GameManager* gm = GameManager::Instance(); gm && gm->fingerIcon) gm->fingerIcon->gameObject().setActive(false);
}

// Kinematic on: frozen where it is; off: the body falls and is pushed about. Empty entries of a
// level's list are passed over.
inline void setKinematic(const std::vector<engine::Ref<engine::Rigidbody>>& bodies, bool frozen) {
  for (const auto& rb : bodies) {
    if (rb) rb->setIsKinematic(frozen);
  }
}

template <class J>
bool jointGone(const engine::Ref<J>& joint) {
  return !joint || joint->isBeingDestroyed();
}

// Plays every tween on the object (the hazard's one tween there, set in the level).
inline void playTweensOn(engine::GameObject* object) {
  if (object) engine::Tweens::play(*object);
}

inline void killTweensOn(engine::GameObject* object) {
  if (object) engine::Tweens::killAll(*object);
}

inline engine::GameObject* parentObject(const engine::Component& c) {
  engine::Transform* parent = c.transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

}  // namespace hazards
