#pragma once
// AdsTest_GP: a development test menu of two pages and a way into the gameplay scene.
#include "platform/engine.h"

class AdsTest_GP : public engine::Component {
 public:
  engine::Ref<engine::GameObject> MainMenuPannel;
  engine::Ref<engine::GameObject> selectionPannel;

  void BtnMainMenu();
  void BtnSelection();
  void BtnGamePlay();

  static void Register(engine::TypeBuilder<AdsTest_GP>& t);
};
