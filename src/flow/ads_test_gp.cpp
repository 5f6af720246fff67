/*
 * Switches between two menu pages and loads the gameplay scene by name. Each page handler sets
 * both panels, so the outcome does not depend on which page was showing before.
 */
#include "flow/ads_test_gp.h"

namespace {
void setActive(const engine::Ref<engine::GameObject>& g, bool on) {
  // An unassigned panel is skipped, so the other one still switches.
  if (g) g->setActive(on);
}
}  // namespace

void AdsTest_GP::BtnMainMenu() {
  setActive(MainMenuPannel, true);
  setActive(selectionPannel, false);
}

void AdsTest_GP::BtnSelection() {
  setActive(MainMenuPannel, false);
  setActive(selectionPannel, true);
}

void AdsTest_GP::BtnGamePlay() { engine::SceneManager::loadScene("Gameplay"); }

void AdsTest_GP::Register(engine::TypeBuilder<AdsTest_GP>& t) {
  t.field("MainMenuPannel", &AdsTest_GP::MainMenuPannel, "the main-menu panel of the advert test scene");
  t.field("selectionPannel", &AdsTest_GP::selectionPannel, "the selection panel of the advert test scene");
  t.method("BtnMainMenu", &AdsTest_GP::BtnMainMenu);
  t.method("BtnSelection", &AdsTest_GP::BtnSelection);
  t.method("BtnGamePlay", &AdsTest_GP::BtnGamePlay);
}

ENGINE_COMPONENT(AdsTest_GP)
