#pragma once
// AppController_GP: conversions between the 1280 x 720 reference layout and screen pixels, and
// switching groups of objects or their colliders at once.
#include <vector>

#include "platform/engine.h"

class AppController_GP : public engine::Component {
 public:
  static inline bool adShowing = false;

  // Reference units to pixels.
  static float getMWidth(float pWidth);
  static float getMHeight(float pHeight);
  // Pixels to reference units.
  static float getRWidth(float pWidth);
  static float getRHeight(float pHeight);

  static void ButtonsOff(const std::vector<engine::GameObject*>& offButton, bool trueOrFalse);
  static void CollidersOff(const std::vector<engine::GameObject*>& offCollider, bool trueOrFalse);

  static void Register(engine::TypeBuilder<AppController_GP>&) {}
};
