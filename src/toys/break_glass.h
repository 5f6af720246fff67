#pragma once
// BreakGlass: a pane that shatters on a hard hit, on a tap (BreakByClick) or when a body
// carrying GlassBreaker hits it fast enough. It is swapped for one of its shard sets, picked at
// random, whose shards get the shard material and mass and live ShardsLifetime seconds.
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/render/material.h"

class BreakGlass : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> BrokenGlassGO;
  std::shared_ptr<engine::Material> ShardMaterial;
  float ShardMass = 0.5f;
  float ShardsLifetime = 3.0f;
  bool BreakSound = true;
  engine::Ref<engine::GameObject> SoundEmitter;
  float SoundEmitterLifetime = 2.0f;
  float forceTreshold = 500.0f;
  bool BreakByClick = false;
  bool BreakByVelocity = true;
  float BreakVelocity = 2.0f;
  bool BreakByImpulse = false;
  float BreakImpulse = 2.0f;
  float SlowdownCoefficient = 0.6f;
  engine::Ref<engine::GameObject> BrokenGlassInstance;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnMouseDown() override;
  // Breaks the pane at once. A pane without shard sets says so once and stays whole.
  void BreakIt();
  static void Register(engine::TypeBuilder<BreakGlass>& t);

 private:
  bool broken_ = false;
  bool warned_ = false;
};
