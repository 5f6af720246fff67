#pragma once
// MixerController: the blender. The character falling in is pulled down by the magnet for half
// a second, dragging stops, the blender shakes, and the character fades to red.
#include <memory>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

class magnetForce;

class MixerController : public engine::Component {
 public:
  bool isOnce = false;
  engine::Ref<class magnetForce> magnetForce;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> blade;
  engine::Ref<engine::Tween> mixerVibrate;
  engine::Ref<engine::Renderer> ragdollRenderer;
  engine::Ref<engine::GameObject> forcePoint;

  static constexpr float kPullTime = 0.5f;
  static constexpr float kFadeStep = 0.01f;

  void OnTriggerEnter(engine::Collider& other) override;
  void Delay();
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  static void Register(engine::TypeBuilder<MixerController>& t);
};
