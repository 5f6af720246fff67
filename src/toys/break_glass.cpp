/*
 * Swaps a whole pane for a shard set and then destroys the pane. Hard collisions and taps lead to
 * BreakIt, which GlassBreaker also calls after testing the pane's speed and momentum settings
 * itself. The state flag broken_ lets one successful break through.
 */
#include "toys/break_glass.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

void BreakGlass::OnCollisionEnter(const engine::Collision& collision) {
  // The comparison is strict: an impulse equal to forceTreshold leaves the pane whole.
  if (glm::length(collision.impulse) > forceTreshold) BreakIt();
}

void BreakGlass::OnMouseDown() {
  if (BreakByClick) BreakIt();
}

void BreakGlass::BreakIt() {
  // One hit can arrive both through OnCollisionEnter here and through GlassBreaker; without this
  // check each would place its own shards.
  if (broken_) return;
  std::vector<engine::GameObject*> sets;
  // Unset slots are dropped first, so the pick below cannot land on a null template.
  for (const auto& s : BrokenGlassGO) {
    if (s) sets.push_back(s.get());
  }
  if (sets.empty()) {
    if (!warned_) engine::log::warning(gameObject().name() + ": a glass pane with no shard sets; it stays whole");
    warned_ = true;
    return;
  }
  // Set only once a shard set is certain, so a pane that had none can still break after one is
  // assigned.
  broken_ = true;
  // The integer range has to exclude its upper end: with three sets the index must be 0, 1 or 2.
  engine::GameObject* chosen = sets[static_cast<size_t>(engine::Random::range(0, static_cast<int>(sets.size())))];
  engine::GameObject& shards = engine::instantiate(*chosen, transform().position(), transform().rotation());
  // No parent is passed to instantiate, so the pane's world scale is given to the shards as their
  // local scale.
  shards.transform().setLocalScale(transform().lossyScale());
  BrokenGlassInstance = &shards;
  // Only direct children are treated as shards; deeper objects keep the template's material and
  // mass.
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
  t.field("BrokenGlassGO", &C::BrokenGlassGO, "shard templates placed where the pane was when it breaks");
  t.field("ShardMaterial", &C::ShardMaterial, "material given to every shard");
  t.field("ShardMass", &C::ShardMass, "mass of each shard, kilograms");
  t.field("ShardsLifetime", &C::ShardsLifetime, "time until the shards are removed, seconds; 0 or less: never");
  t.field("BreakSound", &C::BreakSound, "play the break sound");
  t.field("SoundEmitter", &C::SoundEmitter, "template of the object that plays the break sound");
  t.field("SoundEmitterLifetime", &C::SoundEmitterLifetime, "time until the sound's object is removed, seconds");
  t.field("forceTreshold", &C::forceTreshold, "impulse of a hit above which the pane breaks, newton seconds");
  t.field("BreakByClick", &C::BreakByClick, "a tap breaks the pane");
  t.field("BreakByVelocity", &C::BreakByVelocity, "a hit faster than BreakVelocity breaks the pane");
  t.field("BreakVelocity", &C::BreakVelocity, "relative speed that breaks the pane, metres per second");
  t.field("BreakByImpulse", &C::BreakByImpulse, "a hit of more than BreakImpulse breaks the pane");
  t.field("BreakImpulse", &C::BreakImpulse, "relative speed times mass that breaks the pane, newton seconds");
  t.field("SlowdownCoefficient", &C::SlowdownCoefficient,
          "share of its speed a body keeps after breaking through, 0..1");
  t.method("BreakIt", &C::BreakIt);
}

ENGINE_COMPONENT(BreakGlass)
