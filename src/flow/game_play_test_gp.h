#pragma once
// GamePlayTest_GP: a development panel set: pause, game over and success panels over the game.
#include "platform/engine.h"

class GamePlayTest_GP : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pasuePannel;
  engine::Ref<engine::GameObject> gameOverPannel;
  engine::Ref<engine::GameObject> gameSuccessPannel;
  engine::Ref<engine::GameObject> gameOn;
  engine::Ref<engine::GameObject> lodingPannel;

  void btnPause();
  void btnGameOver();
  void btnGameSuccess();
  void btnBack();
  void btnBackMainMenu();

  static void Register(engine::TypeBuilder<GamePlayTest_GP>& t);

 private:
  void showOnly(const engine::Ref<engine::GameObject>& panel);
};
