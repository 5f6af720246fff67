#pragma once
// UseOfPrefListner: the persistent bridge object that keeps the publisher plugin informed of
// scene changes and calls its handler a few times in the first seconds.
#include "platform/engine.h"

class UseOfPrefListner : public engine::Component {
 public:
  void Awake() override;

  void SetWaitTimer();
  void SetHandler();

  static void Register(engine::TypeBuilder<UseOfPrefListner>& t);
};
