// What every designed level wires up for the game manager: its camera shakes at the win, its own
// sounds fall silent with "LevelSounds" off; and the rate-us panel asks the store for a review.
#include "character/camera_shake.h"
#include "flow/level_manager.h"
#include "flow_support.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

using namespace flow_test;

namespace {

// Runs while GoogleTest builds the list of cases, before a test has created a game, so it starts a
// runtime of its own that ends on return. A new level scene in the build list gets its tests
// without a change here.
std::vector<int> designedLevels() {
  engine::Runtime rt(engine::RuntimeOptions{});
  EXPECT_TRUE(rt.loadBuildList());
  std::vector<int> out;
  for (const std::string& path : rt.buildList()) {
    const std::string scene = engine::Runtime::sceneNameOf(path);
    // "level12" gives 12. A scene whose name starts with "level" but doesn't go on with a digit
    // would make the conversion throw.
    if (scene.rfind("level", 0) == 0) out.push_back(std::stoi(scene.substr(5)));
  }
  return out;
}

// The game's own build list with the gameplay scene up and level n loaded and started.
GameManager& playLevel(Game& g, int n) {
  EXPECT_TRUE(g.rt.loadBuildList());
  // Stored before the scene loads, because the manager takes its level from this number.
  engine::PlayerPrefs::SetInt("CurrentLevel", n);
  g.rt.loadSceneNow("scenes/Gameplay.json", engine::LoadSceneMode::Single, 1);
  g.frames(2);
  return *GameManager::instance;
}

std::vector<engine::AudioSource*> levelSources(int n) {
  std::vector<engine::AudioSource*> out;
  for (auto* s : engine::findObjectsOfType<engine::AudioSource>(true)) {
    // Comparing scene names keeps out the sources of the gameplay scene, which is loaded at the
    // same time. Objects that belong to no scene are skipped.
    if (s->gameObject().scene() && s->gameObject().scene()->name() == "level" + std::to_string(n)) out.push_back(s);
  }
  return out;
}

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, ItsCameraShakesAtTheWinAndComesBackToRest) {
  Game g;
  GameManager& gm = playLevel(g, GetParam());
  ASSERT_TRUE(GameManager::CameraShake) << "no cameraShake registered itself";
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(&GameManager::CameraShake->gameObject(), &camera->gameObject());
  g.frames(60);  // the shake the component starts with is over
  const engine::Vector3 rest = camera->transform().position();
  gm.Win();
  // Three frames in, the shake is still running. One second later the camera must be exactly at
  // rest, so the component has to put the position back and not merely fade out near it.
  g.frames(3);
  EXPECT_GT(glm::length(camera->transform().position() - rest), 1e-4f) << "the win shakes the camera";
  g.frames(60);
  EXPECT_EQ(camera->transform().position(), rest);
}

TEST_P(EveryLevel, LevelSoundsOffSilencesEveryLoopingSoundOfTheLevel) {
  for (const bool on : {true, false}) {
    Game g;
    // Set before the level loads, because the sources are silenced when the level starts.
    firebasecall::levelSounds = on;
    playLevel(g, GetParam());
    int looping = 0, playing = 0;
    for (engine::AudioSource* s : levelSources(GetParam())) {
      // A one-shot sound may have ended by itself, so its silence would prove nothing.
      if (!s->loop) continue;
      ++looping;
      playing += s->isPlaying() ? 1 : 0;
    }
    // Without a looping source both comparisons below would hold as 0 equals 0.
    ASSERT_GT(looping, 0) << "every level plays its hazard's sound";
    if (on) {
      EXPECT_EQ(playing, looping) << "with level sounds on, the level's loops play";
    } else {
      EXPECT_EQ(playing, 0) << "\"LevelSounds\" false leaves a level sound playing";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(designedLevels()),
                         [](const testing::TestParamInfo<int>& p) { return "level" + std::to_string(p.param); });

TEST(RateUs, TheRateButtonAsksTheStoreForAReviewAndLetsTheGameGoOn) {
  Game g;
  GameManager& gm = g.gameplay(1);
  g.frames(2);
  // Recreates the waiting panel by hand: shown, with the manager disabled.
  gm.RateUsPanel->setActive(true);
  gm.setEnabled(false);
  engine::GameObject* rate = engine::findGameObject("Rate Button");
  ASSERT_NE(rate, nullptr);
  // Clicking the scene's button, instead of calling the handler, also tests that the scene
  // connects the two.
  rate->getComponent<engine::Button>()->click();
  g.frames(2);
  std::vector<std::string> calls;
  for (const Json& e : g.events("review_call")) calls.push_back(e["name"]);
  EXPECT_EQ(calls, (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow"}));
  EXPECT_FALSE(gm.RateUsPanel->activeSelf());
  EXPECT_TRUE(gm.enabled());
}

}  // namespace
