/*
 * Switches a scene between its in-game object and three overlay panels through button handlers
 * that share one set of object references. Opening a panel activates it and turns gameOn off;
 * btnBack undoes that for whichever panel is up, while btnBackMainMenu hides the panels and leaves
 * the scene. Register publishes the fields and handlers to the engine by name.
 */
#include "flow/game_play_test_gp.h"

namespace {
// An empty reference is skipped, so the handlers still work in a scene that leaves some panels
// unassigned.
void setActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}
}  // namespace

// Touches only the given panel and gameOn. The other panels keep their state, which is why btnBack
// clears all three.
void GamePlayTest_GP::showOnly(const engine::Ref<engine::GameObject>& panel) {
  setActive(panel, true);
  setActive(gameOn, false);
}

void GamePlayTest_GP::btnPause() { showOnly(pasuePannel); }
void GamePlayTest_GP::btnGameOver() { showOnly(gameOverPannel); }

void GamePlayTest_GP::btnGameSuccess() { showOnly(gameSuccessPannel); }

void GamePlayTest_GP::btnBack() {
  setActive(pasuePannel, false);
  setActive(gameOverPannel, false);
  setActive(gameSuccessPannel, false);
  setActive(gameOn, true);
}

// Unlike btnBack, this leaves gameOn as it is, because the scene is about to be replaced.
void GamePlayTest_GP::btnBackMainMenu() {
  setActive(pasuePannel, false);
  setActive(gameOverPannel, false);
  setActive(gameSuccessPannel, false);
  engine::SceneManager::loadScene(1);
}

void GamePlayTest_GP::Register(engine::TypeBuilder<GamePlayTest_GP>& t) {
  t.field("pasuePannel", &GamePlayTest_GP::pasuePannel, "the pause panel of the gameplay test scene");
  t.field("gameOverPannel", &GamePlayTest_GP::gameOverPannel, "the game-over panel of the gameplay test scene");
  t.field("gameSuccessPannel", &GamePlayTest_GP::gameSuccessPannel, "the success panel of the gameplay test scene");
  t.field("gameOn", &GamePlayTest_GP::gameOn, "the in-game panel of the gameplay test scene");
  t.field("lodingPannel", &GamePlayTest_GP::lodingPannel, "the loading panel of the gameplay test scene");
  t.method("btnPause", &GamePlayTest_GP::btnPause);
  t.method("btnGameOver", &GamePlayTest_GP::btnGameOver);
  t.method("btnGameSuccess", &GamePlayTest_GP::btnGameSuccess);
  t.method("btnBack", &GamePlayTest_GP::btnBack);
  t.method("btnBackMainMenu", &GamePlayTest_GP::btnBackMainMenu);
}

ENGINE_COMPONENT(GamePlayTest_GP)
