#pragma once
// CoalMineController: coal rocks over the mine's shaft, held by a prop. While it holds, a clip
// can make the rocks tremble (VibrateRocks); once any coal mine's prop has given, the rocks fall
// and no coal mine trembles any more.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class CoalMineController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> coalRocks;
  static inline bool isJointBreaked = false;

  void OnEnable() override;
  void OnJointBreak(float breakForce) override;
  void VibrateRocks();
  static void Register(engine::TypeBuilder<CoalMineController>& t);
};
