// The level controller: what a level's start restores and reports, the bonus-level exception,
// silenced level sounds and the objects shattered at a win.
#include "flow/level_manager.h"
#include "flow_support.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_explosion.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "services/adjust_custom_event.h"

using namespace flow_test;

namespace {

// Turns the trace into lines for the analytics and advert calls, in order, leaving out the
// services' own "initialize" events. An advert call without a format still gets the separating
// space, which is why expected lines such as "ads setSdkKey " end in one.
std::vector<std::string> calls(Game& g) {
  std::vector<std::string> out;
  for (const Json& e : g.events()) {
    if (e["type"] == "analytics_event" && e["name"] != "initialize") {
      std::string line = e["service"].get<std::string>() + " " + e["name"].get<std::string>();
      for (const Json& p : e.value("parameters", Json::array())) line += " " + p[1].get<std::string>();
      out.push_back(line);
    }
    if (e["type"] == "ads_call") out.push_back("ads " + e["name"].get<std::string>() + " " + e.value("format", ""));
  }
  return out;
}

TEST(LevelStart, RestoresTheInterfaceAndReportsTheLevelInOrder) {
  Game g;
  addServices();
  engine::PlayerPrefs::SetInt("CurrentLevel", 2);
  GameManager& gm = g.gameplay(3);
  // Hidden buttons and a stopped clock give the level's start something to restore; without them
  // the checks below would pass even if it did nothing.
  for (auto& button : gm.buttonsMainCanvas) button->setActive(false);
  engine::Time::setTimeScale(0.0f);
  g.frames(1);  // the level loads at the end of this frame
  EXPECT_TRUE(gm.loadingPanel->activeSelf());
  g.frames(1);

  for (auto& button : gm.buttonsMainCanvas) EXPECT_TRUE(button->activeSelf()) << button->name();
  EXPECT_FALSE(gm.loadingPanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_TRUE(gm.levelManager);
  // The level controller registers itself with the manager, and it must be the one that is in the
  // scene.
  EXPECT_EQ(gm.levelManager.get(), engine::findObjectOfType<LevelManager>());
  // The interstitial is loaded twice: once when the advert SDK has been set up and once more as
  // the last step of the level's start, after the reports.
  EXPECT_EQ(calls(g), (std::vector<std::string>{
                          "ads setSdkKey ",
                          "ads initializeSdk ",
                          "ads showBanner ",  // the gameplay scene starts: the banner when it has loaded
                          // the SDK has started: interstitial, banner and app-open set-up
                          "ads load INTER",
                          "ads createBanner ",
                          "ads load BANNER",
                          "ads setBannerExtraParameter ",
                          "ads setBannerBackgroundColor ",
                          "ads load APPOPEN",
                          "A Start_Level_2",
                          "C progression Start Start_Level_2",
                          "B GameData {\"Level_2\":\"Start\"}",
                          "B level_started {\"2\":\"2\"}",
                          "D Progression Start 2",
                          "attribution level_started 2",
                          "ads load INTER",
                      }));
}

TEST(LevelStart, WithoutTheRemoteConfigurationTheOtherServicesStillHearOfIt) {
  Game g;
  GameManager& gm = g.gameplay(1);
  g.frames(2);
  ASSERT_TRUE(gm.levelManager);
  // Compared with the previous test, the lines of A, attribution and the adverts are gone, while
  // those of C, B and D keep their order.
  EXPECT_EQ(calls(g),
            (std::vector<std::string>{"C progression Start Start_Level_1", "B GameData {\"Level_1\":\"Start\"}",
                                      "B level_started {\"1\":\"1\"}", "D Progression Start 1"}));
}

TEST(LevelStart, DuringABonusLevelRegistersAndPreloadsButRestoresAndReportsNothing) {
  Game g;
  addServices();
  GameManager& gm = g.gameplay(1);
  // Set before the frames in which the level loads and starts, since the start is what has to see
  // it.
  gm.isBonousLevelStart = true;
  for (auto& button : gm.buttonsMainCanvas) button->setActive(false);
  engine::Time::setTimeScale(0.5f);
  g.frames(2);

  for (auto& button : gm.buttonsMainCanvas) EXPECT_FALSE(button->activeSelf()) << button->name();
  EXPECT_TRUE(gm.levelManager);
  // The clock is the exception to "restores nothing": it goes from 0.5 back to 1 even in a bonus
  // level, while the buttons stay hidden.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  const std::vector<std::string> all = calls(g);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.back(), "ads load INTER");
  // Searching backwards from position 0 can match nowhere but at the beginning, so this checks
  // that each line starts with "ads ". One report from an analytics service would fail it.
  for (const std::string& line : all) EXPECT_EQ(line.rfind("ads ", 0), 0u) << line;
}

TEST(LevelStart, LevelSoundsOffDisablesEverySourceTheLevelLists) {
  Game g;
  firebasecall::levelSounds = false;
  g.gameplay(1);
  // The source has to be listed between the level's loading and its start, because the start is
  // what goes through the list. One more frame would be too late.
  g.frames(1);  // loaded, not started
  LevelManager* level = engine::findObjectOfType<LevelManager>();
  ASSERT_NE(level, nullptr);
  engine::GameObject& radio = engine::createGameObject("Radio");
  auto& song = radio.addComponent<engine::AudioSource>();
  // The empty entry stands for a slot whose object is gone; the start has to step over it.
  level->audioSources = {&song, nullptr};
  g.frames(1);
  EXPECT_FALSE(song.enabled());
}

TEST(LevelWin, BreakObjectsShattersOnlyWhenAskedAndLetsThePiecesShow) {
  // Each pass gets a fresh game, so the pass with the flag on doesn't inherit a level that was
  // already broken.
  for (bool destroyObjects : {false, true}) {
    Game g;
    g.gameplay(1);
    g.frames(2);
    LevelManager* level = engine::findObjectOfType<LevelManager>();
    engine::GameObject& vase = engine::createGameObject("Vase");
    vase.addComponent<engine::MeshFilter>().setMeshName("cube");
    vase.addComponent<engine::MeshRenderer>();
    auto& explosion = vase.addComponent<engine::MeshExplosion>();
    engine::GameObject& plain = engine::createGameObject("Plain");
    // These references turn false once their object is destroyed, so they can still be asked after
    // the vase may have gone. The plain reference to the explosion is last used before that.
    engine::Ref<engine::GameObject> vaseRef(&vase), plainRef(&plain);
    level->isDestroyObjects = destroyObjects;
    // The list mixes an object with the effect, an empty slot and an object without the effect.
    // The last two must neither stop the loop nor be destroyed.
    level->objectsToDestroy = {vaseRef, nullptr, plainRef};

    level->BreakObjects();
    g.frames(2);
    EXPECT_EQ(explosion.exploding(), destroyObjects);
    EXPECT_TRUE(vaseRef) << "the pieces fly before the object goes";
    EXPECT_TRUE(plainRef) << "objects without the effect stay";
    // Four seconds are enough for the pieces to finish, after which the vase itself is removed,
    // provided the flag was set.
    g.frames(240);
    EXPECT_EQ(static_cast<bool>(vaseRef), !destroyObjects);
  }
}

}  // namespace
