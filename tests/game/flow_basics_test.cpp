// The random level cycle, the singleton bases and the game's log routine.
#include <gtest/gtest.h>

#include <fstream>

#include "core/log_debug.h"
#include "core/singletons.h"
#include "flow/levels_shuffler.h"
#include "flow/played_levels.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/store.h"
#include "test_support.h"

using namespace engine;

namespace {

// Each test gets an empty in-memory store behind PlayerPrefs.
struct Game : test::Engine {
  std::unique_ptr<Store> store = Store::inMemory();
  Game() { Store::setCurrent(store.get()); }
  // The current store is a raw pointer into the member above, so it is cleared here. The
  // destructor body runs before the members are destroyed, and PlayerPrefs would otherwise be left
  // pointing at a dead store.
  ~Game() { Store::setCurrent(nullptr); }
  // Hands back a shuffler on an inactive object. A test either activates the object to go through
  // Start, or leaves it inactive and calls the methods itself.
  LevelsShuffler& shuffler(int minLevel, int maxLevel) {
    GameObject& g = createGameObject("shuffler");
    // Switched off before the component is added, so Start cannot load and draw while minLevel and
    // maxLevel still hold their defaults.
    g.setActive(false);
    auto& s = g.addComponent<LevelsShuffler>();
    s.minLevel = minLevel;
    s.maxLevel = maxLevel;
    return s;
  }
};

TEST(PlayedLevels, FormatAndParseFollowTheStoredText) {
  EXPECT_EQ(played_levels::format({7, 3, 12}), "7,3,12");
  EXPECT_EQ(played_levels::parse("7,3,12"), (std::vector<int>{7, 3, 12}));
  EXPECT_EQ(played_levels::parse("-2"), (std::vector<int>{-2}));
  EXPECT_EQ(played_levels::parse(played_levels::format({})), std::vector<int>{}) << "an empty cycle round-trips";
  // Each entry breaks the format in one way: an empty item in the middle, at the end or at the
  // start, a space as separator, letters, a digit followed by a letter, and a number too large for
  // a 32-bit int. Failure must differ from an empty list, which the line above accepts as a valid
  // result.
  for (const char* bad : {"1,,2", "1,2,", ",1", "1 2", "x", "1,2a", "99999999999"}) {
    EXPECT_FALSE(played_levels::parse(bad)) << bad;
  }
}

TEST(LevelsShuffler, DrawsTheLastCandidateThenResetsWithoutDrawing) {
  Game g;
  // With 1 to 4 already played out of 1 to 5, the only candidate is 5, which makes the random draw
  // predictable.
  PlayerPrefs::SetString("PlayedLevels", "1,2,3,4");
  LevelsShuffler& s = g.shuffler(1, 5);
  s.gameObject().setActive(true);
  g.frames(1);  // Start: load the cycle and draw
  EXPECT_EQ(s.GeneratedLevelIndex, 5);
  EXPECT_EQ(PlayerPrefs::GetString("PlayedLevels"), "1,2,3,4,5");

  // All five levels are now played, so this call finds no candidate. It clears the cycle in memory
  // and in the store, and leaves the index from the previous draw alone.
  s.LoadRandomLevel();
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayedLevels")) << "a reset deletes the key, it never stores it empty";
  EXPECT_TRUE(s.playedLevels.empty());
  EXPECT_EQ(s.GeneratedLevelIndex, 5) << "nothing is drawn in the call that resets";
}

TEST(LevelsShuffler, ACycleVisitsEveryLevelOnceAlsoAcrossARestart) {
  Game g;
  std::vector<int> drawn;
  // The range 3 to 9 holds seven levels, and the two launches draw 3 + 4 = 7 times. One draw more
  // would hit the reset and record the last level twice.
  for (int launch = 0; launch < 2; ++launch) {
    LevelsShuffler& s = g.shuffler(3, 9);
    s.LoadPlayedLevels();  // a fresh component, as after a restart of the game
    for (int i = 0; i < (launch == 0 ? 3 : 4); ++i) {
      s.LoadRandomLevel();
      drawn.push_back(s.GeneratedLevelIndex);
    }
  }
  // The order of the draws is random, so only the sorted set can be compared. A repeated level
  // would show up as a duplicate and a gap.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
}

TEST(LevelsShuffler, StoredTextOutOfFormatIsDiscardedAndTheCycleRestarts) {
  Game g;
  PlayerPrefs::SetString("PlayedLevels", "1,two,3");
  LevelsShuffler& s = g.shuffler(1, 3);
  // A leftover entry in memory shows that a failed load empties the list as well as deleting the
  // key.
  s.playedLevels = {2};
  s.LoadPlayedLevels();
  EXPECT_TRUE(s.playedLevels.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayedLevels"));
  EXPECT_EQ(s.GetAvailableLevels(), (std::vector<int>{1, 2, 3}));
  // Indices outside the range never remove a candidate.
  PlayerPrefs::SetString("PlayedLevels", "40,2");
  // 40 lies outside 1 to 3 and removes nothing, while 2 is taken out, which leaves 1 and 3.
  s.LoadPlayedLevels();
  EXPECT_EQ(s.GetAvailableLevels(), (std::vector<int>{1, 3}));
}

TEST(LevelsShuffler, LoadLevelByNameOrReportsTheMissingScene) {
  Game g;
  g.rt.setBuildList({"scenes/other.json", "scenes/Level7.json"});
  LevelsShuffler& s = g.shuffler(1, 1);
  ASSERT_TRUE(trace::open(testing::TempDir() + "/shuffler.jsonl"));
  s.LoadLevel(3);
  // The trace is closed before it is read back, so that the message is certain to be in the file.
  trace::close();
  std::ifstream in(testing::TempDir() + "/shuffler.jsonl");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find("Level Level3 does not exist!"), std::string::npos) << all;
  EXPECT_TRUE(SceneManager::canLoad("Level7"));
}

class Manager : public PersistentSingleton<Manager> {};
class Panel : public SceneSingleton<Panel> {};

TEST(Singletons, PersistentKeepsTheFirstAndSceneFindsOneLazily) {
  Game g;
  GameObject& first = createGameObject("first");
  first.addComponent<Manager>();
  // A Ref tests false once its object is destroyed, so the check below can be made without
  // touching a dead object.
  Ref<GameObject> second(&createGameObject("second"));
  second->addComponent<Manager>();
  g.frames(1);
  EXPECT_FALSE(second) << "a second persistent singleton destroys its own object";
  EXPECT_EQ(Manager::Instance(), first.getComponent<Manager>());
  EXPECT_EQ(first.scene(), &g.rt.persistentScene());

  // The lookup made while no panel exists must not be remembered as a final answer, because the
  // same call has to find a panel created afterwards.
  EXPECT_EQ(Panel::Instance(), nullptr);
  Panel& a = createGameObject("a").addComponent<Panel>();
  createGameObject("b").addComponent<Panel>();
  EXPECT_EQ(Panel::Instance(), &a);
}

TEST(LogDebug, PrefixesLinesAndIsSilencedWithTheEngineLog) {
  Game g;
  const std::string path = testing::TempDir() + "/logdebug.jsonl";
  ASSERT_TRUE(trace::open(path));
  LogDebug::ShowLog("level loaded");
  // Switching the log off does not keep the line out of the trace. It is still recorded there,
  // marked as suppressed, which is what the second expectation reads.
  log::setEnabled(false);
  LogDebug::ShowLog("broke", true);
  log::setEnabled(true);
  trace::close();
  std::ifstream in(path);
  std::string l1, l2;
  std::getline(in, l1);
  std::getline(in, l2);
  EXPECT_NE(l1.find("\"level\":\"info\",\"message\":\"[seams] level loaded\",\"suppressed\":false"), std::string::npos)
      << l1;
  EXPECT_NE(l2.find("\"level\":\"error\",\"message\":\"[seams] broke\",\"suppressed\":true"), std::string::npos) << l2;
}

}  // namespace

ENGINE_COMPONENT(Manager)
ENGINE_COMPONENT(Panel)
