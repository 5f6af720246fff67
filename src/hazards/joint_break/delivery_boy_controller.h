#pragma once
// DeliveryBoyController: the delivery boy's stack of boxes. When the strap's joint gives the
// boxes fall.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class DeliveryBoyController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> boxes;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<DeliveryBoyController>& t);
};
