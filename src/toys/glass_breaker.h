#pragma once
// GlassBreaker: on a moving body, breaks the panes it hits fast (or hard) enough and loses part
// of its speed going through.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class BreakGlass;

class GlassBreaker : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Vector3 vel{0.0f};
  engine::Ref<BreakGlass> g;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  static void Register(engine::TypeBuilder<GlassBreaker>& t);
};
