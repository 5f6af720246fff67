#pragma once
// TableCon: the touch that drops the character on the table stiffens it a little.
#include "platform/engine.h"
#include "platform/puppet/puppet.h"

class TableCon : public engine::Component {
 public:
  engine::Ref<engine::Puppet> puppetMaster;

  static constexpr float kPinWeight = 0.55f;

  void Update() override;
  static void Register(engine::TypeBuilder<TableCon>& t);
};
