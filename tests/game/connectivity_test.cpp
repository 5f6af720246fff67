// The connectivity check: the no-internet panel, Retry and the polling rhythm, the A/B switch
// that turns the panel off, and the ping check's threshold and game-time timeout.
#include "flow_support.h"
#include "platform/device/ping.h"
#include "services/ab_test_controller.h"
#include "services/check_internet.h"
#include "services/check_internet_ping_gp.h"

using namespace flow_test;
using engine::NetworkReachability;

namespace {

// Drives the two connectivity components through simulated frames, 60 to the second, and reads
// their public state after each stretch. Reachability, the A/B switch, the ping responder, the
// time scale and the consent flag are process-wide, so a test sets them first and then runs the
// frames in which a component notices them. Connectivity builds a CheckInternet with a hidden
// panel, while Pinging gathers callback results from a CheckInternetPing_GP. Both fixtures reset
// the forced answers they installed when they end.
void setOnline(bool online) {
  engine::Device::forceInternetReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                   : NetworkReachability::NotReachable);
}

struct Connectivity : Game {
  CheckInternet* check = nullptr;
  engine::GameObject* panel = nullptr;

  // The switch and the reachability are set before addComponent, so the component cannot start on
  // values from an earlier test. The panel is assigned after it but before any frame runs.
  explicit Connectivity(bool online, int useNoNet = 1) {
    ABTestController::useNoNet = useNoNet;
    setOnline(online);
    engine::GameObject& root = engine::createGameObject("Connectivity");
    panel = &engine::createGameObject("No Internet Panel", &root.transform());
    panel->setActive(false);
    check = &root.addComponent<CheckInternet>();
    check->PanelToShow = panel;
  }
  ~Connectivity() {
    ABTestController::useNoNet = 1;
    engine::Device::forceInternetReachability(std::nullopt);
  }
  // Rounding instead of truncating keeps a product just under a whole number from losing a frame:
  // 4.9 s gives 294 frames and 0.2 s gives 12.
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }
};

TEST(Connectivity, OfflineAtLaunchThePanelShowsAfterFiveSecondsAndOnlyRetryChecksAgain) {
  Connectivity g(false);
  g.seconds(4.9);
  EXPECT_FALSE(g.panel->activeSelf());
  // Before the first check has run the component reports a connection, even though the device is
  // already offline.
  EXPECT_TRUE(g.check->IsNetConnected());
  g.seconds(0.2);
  EXPECT_TRUE(g.panel->activeSelf());
  EXPECT_FALSE(g.check->IsNetConnected());
  EXPECT_FALSE(g.check->Running);

  // No automatic check any more: the network comes back, the panel stays.
  setOnline(true);
  g.seconds(30);
  EXPECT_TRUE(g.panel->activeSelf());
  setOnline(false);

  // Retry while still offline: one check a tenth of a second later, and the panel again.
  g.panel->setActive(false);
  g.check->Retry();
  EXPECT_TRUE(g.check->Running);
  EXPECT_TRUE(g.check->retryClicked);
  g.check->Retry();  // ignored while that check runs
  // Five frames are 0.083 s, short of the 0.1 s delay; the two after them make 0.117 s.
  g.frames(5);
  EXPECT_FALSE(g.panel->activeSelf());
  g.frames(2);
  EXPECT_TRUE(g.panel->activeSelf());
  EXPECT_FALSE(g.check->Running);
  EXPECT_FALSE(g.check->retryClicked);
}

