#include "toys/break_glass.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

void BreakGlass::OnCollisionEnter(const engine::Collision& collision) {
  if (glm::length(collision.impulse) > forceTreshold) BreakIt();
}

void BreakGlass::OnMouseDown() {
  if (BreakByClick) BreakIt();
}

void BreakGlass::BreakIt() {
  if (broken_) return;
  std::vector<engine::GameObject*> sets;
  for (const auto& s : BrokenGlassGO) {
    if (s) sets.push_back(s.get());
  }
  if (sets.empty()) {
    if (!warned_) engine::log::warning(gameObject().name() + ": a glass pane with no shard sets; it stays whole");
    warned_ = true;
    return;
  }
  broken_ = true;
  engine::GameObject* chosen = sets[static_cast<size_t>(engine::Random::range(0, static_cast<int>(sets.size())))];
  engine::GameObject& shards = engine::instantiate(*chosen, transform().position(), transform().rotation());
  shards.transform().setLocalScale(transform().lossyScale());
  BrokenGlassInstance = &shards;
  for (int i = 0; i < shards.transform().childCount(); ++i) {
    engine::GameObject& shard = shards.transform().child(i)->gameObject();
    if (auto* r = shard.getComponent<engine::Renderer>(); r && ShardMaterial) r->setMaterial(ShardMaterial);
    if (auto* rb = shard.getComponent<engine::Rigidbody>()) rb->setMass(ShardMass);
  }
  if (BreakSound && SoundEmitter) {
    engine::GameObject& sound = engine::instantiate(*SoundEmitter, transform().position(), transform().rotation());
    engine::destroy(sound, SoundEmitterLifetime);
  }
  if (ShardsLifetime > 0.0f) engine::destroy(shards, ShardsLifetime);
  engine::destroy(gameObject());
}

void BreakGlass::Register(engine::TypeBuilder<BreakGlass>& t) {
  using C = BreakGlass;
  t.field("BrokenGlassGO", &C::BrokenGlassGO);
  t.field("ShardMaterial", &C::ShardMaterial);
  t.field("ShardMass", &C::ShardMass);
  t.field("ShardsLifetime", &C::ShardsLifetime);
  t.field("BreakSound", &C::BreakSound);
  t.field("SoundEmitter", &C::SoundEmitter);
  t.field("SoundEmitterLifetime", &C::SoundEmitterLifetime);
  t.field("forceTreshold", &C::forceTreshold);
  t.field("BreakByClick", &C::BreakByClick);
  t.field("BreakByVelocity", &C::BreakByVelocity);
  t.field("BreakVelocity", &C::BreakVelocity);
  t.field("BreakByImpulse", &C::BreakByImpulse);
  t.field("BreakImpulse", &C::BreakImpulse);
  t.field("SlowdownCoefficient", &C::SlowdownCoefficient);
  t.method("BreakIt", &C::BreakIt);
}

ENGINE_COMPONENT(BreakGlass)
