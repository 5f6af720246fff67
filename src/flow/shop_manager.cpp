#include "flow/shop_manager.h"

#include "flow/game_manager.h"
#include "platform/ui/event_system.h"

bool ShopManager::IsPointerOverUIObject() {
  return !engine::EventSystem::raycastAll(engine::Vector2(engine::Input::mousePosition())).empty();
}

void ShopManager::ShopEnableDisable() {
  GameManager* gm = GameManager::instance.get();
  if (!gm || !gm->shopPanel) return;
  gm->shopPanel->setActive(!gm->shopPanel->activeInHierarchy());
}

ENGINE_COMPONENT(ShopManager)