TEST(Connectivity, BackOnlineRetryHidesThePanelRestoresTimeIfConsentWasHandledAndPollsEveryTenSeconds) {
  for (bool consent : {true, false}) {
    Connectivity g(false);
    g.seconds(5.5);
    ASSERT_TRUE(g.panel->activeSelf());
    SplashController::IsPolicyCheck = consent;
    // With game time stopped the retry must still finish within seven frames, so its delay cannot
    // depend on the time scale. When consent is false the scale stays at 0 and the ten-second
    // polling below is tested that way too.
    engine::Time::setTimeScale(0.0f);
    setOnline(true);
    g.check->Retry();
    g.frames(5);
    EXPECT_TRUE(g.panel->activeSelf());
    g.frames(2);
    EXPECT_FALSE(g.panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), consent ? 1.0f : 0.0f);
    EXPECT_TRUE(g.check->IsNetConnected());
    EXPECT_FALSE(g.check->retryClicked);
    EXPECT_TRUE(g.check->Running);
    EXPECT_EQ(g.check->waitTime, 10.0f);

    // Polling: offline from 5 s after that check, seen at the check 10 s after it.
    g.seconds(5);
    setOnline(false);
    g.seconds(4.9);
    EXPECT_FALSE(g.panel->activeSelf());
    g.seconds(0.2);
    EXPECT_TRUE(g.panel->activeSelf());
  }
}

TEST(Connectivity, AnOnlineCheckLeavesAPausedGamePausedWhenNoPanelWasShown) {
  Connectivity g(true);
  SplashController::IsPolicyCheck = true;
  engine::Time::setTimeScale(0.0f);  // as the open settings window holds it
  g.seconds(26);                     // the checks at 5, 15 and 25 seconds
  // The longer interval proves that an online check really ran, so the unchanged time scale below
  // is not just the result of nothing happening.
  EXPECT_EQ(g.check->waitTime, 10.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(g.panel->activeSelf());
}

TEST(Connectivity, WithTheSwitchOffThePanelNeverShowsButTheStateIsKept) {
  Connectivity g(false, 0);
  g.seconds(6);
  EXPECT_FALSE(g.panel->activeSelf());
  EXPECT_FALSE(g.check->IsNetConnected());
  EXPECT_FALSE(g.check->Running);
  setOnline(true);
  g.check->Retry();
  g.frames(7);
  EXPECT_TRUE(g.check->IsNetConnected());
  EXPECT_TRUE(g.check->Running);
  EXPECT_FALSE(g.panel->activeSelf());
}

struct Pinging : Game {
  CheckInternetPing_GP* ping = nullptr;
  std::vector<bool> results;
  Pinging() { ping = &engine::createGameObject("Ping").addComponent<CheckInternetPing_GP>(); }
  ~Pinging() { engine::Ping::setResponder({}); }
  // The responder keeps its own copy of ms, and an empty optional stands for a ping that gets no
  // reply.
  void answer(std::optional<int> ms) {
    engine::Ping::setResponder([ms](const std::string&) { return ms; });
  }
  void check() {
    ping->CheckInternetConnection([this](bool ok, const engine::Ping&) { results.push_back(ok); });
  }
};

TEST(PingCheck, AnAnswerUnder120MillisecondsWithinTheTimeoutSucceeds) {
  struct Case {
    int ms;
    bool success;
  };
  // The limit itself fails: 119 ms succeeds and 120 ms does not.
  for (const Case& c : {Case{119, true}, Case{120, false}, Case{5, true}}) {
    Pinging g;
    g.answer(c.ms);
    g.check();
    g.frames(2);
    EXPECT_EQ(g.results, std::vector<bool>{c.success}) << c.ms << " ms";
    EXPECT_FALSE(g.ping->busy);
    EXPECT_EQ(g.ping->tempTime, 0.0f);
  }
}

TEST(PingCheck, TheTimeoutRunsOnGameTimeAndOnePingAtATime) {
  Pinging g;
  g.answer(std::nullopt);  // no reply ever comes
  engine::Time::setTimeScale(0.0f);
  g.check();
  g.check();  // busy: ignored
  g.frames(300);
  EXPECT_TRUE(g.results.empty()) << "a paused game does not time out";
  EXPECT_EQ(g.ping->tempTime, 0.0f);
  engine::Time::setTimeScale(1.0f);
  // 55 frames are 0.92 s of game time and the ten after them make 1.08 s, so the timeout must fall
  // between the two.
  g.frames(55);
  EXPECT_TRUE(g.results.empty());
  g.frames(10);
  // One result for two calls: the second call was dropped, not queued.
  EXPECT_EQ(g.results, std::vector<bool>{false});
  EXPECT_FALSE(g.ping->busy);
}

}  // namespace
