// The advert manager on the SDK stand-in: interstitial spacing, load back-off, rewarded requests
// served by an interstitial, the lifetime interstitial count, app-open adverts on returning to
// the game, and the rewarded guard.
#include "flow/data_gp.h"
#include "flow_support.h"
#include "services/destroy_ads_load_pannel.h"
#include "services/rewarded_ads_controller.h"
#include "services/turn_on_off_on_enable_disable.h"

using namespace flow_test;

namespace {

struct AdvertRun : Game {
  // The services, started, with the SDK up and an interstitial loaded (1.5 s by default).
  AdsManager& start(const std::string& json = "{}") {
    settings(json);
    addServices();
    engine::findGameObject("Services")->addComponent<RewardedAdsController>();
    frames(100);
    return *AdsManager::Insatance;
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }
  int count(const std::string& type, const std::function<bool(const Json&)>& match) {
    int n = 0;
    for (const Json& e : events(type)) n += match(e) ? 1 : 0;
    return n;
  }
  int shows(const char* format) {
    return count("ads_call", [&](const Json& e) { return e["name"] == "show" && e["format"] == format; });
  }
  int logLines(const std::string& text) {
    return count("log", [&](const Json& e) { return e["message"] == "[seams] " + text; });
  }
  int rewards() { return static_cast<int>(events("rewarded_ad_watched").size()); }
  std::vector<std::string> countEvents() {
    std::vector<std::string> out;
    for (const Json& e : events("analytics_event")) {
      if (e["name"] == "interstitial_count") out.push_back(e["parameters"][0][1]);
    }
    return out;
  }
};

TEST(Interstitial, IsSpacedByAdTimerInGameSeconds) {
  AdvertRun g;
  AdsManager& ads = g.start();
  firebasecall::adTimer = 30;
  ads.ShowInterstitial();  // the last one, now
  EXPECT_EQ(ads.TimeDuration, 0.0f);
  g.seconds(3.1);  // it closes itself after its countdown; the game stood still meanwhile
  EXPECT_LT(ads.TimeDuration, 0.5f) << "3.1 real seconds, 0.1 of them game time";
  g.seconds(20);  // the next one has loaded
  ads.ShowInt();
  EXPECT_EQ(g.shows("INTER"), 1);
  EXPECT_EQ(g.logLines("AdTimer Not Show Ad Due to Time"), 1);

  g.seconds(11);
  ads.ShowInt();
  EXPECT_TRUE(ads.isIAdLoaded);
  EXPECT_EQ(g.shows("INTER"), 2);
  EXPECT_TRUE(ads.isInterstitialShowen);
  EXPECT_EQ(ads.TimeDuration, 0.0f);

  // Game time, not real time: a frozen game does not count towards the spacing.
  g.seconds(5);
  engine::Time::setTimeScale(0.0f);
  g.seconds(40);
  engine::Time::setTimeScale(1.0f);
  ads.ShowInt();
  EXPECT_EQ(g.shows("INTER"), 2);
}

TEST(Interstitial, FailedLoadsRetryAfter2And4And8GameSecondsAndASuccessResetsTheDelay) {
  AdvertRun g;
  AdsManager& ads = g.start(R"({"ads": {"interstitial": {"fillRate": 0, "latencySeconds": 0}}})");
  // The failure times and the reload times they lead to.
  auto loadTimes = [&] {
    std::vector<double> out;
    for (const Json& e : g.events("ads_call")) {
      if (e["name"] == "load" && e["format"] == "INTER") out.push_back(e["t"].get<double>());
    }
    return out;
  };
  g.seconds(13);  // loads at 0, 2, 6 and 14 s, each failing at once
  std::vector<double> loads = loadTimes();
  ASSERT_EQ(loads.size(), 4u);
  const double delays[] = {2, 4, 8};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(loads[i + 1] - loads[i], delays[i], 0.05) << "retry " << i + 1;
  EXPECT_EQ(ads.interstitialRetryAttempt, 4);
  EXPECT_EQ(g.logLines("Interstitial failed to load with error code: 204"), 4);
  EXPECT_EQ(g.logLines(ads.InterstitialAdUnitId + "InterstitialAdUnitId"), 4);

  settings(R"({"ads": {"interstitial": {"latencySeconds": 0}}})");
  g.seconds(16);  // the next load, 16 s after the fourth failure, fills
  EXPECT_EQ(ads.interstitialRetryAttempt, 0);
  EXPECT_TRUE(ads.CheckInterstitialAdReady());

  settings(R"({"ads": {"interstitial": {"fillRate": 0, "latencySeconds": 0}}})");
  ads.ShowInterstitial();
  g.seconds(4);  // dismissed after its countdown, reloaded, failed once
  loads = loadTimes();
  g.seconds(2.1);
  const std::vector<double> later = loadTimes();
  ASSERT_EQ(later.size(), loads.size() + 1);
  EXPECT_NEAR(later.back() - loads.back(), 2.0, 0.05) << "the delay starts again at 2 s";
}

TEST(Rewarded, WithoutARewardedAdvertAnInterstitialPaysOnDismissalNotOnOpening) {
  AdvertRun g;
  AdsManager& ads = g.start();
  engine::PlayerPrefs::SetInt("ShowInterstitialCounter", 4);
  ads.TimeDuration = 12.0f;
  RewardedAdsController::Instance->ShowRewardedAd("BonusLevel");
  EXPECT_EQ(g.shows("INTER"), 1);
  EXPECT_TRUE(ads.RewardedGiven);
  g.frames(2);
  EXPECT_EQ(g.rewards(), 0) << "on screen, not yet watched";
  g.seconds(4);
  EXPECT_EQ(g.rewards(), 1);
  EXPECT_FALSE(ads.RewardedGiven);
  // It stood in for a rewarded advert: no spacing reset, no count.
  EXPECT_GE(ads.TimeDuration, 12.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowInterstitialCounter"), 4);
  EXPECT_TRUE(g.countEvents().empty());

  // A real rewarded advert pays when it has been watched, before it is dismissed.
  ads.InitializeRewardedAds();
  g.seconds(2);
  ASSERT_TRUE(ads.IsRewardedLoaded);
  RewardedAdsController::Instance->ShowRewardedAd("BonusLevel");
  EXPECT_EQ(g.shows("REWARDED"), 1);
  g.seconds(9);
  EXPECT_EQ(g.rewards(), 1);
  g.seconds(2);
  EXPECT_EQ(g.rewards(), 2);
  EXPECT_EQ(g.logLines("Rewarded ad received reward"), 1);
  EXPECT_EQ(g.logLines("Rewarded ad dismissed"), 1);
}

TEST(Interstitial, EveryFifthShownInTheGamesLifeIsCountedToTheAttributionService) {
  struct Case {
    int stored;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{4, {"5"}}, Case{9, {"10"}}, Case{5, {}}, Case{0, {}}}) {
    AdvertRun g;
    AdsManager& ads = g.start();
    engine::PlayerPrefs::SetInt("ShowInterstitialCounter", c.stored);  // earlier launches
    ads.ShowInterstitial();
    EXPECT_EQ(ads.showInterstitialCounter, c.stored + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowInterstitialCounter"), c.stored + 1);
    EXPECT_EQ(g.countEvents(), c.expected) << "from " << c.stored;
  }
}

TEST(AppOpen, ComingBackFromHomeShowsOneAndHidesTheBannerButComingBackFromOurOwnAdvertDoesNot) {
  AdvertRun g;
  AdsManager& ads = g.start();
  ASSERT_TRUE(engine::Adverts::bannerVisible());

  // The first return after launch is taken for our own advert.
  g.rt.applicationPause(true);
  g.rt.applicationPause(false);
  EXPECT_EQ(g.shows("APPOPEN"), 0);

  ads.ShowInterstitial();
  g.seconds(4);  // shown, paused the game, dismissed, resumed
  EXPECT_EQ(g.shows("APPOPEN"), 0);
  EXPECT_FALSE(AdsManager::isInterstialAdPresent);

  g.rt.applicationPause(true);  // the player presses home and comes back
  g.rt.applicationPause(false);
  EXPECT_EQ(g.shows("APPOPEN"), 1);
  EXPECT_TRUE(ads.IsAppOpenShowing);
  EXPECT_FALSE(engine::Adverts::bannerVisible());
  EXPECT_FALSE(ads.isBannerShowing);
  g.seconds(4);  // dismissed after its countdown
  EXPECT_FALSE(ads.IsAppOpenShowing);
  EXPECT_TRUE(engine::Adverts::bannerVisible());
  EXPECT_EQ(g.shows("APPOPEN"), 1) << "the next one was still loading when the game came back";
}

TEST(AdvertKeys, TheSdkKeyReachesTheSdkButNeitherTheTraceNorTheLog) {
  AdvertRun g;
  AdsManager& ads = g.start();
  ASSERT_EQ(ads.SdkKey, engine::Settings::getString("ads.sdkKey"));
  ASSERT_TRUE(engine::Adverts::isInitialized()) << "a well-formed key started the SDK";
  ads.ShowInterstitial();
  ads.ShowRewardedAd("Bonus");
  g.seconds(5);
  for (const Json& e : g.events()) EXPECT_EQ(e.dump().find(ads.SdkKey.substr(0, 16)), std::string::npos) << e.dump();
}

TEST(Rewarded, TwoRequestsInOneFrameBothReachTheManagerAndAHeldGuardDropsThem) {
  AdvertRun g;
  g.start(R"({"ads": {"interstitial": {"fillRate": 0}}})");
  auto failedShows = [&] {
    return g.count("analytics_event",
                   [](const Json& e) { return e.dump().find("Rewarded_Failed") != std::string::npos; });
  };
  RewardedAdsController::Instance->ShowRewardedAd("A");
  RewardedAdsController::Instance->ShowRewardedAd("B");
  EXPECT_EQ(failedShows(), 2);
  EXPECT_TRUE(RewardedAdsController::Instance->ShowReward);
  RewardedAdsController::Instance->ShowReward = false;  // a request being handled
  RewardedAdsController::Instance->ShowRewardedAd("C");
  EXPECT_EQ(failedShows(), 2);
}

}  // namespace

namespace {

TEST(Consent, TheStepRunsWhenTheSdkReportsItsStartWithTheGeographyOfTheSettings) {
  for (const bool gdpr : {true, false}) {
    Game g;
    settings(gdpr ? R"({"ads": {"consentGeography": "gdpr"}})" : "{}");
    g.rt.setBuildList({"scenes/splash.json", "scenes/Gameplay.json"});
    g.rt.loadSceneNow("scenes/splash.json", engine::LoadSceneMode::Single, 0);
    g.frames(1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PolicyCheck")) << "the SDK has not reported yet";
    g.frames(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PolicyCheck"), 1);
    EXPECT_EQ(engine::Adverts::hasUserConsent(), gdpr);
    engine::GameObject* panel = engine::findGameObject("Consent Panel");
    EXPECT_EQ(panel != nullptr, !gdpr) << "our own panel outside the GDPR region";
    EXPECT_EQ(engine::Time::timeScale(), gdpr ? 1.0f : 0.0f);
  }
}

TEST(AdvertCover, ShowsWhenItsPanelOpensAfterARealTimeDelayAndGoesAwayAfterAThirdOfASecond) {
  Game g;
  engine::GameObject& panel = engine::createGameObject("Panel");
  panel.setActive(false);
  engine::GameObject& cover = engine::createGameObject("Cover");
  cover.setActive(false);
  auto& toggle = panel.addComponent<TurnOnOffOnEnableDisable>();
  toggle.object_ = &cover;
  toggle.useOnEnable = toggle.onEnableState = toggle.useDelay = true;
  toggle.delayTime = 500;
  toggle.useOnDisable = true;
  cover.addComponent<DestroyAdsLoadPannel>();
  engine::Time::setTimeScale(0.0f);  // a frozen game: the delay is real time
  panel.setActive(true);
  g.frames(29);
  EXPECT_FALSE(cover.activeSelf());
  g.frames(2);
  ASSERT_TRUE(cover.activeSelf());
  engine::Time::setTimeScale(1.0f);
  engine::Ref<engine::GameObject> alive = &cover;
  g.frames(17);
  EXPECT_TRUE(alive);
  g.frames(2);
  EXPECT_FALSE(alive) << "destroyed 0.3 s after it showed";
}

}  // namespace
