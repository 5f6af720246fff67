#pragma once
// CamShakeOnEnable: lets an animation clip or a control start the level's camera shake.
#include "platform/engine.h"

class CamShakeOnEnable : public engine::Component {
 public:
  void CameraShake();
  static void Register(engine::TypeBuilder<CamShakeOnEnable>& t);
};
