// The level loop of the game manager: the win, the countdown, next level, restart, previous
// level and level numbers outside the levels that exist.
#include "flow/level_manager.h"
#include "flow_support.h"
#include "platform/services/event_log.h"
#include "platform/services/services_module.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "services/adjust_custom_event.h"

using namespace flow_test;
using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::GetString;
using engine::PlayerPrefs::SetInt;

namespace {

// What the player sees and hears and what the services receive, one line each.
std::vector<std::string> effects(const std::vector<Json>& events) {
  // Event types not handled here are dropped, so unrelated trace entries can't disturb the
  // expected lists. The lines keep the order of the trace, which lets a test compare order as well
  // as content.
  std::vector<std::string> out;
  for (const Json& e : events) {
    if (e["type"] == "level_won") out.push_back("won " + std::to_string(e["level"].get<int>()));
    if (e["type"] == "haptic_pulse") out.push_back("haptic");
    if (e["type"] == "sound_started") out.push_back("sound " + e["clip"].get<std::string>());
    if (e["type"] == "object_active") out.push_back("show " + e["name"].get<std::string>());
    if (e["type"] == "analytics_event") {
      std::string line = e["service"].get<std::string>() + " " + e["name"].get<std::string>();
      // Each parameter is a pair and only its second item, the value, is kept. An event without
      // parameters falls back to an empty array and gives just the service and the name.
      for (const Json& p : e.value("parameters", Json::array())) line += " " + p[1].get<std::string>();
      out.push_back(line);
    }
  }
  return out;
}

TEST(Win, RunsOnceInItsOrderHoweverManyPartsBreakInAFrame) {
  Game g;
  addServices();
  firebasecall::isCelebration = true;
  SetInt("CurrentLevel", 5);
  GameManager& gm = g.gameplay(5);
  g.frames(2);  // the level is loaded and started
  // Created inactive, so that switching it on at the win leaves an activation event in the trace.
  engine::GameObject& particles = engine::createGameObject("Break Particles");
  particles.setActive(false);
  gm.levelManager->ragdollBreakParticles = &particles;
  // Both logs already hold what the level's start reported. Remembering their lengths lets the
  // comparisons below look at the win alone.
  const size_t before = g.events().size();
  const size_t storedBefore = engine::ServicesModule::current().events().events().size();

  // Four wins within one frame must leave each expected line once, so the calls after the first
  // have to do nothing.
  for (int part = 0; part < 4; ++part) gm.Win();
  g.frames(1);

  const std::vector<Json> all = g.events();
  const std::vector<std::string> got = effects({all.begin() + static_cast<long>(before), all.end()});
  const std::vector<std::string> expected{
      "won 5",
      "haptic",
      "sound break",
      "A Complete_Level_5",
      "C progression Complete Complete_Level_5",
      "B GameData {\"Level_5\":\"Complete\"}",
      "B level_completed {\"5\":\"5\"}",
      "D Progression Complete 5",
      "attribution level_finished 5",
      "show Break Particles",
      "show Celebration",
  };
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(gm.isWin);
  EXPECT_TRUE(gm.startTimer);

  // The event log holds what the trace shows, parameters in their order.
  const std::vector<engine::StoredEvent> stored = engine::ServicesModule::current().events().events();
  std::vector<std::string> kept;
  for (size_t i = storedBefore; i < stored.size(); ++i) {
    std::string line = stored[i].service + " " + stored[i].name;
    for (const auto& [k, v] : stored[i].parameters) line += " " + v;
    kept.push_back(line);
  }
  // The first three lines (win, haptic, sound) and the last two (objects shown) never reach the
  // event log. The six service lines between them must be there in the same order.
  EXPECT_EQ(kept, std::vector<std::string>(expected.begin() + 3, expected.end() - 2));
}

struct Beat {
  const char* name;
  float before;        // the time scale when the level is won
  float during;        // a quarter of a second after the win
  // A negative number marks "unset" because zero is a real value here: it pauses the game.
  float setMeanwhile;  // < 0: nothing else sets the time scale
  float after;         // half a second after the win
};

// GoogleTest finds this overload by name and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const Beat& b, std::ostream* o) { *o << b.name; }

class WinBeat : public testing::TestWithParam<Beat> {};

TEST_P(WinBeat, SlowsTheGameForAMomentThenGivesBackExactlyWhatItTook) {
  const Beat& b = GetParam();
  Game g;
  withoutInterstitials();
  GameManager& gm = g.gameplay();
  // Set explicitly so that the expected scales don't depend on what the scene stores.
  gm.winSlowMotionScale = 0.2f;
  gm.winSlowMotionSeconds = 0.25f;
  g.frames(2);
  engine::Time::setTimeScale(b.before);
  gm.Win();
  // Six frames are a tenth of a second, inside the quarter-second beat. The 24 frames further down
  // bring the total to half a second, when the beat is over.
  g.frames(6);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), b.during);
  if (b.setMeanwhile >= 0.0f) engine::Time::setTimeScale(b.setMeanwhile);
  g.frames(24);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), b.after);
}

