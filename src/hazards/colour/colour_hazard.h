#pragma once
// What the colour-changing hazards share: collecting the character's parts, the frame-counted
// colour fade with a member's own step, the puppet swap, and the recolour of one material by
// index. Each hazard keeps its own IeChangeColor and break routine on top of these.
#include <memory>
#include <string>
#include <vector>

#include "hazards/contact/break_parts.h"
#include "hazards/contact/break_ragdoll_with_time_force_and_change_color.h"
#include "hazards/contact/head_collision_break.h"
#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace hazards {

inline constexpr float kColourFadeTime = 2.0f;
inline constexpr float kColourFadeStep = 0.02f;
inline const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

inline void collectParts(engine::GameObject* puppetMaster, std::vector<engine::Ref<headCollisionBreak>>& parts,
                         std::vector<engine::Ref<engine::Rigidbody>>* bodies) {
  if (!puppetMaster) return;
  for (headCollisionBreak* h : puppetMaster->getComponentsInChildren<headCollisionBreak>(true)) parts.emplace_back(h);
  if (!bodies) return;
  for (engine::Rigidbody* rb : puppetMaster->getComponentsInChildren<engine::Rigidbody>(true)) bodies->emplace_back(rb);
}

// The fade of one material: the percent grows by `step` every frame until `duration` seconds of
// frame time have passed, then one more frame.
inline engine::Routine colourFade(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                  engine::Color secondColor, float step, float startWait = 0.0f) {
  if (startWait > 0.0f) co_await engine::WaitForSeconds(startWait);
  float elapsedTime = 0.0f;
  float percent = 0.0f;
  do {
    BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(*material, firstColor, secondColor, percent);
    percent += step;
    elapsedTime += engine::Time::deltaTime();
    co_await engine::WaitForEndOfFrame{};
  } while (elapsedTime < kColourFadeTime);
  co_await engine::NextFrame{};
}

// The character changes from its animated double to the physical one: the physical
// character's parent becomes a root object where it stands.
inline void puppetSwap(engine::GameObject* puppetMaster, engine::GameObject* dummyRagdoll) {
  if (!puppetMaster) return;
  if (engine::Transform* parent = puppetMaster->transform().parent()) parent->setParent(nullptr, true);
  if (dummyRagdoll) dummyRagdoll->setActive(false);
  puppetMaster->setActive(true);
}

// The one material a hazard recolours, or null with a warning naming the hazard when the
// renderer has no material at that index.
inline std::shared_ptr<engine::Material> materialAt(const engine::Component& hazard, engine::Renderer& renderer,
                                                    size_t index) {
  std::vector<std::shared_ptr<engine::Material>>& list = renderer.materials();
  if (index < list.size()) return list[index];
  engine::log::warning(hazard.gameObject().name() + ": the character's renderer has no material " +
                       std::to_string(index) + " to recolour (it has " + std::to_string(list.size()) + ")");
  return nullptr;
}

}  // namespace hazards
