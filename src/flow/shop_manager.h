#pragma once
// ShopManager: the shop panel's toggle, and the test the touch handlers make before they react:
// is the pointer over an interface element?
#include "platform/engine.h"

class ShopManager : public engine::Component {
 public:
  // Whether any element that takes pointer rays lies under the pointer, shown or not.
  static bool IsPointerOverUIObject();

  void ShopEnableDisable();

  static void Register(engine::TypeBuilder<ShopManager>& t);
};
