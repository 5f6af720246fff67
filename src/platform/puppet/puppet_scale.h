#pragma once
// PuppetScale: scales a whole doll by masterScale: its transforms (and with them the colliders,
// joint anchors and the animated model), and its masses by the cube of the scale, so that a
// doll twice as tall weighs eight times as much and moves like the same doll seen closer.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace engine {

class PuppetScale : public Component {
 public:
  float masterScale = 1.0f;

  void Start() override;
  void Update() override;
  float appliedScale() const { return applied_; }

  static void Register(TypeBuilder<PuppetScale>& t);

 private:
  void apply();
  float applied_ = 1.0f;
};

}  // namespace engine
