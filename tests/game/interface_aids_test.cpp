// The small interface components: the pointer-over-interface test, the shop toggle, the
// tutorial hint, screen conversions, the frame-time label and slow motion.
#include "flow/app_controller_gp.h"
#include "flow/debug_only.h"
#include "flow/fps_display.h"
#include "flow/level_fade.h"
#include "flow/level_manager.h"
#include "flow/settings.h"
#include "flow/shop_manager.h"
#include "flow/slowmo_toggler.h"
#include "flow/tutorial_controller.h"
#include "flow_support.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

using namespace flow_test;

namespace {

TEST(ShopManager, ThePointerTestSeesButtonsAndNothingElse) {
  Game g;
  g.gameplay(1);
  g.frames(2);  // the loading cover is gone
  struct Point {
    engine::Vector2 at;
    bool overInterface;
  };
  // 540 x 960: the restart button sits in the top-left corner; the level is below the badge.
  for (const Point& p : {Point{{60, 920}, true}, Point{{270, 480}, false}, Point{{270, 40}, false}}) {
    // The pointer is held down for a frame before the question is asked and released for a frame
    // afterwards, so that one point does not carry over into the next.
    g.rt.input().pointerDown(p.at);
    g.frames(1);
    EXPECT_EQ(ShopManager::IsPointerOverUIObject(), p.overInterface) << p.at.x << "," << p.at.y;
    g.rt.input().pointerUp(p.at);
    g.frames(1);
  }
}

TEST(ShopManager, TheToggleFlipsTheShopPanel) {
  Game g;
  GameManager& gm = g.gameplay(1);
  engine::GameObject& shop = engine::createGameObject("Shop");
  // The toggle is never given the panel directly. It reaches it through the game manager, so this
  // must be set before the first toggle.
  gm.shopPanel = &shop;
  ShopManager& toggle = engine::createGameObject("Shop Button").addComponent<ShopManager>();
  // A new object starts active, so the first toggle hides it and the second shows it again.
  toggle.ShopEnableDisable();
  EXPECT_FALSE(shop.activeSelf());
  toggle.ShopEnableDisable();
  EXPECT_TRUE(shop.activeSelf());
}

TEST(TutorialController, HidesAtTheFirstTouchAndForGoodOnceComplete) {
  Game g;
  engine::GameObject& hint = engine::createGameObject("Hint");
  // The hand is a child of the hint and carries the component. That lets the test tell the two
  // kinds of hiding apart: a touch switches off the hand alone, completion switches off its
  // parent.
  engine::GameObject& hand = engine::createGameObject("Hand", &hint.transform());
  TutorialController& tutorial = hand.addComponent<TutorialController>();
  // The key is set before the first frame, because the component looks up at its start whether
  // this tutorial is already done.
  tutorial.tutorialKey = "DragTutorial";
  g.frames(2);
  EXPECT_TRUE(hand.activeSelf());
  g.rt.input().pointerDown({100, 100});
  g.frames(1);
  EXPECT_FALSE(hand.activeSelf());
  EXPECT_TRUE(hint.activeSelf()) << "only the hand hides at a touch";

  // Completion has to work although the first touch has already made the component's own object
  // inactive.
  tutorial.complete_Tutorial();
  EXPECT_FALSE(hint.activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DragTutorial"), 1);

  // In a later level the finished tutorial hides itself at its start.
  engine::GameObject& again = engine::createGameObject("Hint Again");
  engine::createGameObject("Hand", &again.transform()).addComponent<TutorialController>().tutorialKey = "DragTutorial";
  g.frames(1);
  EXPECT_FALSE(again.activeSelf());
}

// The expected values follow from a reference layout 1280 wide and 720 high. Width scales by 1080
// / 1280, so 540 pixels are 640 units, and height by 1920 / 720, so 360 units are 960 pixels. The
// two axes scale independently.
TEST(AppController, ConvertsBetweenTheReferenceLayoutAndPixels) {
  Game g;
  g.rt.input().setScreenSize(1080, 1920);
  EXPECT_FLOAT_EQ(AppController_GP::getMWidth(1280), 1080);
  EXPECT_FLOAT_EQ(AppController_GP::getRWidth(540), 640);
  EXPECT_FLOAT_EQ(AppController_GP::getMHeight(360), 960);
  EXPECT_FLOAT_EQ(AppController_GP::getRHeight(960), 360);
}

TEST(FpsDisplay, SettlesAtTheFrameTime) {
  Game g;
  fpsDisplay& fps = engine::createGameObject("Fps").addComponent<fpsDisplay>();
  // The label needs many frames to converge on a steady value. At 60 frames per second that is
  // 1000 / 60 = 16.67 ms, shown rounded to 16.7.
  g.frames(200);
  EXPECT_EQ(fps.label(), "16.7 ms (60 fps)");
}

TEST(SlowmoToggler, SlowsToAQuarterAndBack) {
  Game g;
  SlowmoToggler& slowmo = engine::createGameObject("Slowmo").addComponent<SlowmoToggler>();
  slowmo.Slowmo(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
  slowmo.Slowmo(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace

namespace {

// Searches by path below the settings window and also finds the button while it is inactive. A
// null result therefore means that the path is wrong, not that the button is hidden, and the test
// asserts on it first.
engine::GameObject* debuggerButton() {
  engine::Transform* t = GameManager::instance->settingsWindow->transform().find("Window/Ads Debugger Button");
  return t ? &t->gameObject() : nullptr;
}

}  // namespace

TEST(DebugOnly, TheAdvertDebuggerButtonShowsOnlyWhenTheSettingsFileTurnsDebugAidsOn) {
  for (const bool on : {false, true}) {
    Game g;
    // The settings are given before the gameplay scene is loaded, so its components see them from
    // their start. The Game of each pass resets them when it goes out of scope.
    if (on) settings(R"({"debug": {"showDebugAids": true}})");
    g.gameplay(1);
    g.frames(2);
    // The window has to be open, since a button inside a closed window is inactive in the
    // hierarchy whatever the debug setting says.
    engine::findObjectOfType<::Settings>()->OpenCloseSettingsPanel();
    g.frames(1);
    ASSERT_TRUE(debuggerButton());
    EXPECT_EQ(debuggerButton()->activeInHierarchy(), on) << "debug aids " << (on ? "on" : "off");
    engine::Time::setTimeScale(1);
  }
}

TEST(LevelFade, ANewLevelFadesInFromTheCoverAndTheEndOfTheCountdownFadesOut) {
  Game g;
  withoutInterstitials();
  GameManager& gm = g.gameplay(2);
  g.frames(1);
  const LevelFade& fade = *engine::findObjectOfType<LevelFade>();
  // Waits for the level at most 30 frames, so a level that never loads fails the assertion below
  // instead of hanging the test.
  for (int i = 0; i < 30 && !gm.levelManager; ++i) g.frames(1);
  ASSERT_TRUE(gm.levelManager);
  g.frames(1);
  EXPECT_GT(fade.opacity(), 0.8f) << "the level appears under the cover";
  g.frames(40);
  EXPECT_EQ(fade.opacity(), 0.0f) << "clear within half a second";
  // The size is checked before front() is called, because front() on an empty result is undefined.
  EXPECT_FALSE(engine::EventSystem::raycastAll({270, 480}).size() > 0 &&
               &engine::EventSystem::raycastAll({270, 480}).front()->gameObject() == &fade.gameObject())
      << "the cover never takes a touch";
  gm.Win();
  while (gm.startTimer && gm.timer > 0.05f) g.frames(1);
  // The loop above stops with at most 0.05 s left on the countdown, when the cover is nearly
  // opaque but the next level has not replaced this one.
  EXPECT_GT(fade.opacity(), 0.7f) << "the last moments of the countdown darken into the cover";
  // Three frames at 60 per second use up the remaining 0.05 s, so the countdown ends and the label
  // moves on to the second level.
  g.frames(3);
  EXPECT_EQ(g.levelText(), "Level 2");
  g.frames(40);
  EXPECT_EQ(fade.opacity(), 0.0f);
  gm.reloadLevel();
  g.frames(2);
  EXPECT_GT(fade.opacity(), 0.8f) << "a restart fades in the same way";
}
