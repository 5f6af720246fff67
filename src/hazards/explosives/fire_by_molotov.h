#pragma once
// fireByMolotov: the fire bomb. The first thing to enter it lights the fire objects, puts out
// the cans 0.2 s later, hides the bomb and blasts every part in range 0.3 s after the entry.
#include <vector>

#include "hazards/explosives/contact_bomb.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

class fireByMolotov : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> turnOffObject;
  std::vector<engine::Ref<engine::GameObject>> turnOnObject;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<class bomb> bomb;
  bool isentered = false;

  static constexpr float kCansOff = 0.2f;
  static constexpr float kBlast = 0.3f;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void turnOfCans();
  void bombBlast();
  static void Register(engine::TypeBuilder<fireByMolotov>& t);
};
