#pragma once
// ToasterInContact: the toaster's slot. The character entering a free slot starts the toaster.
#include "platform/engine.h"
#include "platform/physics/collider.h"

class toaster;

class ToasterInContact : public engine::Component {
 public:
  engine::Ref<class toaster> toaster;
  bool isEntered = false;

  void OnTriggerEnter(engine::Collider& other) override;
  static void Register(engine::TypeBuilder<ToasterInContact>& t);
};
