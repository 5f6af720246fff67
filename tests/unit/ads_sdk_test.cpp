// The advert SDK stand-in: start-up and consent geography, loads with latency, fill rate and
// error codes, full-screen adverts that pause the application and take the screen, the banner,
// the debugger, deterministic revenue, and a key that never reaches the trace.
#include "platform/services/ads_sdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/ui/event_system.h"
#include "test_support.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// Drives the advert service frame by frame and checks its callbacks, pauses, screen cover, revenue
// and trace text. Most tests build an Sdk, whose constructor loads settings, opens a trace file
// and subscribes to the advert callbacks, so that one ordered list, heard, holds callbacks and
// pause calls together. A test then starts the SDK, asks for loads or shows, runs frames and
// compares what the list gathered since it was last taken. Two tests build their own Runtime,
// since they need a run that is not headless or a chosen seed. Callbacks are expected on later
// frames, so frames must run before a result is compared.
constexpr const char* kKey = "Zq7Lw2Rn9Xt4Kp1Bv8Hs3Jd6Mf0Gc5Ya-_Ue2Ni7Ox4Pl9Tw1Qr8Sk3Vb6Dh0Fj5Cm2Ez7Ag4Iu9Ly1Wn8Rt3P";
// Sixteen hexadecimal digits in lower case. The "bad unit" case passes the same digits with
// capital letters and expects error -5603, so the letter case matters.
constexpr const char* kUnit = "0123456789abcdef";

// Records the application pause calls a component sees.
class PauseProbe : public Component {
 public:
  // Not owned; it points at Sdk::heard. OnApplicationPause uses it unchecked, so it must be set
  // before the first pause arrives.
  std::vector<std::string>* log = nullptr;
  void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
  static void Register(TypeBuilder<PauseProbe>&) {}
};
ENGINE_COMPONENT(PauseProbe)

struct Sdk : test::Engine {
  // One file per process: ctest runs the tests side by side.
  std::string tracePath = testing::TempDir() + "/ads_sdk_" + std::to_string(::getpid()) + ".jsonl";
  std::vector<std::string> heard;  // callbacks and pauses, in order

  explicit Sdk(const std::string& settings = "{}") {
    // The base Engine is already built here, because bases are constructed before this body runs.
    // The settings are in place before a test calls start or load.
    Settings::loadText(settings, "test settings");
    EXPECT_TRUE(trace::open(tracePath));
    rt.input().setScreenSize(540, 960);
    auto& probe = createGameObject("Probe").addComponent<PauseProbe>();
    probe.log = &heard;
    dontDestroyOnLoad(probe.gameObject());
    // Four formats are subscribed, while the debugger test counts five in status(), so events of
    // the fifth would not appear in heard.
    for (AdvertFormat f :
         {AdvertFormat::Interstitial, AdvertFormat::Rewarded, AdvertFormat::Banner, AdvertFormat::AppOpen}) {
      // The lambdas capture this label by value, because they run long after the loop variable is
      // gone. It becomes the prefix in expectations such as "INTER loaded".
      const std::string n = advertFormatLabel(f);
      AdvertCallbacks& c = Adverts::callbacks(f);
      c.onLoaded.add(this, [this, n](const std::string&, const AdvertInfo&) { heard.push_back(n + " loaded"); });
      c.onLoadFailed.add(this, [this, n](const std::string&, const AdvertError& e) {
        heard.push_back(n + " failed " + std::to_string(e.code));
      });
      c.onDisplayed.add(this, [this, n](const std::string&, const AdvertInfo&) { heard.push_back(n + " displayed"); });
      c.onDisplayFailed.add(this, [this, n](const std::string&, const AdvertError& e, const AdvertInfo&) {
        heard.push_back(n + " display failed " + std::to_string(e.code));
      });
      c.onHidden.add(this, [this, n](const std::string&, const AdvertInfo&) { heard.push_back(n + " hidden"); });
      c.onRewardReceived.add(this, [this, n](const std::string&, const AdvertReward&, const AdvertInfo&) {
        heard.push_back(n + " reward");
      });
      c.onRevenuePaid.add(this, [this, n](const std::string&, const AdvertInfo& i) {
        heard.push_back(n + " revenue");
        revenues.push_back(i.revenue);
      });
    }
  }
  // This body runs before the base Engine is destroyed. Settings are reached through static calls,
  // so without the reset one test's advert settings would carry over into the next test of the
  // process.
  ~Sdk() {
    trace::close();
    Settings::reset();
  }
  std::vector<double> revenues;

