#pragma once
// ShopManager: the shop panel's toggle, and the test every touch handler makes first: is the
// pointer over the interface?
#include "platform/engine.h"

class ShopManager : public engine::Component {
 public:
  // True when any interface element that takes pointer rays lies under the pointer.
  static bool IsPointerOverUIObject();
  // Shows the game manager's shop panel when it is hidden, hides it when it shows.
  void ShopEnableDisable();

  static void Register(engine::TypeBuilder<ShopManager>& t) {
    t.method("ShopEnableDisable", &ShopManager::ShopEnableDisable);
  }
};
