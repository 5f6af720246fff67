/*
 * Flips the shop panel that GameManager holds, and asks the event system what lies under the
 * pointer. The component has no state of its own: the panel's activity is read afresh on each
 * toggle.
 */
#include "flow/shop_manager.h"

#include "flow/game_manager.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

bool ShopManager::IsPointerOverUIObject() {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  return !engine::EventSystem::raycastAll({pointer.x, pointer.y}).empty();
}

void ShopManager::ShopEnableDisable() {
  // Without a game manager or a shop panel the button does nothing.
  if (!GameManager::instance || !GameManager::instance->shopPanel) return;
  engine::GameObject& panel = *GameManager::instance->shopPanel;
  panel.setActive(!panel.activeInHierarchy());
}

void ShopManager::Register(engine::TypeBuilder<ShopManager>& t) {
  t.method("ShopEnableDisable", &ShopManager::ShopEnableDisable);
}

ENGINE_COMPONENT(ShopManager)