  // The single frame delivers the start-up result, which is never reported from inside
  // initializeSdk. Its time passes before a later load, so it does not count towards that load's
  // latency.
  void start(const std::string& key = kKey) {
    Adverts::setSdkKey(key);
    Adverts::initializeSdk();
    frames(1);
  }
  // Counts 60 frames to the second and rounds to the nearest whole frame, so seconds(2) runs 120
  // frames.
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }
  // Flushes first, so that lines still buffered are in the file when it is read. The trace stays
  // open and the test can go on.
  std::string traceText() {
    trace::flush();
    std::ifstream in(tracePath);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Hands over the list and leaves it empty, so each comparison covers just what happened since
  // the previous take.
  std::vector<std::string> take() { return std::exchange(heard, {}); }
};

TEST(AdvertSdk, StartsOnTheNextFrameAndReportsTheConsentGeographyOfTheSettings) {
  struct Case {
    const char* setting;
    ConsentGeography expected;
  };
  for (const Case& c : {Case{"gdpr", ConsentGeography::Gdpr}, Case{"other", ConsentGeography::Other},
                        Case{"unknown", ConsentGeography::Unknown}}) {
    Sdk sdk(std::string(R"({"ads": {"consentGeography": ")") + c.setting + "\"}}");
    std::vector<ConsentGeography> reported;
    Adverts::onSdkInitialized().add(
        &sdk, [&](const SdkConfiguration& cfg) { reported.push_back(cfg.consentFlowUserGeography); });
    // Initialises by hand instead of through start(), whose frame would deliver the report before
    // the check that nothing has arrived yet.
    Adverts::setSdkKey(kKey);
    Adverts::initializeSdk();
    EXPECT_TRUE(reported.empty()) << "never from inside the call";
    sdk.frames(2);
    // Comparing the whole vector also proves that two frames bring one report, not one per frame.
    EXPECT_EQ(reported, std::vector<ConsentGeography>{c.expected}) << c.setting;
    EXPECT_TRUE(Adverts::isInitialized());
  }
}

TEST(AdvertSdk, AMalformedKeyIsRefusedAndNoKeyEverReachesTheTraceOrTheLog) {
  {
    // The inner scope destroys this Sdk, closing its trace and resetting the settings, before the
    // second one opens the same path.
    Sdk sdk;
    bool started = false;
    Adverts::onSdkInitialized().add(&sdk, [&](const SdkConfiguration&) { started = true; });
    sdk.start("too-short");
    sdk.frames(2);
    EXPECT_FALSE(started);
    EXPECT_FALSE(Adverts::isInitialized());
    EXPECT_EQ(sdk.traceText().find("too-short"), std::string::npos);
  }
  // Here the key travels through the settings as well as through setSdkKey, so the search of the
  // trace covers both routes.
  Sdk sdk(std::string(R"({"ads": {"sdkKey": ")") + kKey + "\"}}");
  sdk.start(Settings::getString("ads.sdkKey"));
  Adverts::load(AdvertFormat::Interstitial, kUnit);
  sdk.seconds(2);
  Adverts::show(AdvertFormat::Interstitial, kUnit);
  sdk.seconds(5);
  EXPECT_TRUE(Adverts::isInitialized());
  const std::string text = sdk.traceText();
  // Shows that the trace did record the start-up; otherwise an empty file would pass the two
  // searches below.
  EXPECT_NE(text.find("initializeSdk"), std::string::npos);
  EXPECT_EQ(text.find(kKey), std::string::npos);
  // A shortened key would slip past the search for the full one, so its first 20 characters are
  // looked for too.
  EXPECT_EQ(text.find(std::string(kKey).substr(0, 20)), std::string::npos);
}