// From normal speed the win takes 1 down to 0.2 and gives 1 back. If something sets 0 during the
// beat, its end must not overwrite that. A game already at 0.25 or 0 is left alone throughout, so
// there is nothing to give back.
INSTANTIATE_TEST_SUITE_P(TimeScales, WinBeat,
                         testing::Values(Beat{"AtNormalSpeed", 1.0f, 0.2f, -1.0f, 1.0f},
                                         Beat{"SettingsOpenedMeanwhileStayPaused", 1.0f, 0.2f, 0.0f, 0.0f},
                                         Beat{"TheSlowMotionToyKeepsItsPace", 0.25f, 0.25f, -1.0f, 0.25f},
                                         Beat{"APausedGameStaysPaused", 0.0f, 0.0f, -1.0f, 0.0f}),
                         [](const testing::TestParamInfo<Beat>& p) { return p.param.name; });

TEST(Win, TheCountdownOfTwoSecondsLoadsTheNextLevel) {
  Game g;
  withoutInterstitials();
  addServices();
  firebasecall::isCelebration = true;
  GameManager& gm = g.gameplay();
  g.frames(2);
  gm.Win();
  // 115 frames are about 1.92 seconds and the next ten reach 2.08, so the two checks lie on either
  // side of the two-second countdown.
  g.frames(115);
  // The list holds build indices. The gameplay scene is 1 and level n is n + 1, so {1, 2} means
  // gameplay followed by level 1.
  EXPECT_EQ(g.loadedIndices(), (std::vector<int>{1, 2})) << "still counting down";
  g.frames(10);
  EXPECT_EQ(g.loadedIndices(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(GetInt("CurrentLevel"), 2);
  EXPECT_EQ(g.levelText(), "Level 2");
  EXPECT_FALSE(gm.isWin);
  EXPECT_FALSE(gm.celebrationParticles->activeSelf());
  bool askedForAnAdvert = false;
  // The word is searched for in the event's whole text, so the check doesn't depend on which
  // parameter carries it.
  for (const Json& e : g.events("analytics_event"))
    askedForAnAdvert |= e["name"] == "ad" && e.dump().find("Interstitial_Failed") != std::string::npos;
  EXPECT_TRUE(askedForAnAdvert) << "no interstitial was ready: the failed show is reported";
  // The next level is won afresh.
  gm.Win();
  EXPECT_TRUE(gm.isWin);
}

// A way to stop the countdown and the matching way to let it go on. Both get the manager, though
// the time scale case has no use for it.
struct Hold {
  const char* name;
  std::function<void(GameManager&)> hold, release;
};

class Countdown : public testing::TestWithParam<Hold> {};

TEST_P(Countdown, StandsStillWhileHeldAndGoesOnWhenReleased) {
  Game g;
  GameManager& gm = g.gameplay();
  g.frames(2);
  gm.Win();
  // Half of the two seconds pass before the hold, so about one second is on the timer when it
  // stops.
  g.frames(60);
  GetParam().hold(gm);
  // Five seconds are far more than the time left; a countdown that still ran would have loaded the
  // next level by now.
  g.frames(300);
  EXPECT_EQ(g.loadedIndices(), (std::vector<int>{1, 2}));
  EXPECT_NEAR(gm.timer, 1.0f, 0.05f);
  GetParam().release(gm);
  // 70 frames cover the 60 that remain. A countdown that started afresh after the release would
  // need about 120 and fail here.
  g.frames(70);
  EXPECT_EQ(g.loadedIndices(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g.levelText(), "Level 2");
}

INSTANTIATE_TEST_SUITE_P(Holds, Countdown,
                         testing::Values(Hold{"TimeScaleZero", [](GameManager&) { engine::Time::setTimeScale(0.0f); },
                                              [](GameManager&) { engine::Time::setTimeScale(1.0f); }},
                                         Hold{"ManagerDisabled", [](GameManager& gm) { gm.setEnabled(false); },
                                              [](GameManager& gm) { gm.setEnabled(true); }},
                                         Hold{"RateUsPanel",
                                              [](GameManager& gm) {
                                                // The state in which the panel waits for an answer:
                                                // shown, with the manager disabled. The release is
                                                // the button's own handler, so it has to enable the
                                                // manager again for the countdown to finish.
                                                gm.RateUsPanel->setActive(true);
                                                gm.setEnabled(false);
                                              },
                                              [](GameManager& gm) { gm.ClickedRateUs(); }}),
                         [](const testing::TestParamInfo<Hold>& p) { return p.param.name; });

TEST(RateUs, ShowsOnTheConfiguredLevelOnceAfterTwoRealSeconds) {
  Game g;
  firebasecall::showRateUsNum = 1;
  GameManager& gm = g.gameplay();
  g.frames(2);
  gm.Win();
  // 110 frames are about 1.83 seconds and 125 about 2.08, on either side of the two-second wait.
  g.frames(110);
  EXPECT_FALSE(gm.RateUsPanel->activeSelf());
  g.frames(15);
  EXPECT_TRUE(gm.RateUsPanel->activeSelf()) << "the panel came after two real seconds";
  EXPECT_EQ(GetInt("RateUsShown"), 1);
  EXPECT_EQ(g.loadedIndices(), (std::vector<int>{1, 2})) << "the panel holds the level until it is answered";
  gm.ClickedRateUs();
  // Five frames are too few for another countdown, so answering the panel must move on to the next
  // level directly.
  g.frames(5);
  EXPECT_FALSE(gm.RateUsPanel->activeSelf());
  EXPECT_EQ(g.loadedIndices(), (std::vector<int>{1, 2, 3}));

  // Once shown, never again, even on a level the setting names later.
  firebasecall::showRateUsNum = 2;
  // Level 2 is being played and is now the level the setting names, so the number alone would
  // bring the panel up again. The 200 frames leave more than three seconds for it to appear.
  gm.Win();
  g.frames(200);
  EXPECT_FALSE(gm.RateUsPanel->activeSelf());
}

TEST(Restart, AboveTheDesignedLevelsReloadsTheSameRandomScene) {
  Game g;
  withoutInterstitials();
  addServices();
  SetInt("CurrentLevel", 5);
  GameManager& gm = g.gameplay(3);
  // Set before the first frame, in which the manager picks its level. With one designed level, the
  // stored number 5 lies beyond it and a scene is drawn from the three that exist.
  gm.uniqueLevels = 1;
  g.frames(2);
  const int drawn = gm.GeneratedLevelIndex;
  ASSERT_GE(drawn, 1);
  ASSERT_LE(drawn, 3);
  EXPECT_EQ(g.loadedIndices(), (std::vector<int>{1, 1 + drawn}));
  EXPECT_EQ(g.levelText(), "Level 5");

  gm.Win();
  // The restart comes while the win's countdown is pending, so it has to clear the win and stop
  // the timer; otherwise the reloaded level would soon be skipped.
  gm.reloadLevel();
  g.frames(2);
  EXPECT_EQ(g.loadedIndices(), (std::vector<int>{1, 1 + drawn, 1 + drawn}));
  EXPECT_EQ(GetString("PlayedLevels"), std::to_string(drawn)) << "a restart draws nothing";
  EXPECT_FALSE(gm.isWin);
  EXPECT_TRUE(gm.isLevelReload);
  EXPECT_FALSE(gm.startTimer);
  EXPECT_EQ(g.levelText(), "Level 5");
  std::vector<std::string> restartEvents;
  // The trace also holds the start and win reports, so the lines are narrowed down to those that
  // mention a restart.
  for (const std::string& line : effects(g.events())) {
    if (line.find("Restart") != std::string::npos) restartEvents.push_back(line);
  }
  EXPECT_EQ(restartEvents,
            (std::vector<std::string>{"A Restart_Level_5", "B GameData {\"Level_5\":\"Restart_Level\"}"}));

  // Winning after the restart moves on to another scene of the cycle.
  gm.Win();
  g.frames(130);
  EXPECT_EQ(g.levelText(), "Level 6");
  EXPECT_NE(gm.GeneratedLevelIndex, drawn);
  // The draws are stored as a comma-separated list: 2 followed by 3 reads "2,3". The second draw
  // must avoid the first.
  EXPECT_EQ(GetString("PlayedLevels"), std::to_string(drawn) + "," + std::to_string(gm.GeneratedLevelIndex));
}

struct LevelCase {
  const char* name;
  int stored;
  int uniqueLevels;
  bool previous;      // press the previous-level button once the level is up
  int firstLevel;     // level scene loaded (1..3); 0: any
  std::string shown;  // the label at the end
  int storedAtEnd;
};

class LevelNumbers : public testing::TestWithParam<LevelCase> {};

// Three level scenes exist; a number outside them never crashes and keeps its label.
TEST_P(LevelNumbers, LoadAnExistingLevelAndShowTheStoredNumber) {
  const LevelCase& c = GetParam();
  Game g;
  SetInt("CurrentLevel", c.stored);
  GameManager& gm = g.gameplay(3);
  // Changed between loading the gameplay scene and its first frame, so the level choice already
  // sees it.
  gm.uniqueLevels = c.uniqueLevels;
  g.frames(2);
  if (c.previous) {
    gm.prevLevel();
    g.frames(2);
  }
  const std::vector<int> loaded = g.loadedIndices();
  ASSERT_GE(loaded.size(), 2u);
  // Entry 0 is the gameplay scene. The others must lie in 2 to 4, the build indices of levels 1 to
  // 3.
  for (size_t i = 1; i < loaded.size(); ++i) {
    EXPECT_GE(loaded[i], 2);
    EXPECT_LE(loaded[i], 4);
  }
  // Zero marks a random draw, where the range check above is all that can be asked. Otherwise the
  // last scene loaded counts, which after the previous-level button is the one it led to.
  if (c.firstLevel) {
    EXPECT_EQ(loaded.back(), 1 + c.firstLevel);
  }
  EXPECT_EQ(g.levelText(), c.shown);
  EXPECT_EQ(GetInt("CurrentLevel"), c.storedAtEnd);
}

// Numbers below 1 load level 1. Numbers within the designed count but without a scene load the
// last one: 7 of 10 gives level 3. Beyond the designed count, as with 99 of 3, the scene is drawn.
// In each case the label and the stored number stay what they were, so -4 still reads "Level -4".
INSTANTIATE_TEST_SUITE_P(Cases, LevelNumbers,
                         testing::Values(LevelCase{"PreviousFromTwo", 2, 3, true, 1, "Level 1", 1},
                                         LevelCase{"PreviousFromOneStoresZero", 1, 3, true, 1, "Level 0", 0},
                                         LevelCase{"StoredZero", 0, 3, false, 1, "Level 0", 0},
                                         LevelCase{"StoredNegative", -4, 3, false, 1, "Level -4", -4},
                                         LevelCase{"DesignedButMissing", 7, 10, false, 3, "Level 7", 7},
                                         LevelCase{"PreviousIntoMissing", 8, 10, true, 3, "Level 7", 7},
                                         LevelCase{"BeyondTheDesigned", 99, 3, false, 0, "Level 99", 99}),
                         [](const testing::TestParamInfo<LevelCase>& p) { return p.param.name; });

TEST(RandomLevels, ARangeBeyondTheScenesDrawsOnlyScenesThatExist) {
  Game g;
  SetInt("CurrentLevel", 4);
  GameManager& gm = g.gameplay(3);
  gm.uniqueLevels = 3;
  gm.minLevel = 2;
  gm.maxLevel = 40;
  // 2 to 40 is cut down to the scenes present, levels 2 and 3. Raising the minimum to 9 then
  // leaves no candidate at all.
  EXPECT_EQ(gm.GetAvailableLevels(), (std::vector<int>{2, 3}));
  gm.minLevel = 9;
  g.frames(2);
  // Build index 4 is level 3, the last of the three designed levels.
  EXPECT_EQ(g.loadedIndices().back(), 2 + 2) << "an empty range falls back to the last designed level";
  EXPECT_EQ(g.levelText(), "Level 4");
}

TEST(GameManager, ASecondManagerFromALaterLoadRemovesItself) {
  Game g;
  GameManager& gm = g.gameplay(1);
  g.frames(2);
  // Loading the gameplay scene on top of itself brings in a second manager while the first stays
  // alive.
  g.rt.loadSceneNow("scenes/Gameplay.json", engine::LoadSceneMode::Additive, 1);
  g.frames(2);
  EXPECT_EQ(GameManager::instance.get(), &gm);
  EXPECT_EQ(engine::findObjectsOfType<GameManager>().size(), 1u);
  // The final 1 is the additive load itself. A surviving copy would have added a level index after
  // it.
  EXPECT_EQ(g.loadedIndices(), (std::vector<int>{1, 2, 1})) << "the copy loads no level";
}

}  // namespace

namespace {

TEST(Win, PraiseShowsAPictureWithItsTweenAndSoundForOneAndAHalfSeconds) {
  Game g;
  firebasecall::textOnly = true;
  firebasecall::soundOnly = true;
  GameManager& gm = g.gameplay(1);
  g.frames(2);
  gm.Win();
  // Read after the win, which decides the variant shown.
  engine::GameObject& praise = *gm.ExcellentVariations[static_cast<size_t>(gm.variantNum)];
  EXPECT_TRUE(praise.getComponent<engine::Graphic>()->enabled());
  EXPECT_TRUE(engine::Tweens::find(praise, {})->isPlaying());
  EXPECT_TRUE(gm.skullParticle->activeSelf());
  int cheers = 0;
  // The comparison adds one for each matching event, so a cheer played twice fails the check
  // below.
  for (const Json& e : g.events("sound_started")) cheers += e["clip"] == "cheer";
  EXPECT_EQ(cheers, 1);
  // 85 frames are about 1.42 seconds and 95 about 1.58, on either side of the second and a half.
  g.frames(85);
  EXPECT_TRUE(praise.getComponent<engine::Graphic>()->enabled());
  g.frames(10);
  EXPECT_FALSE(praise.getComponent<engine::Graphic>()->enabled());
  EXPECT_FALSE(gm.skullParticle->activeSelf());
}

}  // namespace