TEST(AdvertSdk, LoadsTakeTheirLatencyAndFailWithAnErrorCode) {
  struct Case {
    const char* name;
    std::string settings;
    std::string unit;
    bool start;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"filled", R"({"ads": {"interstitial": {"latencySeconds": 1.0}}})", kUnit, true, "INTER loaded"},
      {"no fill", R"({"ads": {"interstitial": {"latencySeconds": 1.0, "fillRate": 0}}})", kUnit, true,
       "INTER failed 204"},
      {"bad unit", R"({"ads": {"interstitial": {"latencySeconds": 1.0}}})", "0123456789ABCDEF", true,
       "INTER failed -5603"},
      {"not started", R"({"ads": {"interstitial": {"latencySeconds": 1.0}}})", kUnit, false, "INTER failed -5601"},
  };
  for (const Case& c : cases) {
    Sdk sdk(c.settings);
    if (c.start) sdk.start();
    Adverts::load(AdvertFormat::Interstitial, c.unit);
    // 58 frames are about 0.97 s and the 3 below make about 1.02 s, which brackets the latency of
    // 1 s. Failures keep the same wait, even when the SDK was not started.
    sdk.frames(58);
    EXPECT_TRUE(sdk.take().empty()) << c.name << ": still loading";
    EXPECT_FALSE(Adverts::isReady(AdvertFormat::Interstitial, c.unit));
    sdk.frames(3);
    EXPECT_EQ(sdk.take(), std::vector<std::string>{c.expected}) << c.name;
    EXPECT_EQ(Adverts::isReady(AdvertFormat::Interstitial, c.unit), c.expected == "INTER loaded") << c.name;
  }
}

TEST(AdvertSdk, AFullScreenAdvertPausesAndHoldsTheGameTakesEveryTouchAndClosesOnlyAfterItsCountdown) {
  Sdk sdk(R"({"ads": {"rewarded": {"countdownSeconds": 4}}})");
  sdk.start();
  Adverts::load(AdvertFormat::Rewarded, kUnit);
  sdk.seconds(2);
  sdk.take();
  Adverts::show(AdvertFormat::Rewarded, kUnit, "Bonus");
  EXPECT_TRUE(sdk.heard.empty()) << "callbacks wait for the next frame";
  EXPECT_FALSE(Adverts::isReady(AdvertFormat::Rewarded, kUnit)) << "an advert shows once";
  sdk.frames(1);
  // The order is part of the check: the game hears the pause before the advert reports that it is
  // displayed and paid.
  EXPECT_EQ(sdk.take(), (std::vector<std::string>{"pause", "REWARDED displayed", "REWARDED revenue"}));
  ASSERT_TRUE(Adverts::fullScreenShowing());
  sdk.frames(1);
  EXPECT_FALSE(EventSystem::raycastAll({270, 480}).empty());
  EXPECT_FALSE(EventSystem::raycastAll({10, 10}).empty()) << "the whole screen is covered";

  // Asked about three frames into a countdown of 4 s, so the request must leave the advert open.
  Adverts::closeFullScreen();
  sdk.frames(1);
  EXPECT_TRUE(Adverts::fullScreenShowing()) << "the close button waits for the countdown";

  // The game stands still behind it; a time scale the game sets meanwhile holds after it.
  const double gameTime = Time::time();
  sdk.frames(30);
  EXPECT_EQ(Time::time(), gameTime);
  Time::setTimeScale(0.5f);
  sdk.frames(30);
  EXPECT_EQ(Time::time(), gameTime);

  // Headless runs close the advert themselves at the end of the countdown: reward, dismissal, resume.
  sdk.seconds(4);
  EXPECT_FALSE(Adverts::fullScreenShowing());
  EXPECT_EQ(sdk.take(), (std::vector<std::string>{"REWARDED reward", "REWARDED hidden", "resume"}));
  EXPECT_TRUE(EventSystem::raycastAll({10, 10}).empty());
  // The scale set during the advert survives it; restoring the value from before the advert would
  // undo the game's own change.
  EXPECT_EQ(Time::timeScale(), 0.5f);
  sdk.frames(6);
  EXPECT_GT(Time::time(), gameTime);

  // The one loaded advert was used up above, so this show fails, and no "pause" comes before the
  // failure.
  Adverts::show(AdvertFormat::Rewarded, kUnit);
  sdk.frames(1);
  EXPECT_EQ(sdk.take(), std::vector<std::string>{"REWARDED display failed -24"}) << "nothing loaded";
}

TEST(AdvertSdk, WithAPlayerAtTheScreenTheAdvertWaitsForTheCloseButton) {
  RuntimeOptions o = test::Engine::options();
  o.headless = false;
  Runtime rt(o);
  rt.input().setScreenSize(540, 960);
  std::vector<std::string> heard;
  Adverts::callbacks(AdvertFormat::Interstitial).onHidden.add(&heard, [&](const std::string&, const AdvertInfo&) {
    heard.push_back("hidden");
  });
  Adverts::setSdkKey(kKey);
  Adverts::initializeSdk();
  // Requested before any frame has run since initializeSdk. The 120 frames below leave 2 s for
  // both the start-up and the load.
  Adverts::load(AdvertFormat::Interstitial, kUnit);
  for (int i = 0; i < 120; ++i) rt.frame(1.0 / 60.0);
  Adverts::show(AdvertFormat::Interstitial, kUnit);
  // Ten seconds pass without a dismissal, unlike in the headless test, where the advert closes
  // itself.
  for (int i = 0; i < 600; ++i) rt.frame(1.0 / 60.0);
  EXPECT_TRUE(Adverts::fullScreenShowing());
  Adverts::closeFullScreen();
  rt.frame(1.0 / 60.0);
  EXPECT_FALSE(Adverts::fullScreenShowing());
  EXPECT_EQ(heard, std::vector<std::string>{"hidden"});
}

TEST(AdvertSdk, RevenueIsSyntheticButTheSameUnderTheSameSeed) {
  auto run = [](std::uint64_t seed) {
    RuntimeOptions o = test::Engine::options();
    o.seed = seed;
    o.seeded = true;
    Runtime rt(o);
    std::vector<double> paid;
    Adverts::callbacks(AdvertFormat::Interstitial)
        .onRevenuePaid.add(&paid, [&](const std::string&, const AdvertInfo& i) { paid.push_back(i.revenue); });
    Adverts::setSdkKey(kKey);
    Adverts::initializeSdk();
    // Each round leaves 2 s to load and 5 s for the advert to close itself, so that the next show
    // does not meet an open one.
    for (int n = 0; n < 3; ++n) {
      Adverts::load(AdvertFormat::Interstitial, kUnit);
      for (int i = 0; i < 120; ++i) rt.frame();
      Adverts::show(AdvertFormat::Interstitial, kUnit);
      for (int i = 0; i < 300; ++i) rt.frame();
    }
    return paid;
  };
  // Every run has its own Runtime, so equal seeds must give exactly equal doubles, with no
  // tolerance.
  const std::vector<double> a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  for (double r : a) {
    EXPECT_GT(r, 0.0);
    EXPECT_LT(r, 0.05);
  }
}

TEST(AdvertSdk, TheBannerShowsAtTheBottomOnceLoadedAndHides) {
  Sdk sdk;
  sdk.start();
  Adverts::createBanner(kUnit, BannerPosition::BottomCenter);
  // Asked for before the load has finished. The request is remembered: the banner appears after
  // the wait below without a second call.
  Adverts::showBanner(kUnit);
  EXPECT_FALSE(Adverts::bannerVisible()) << "not loaded yet";
  sdk.seconds(1);
  EXPECT_TRUE(Adverts::bannerVisible());
  EXPECT_EQ(sdk.take(), (std::vector<std::string>{"BANNER loaded", "BANNER revenue"}));
  // Screen y grows upwards from the bottom edge, so 30 lies inside the banner and 480 is
  // mid-screen.
  EXPECT_FALSE(EventSystem::raycastAll({270, 30}).empty()) << "bottom centre";
  EXPECT_TRUE(EventSystem::raycastAll({270, 480}).empty()) << "the game stays free above it";
  Adverts::hideBanner(kUnit);
  EXPECT_FALSE(Adverts::bannerVisible());
  Adverts::showBanner(kUnit);
  sdk.frames(2);
  EXPECT_TRUE(sdk.take().empty()) << "showing the same banner again pays nothing";
}

TEST(AdvertSdk, TheMediationDebuggerListsEveryFormatWithItsStateAndLastError) {
  Sdk sdk(R"({"ads": {"appOpen": {"fillRate": 0}}})");
  sdk.start();
  Adverts::load(AdvertFormat::Interstitial, kUnit);
  Adverts::load(AdvertFormat::AppOpen, "fedcba9876543210");
  sdk.seconds(2);
  Adverts::showMediationDebugger();
  EXPECT_TRUE(Adverts::mediationDebuggerOpen());
  const std::vector<AdvertFormatStatus> all = Adverts::status();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].state, "Ready");
  EXPECT_EQ(all[1].state, "Not loaded");
  EXPECT_EQ(all[4].state, "Not loaded");
  EXPECT_EQ(all[4].lastErrorCode, AdvertErrorCode::NoFill);
  EXPECT_EQ(all[4].unit, "fedcba9876543210");
  sdk.frames(1);
  // The trace escapes a line break as a backslash and an n, hence the doubled backslash in the
  // searched text.
  EXPECT_NE(sdk.traceText().find("fedcba9876543210\\nNot loaded"), std::string::npos) << "the row on screen";
}

}  // namespace
