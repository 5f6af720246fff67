#pragma once
// AdsManager: the game's one front to the advert SDK. It starts the SDK, keeps an interstitial
// loaded and shows it no more often than firebasecall::adTimer allows, serves rewarded requests
// (with an interstitial when no rewarded advert is ready), keeps the banner up, shows an app-open
// advert when the player comes back to the game, retries failed loads with a doubling delay and
// reports every paid impression to the analytics services.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/services/ads_sdk.h"
#include "services/ad_impression.h"
#include "services/byte_brew_custom.h"

// A class-wide list of parameterless callbacks, each kept under the address of its owner.
class CallbackList {
 public:
  void add(const void* owner, std::function<void()> fn) { entries_.push_back({owner, std::move(fn)}); }
  void remove(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
  }
  bool empty() const { return entries_.empty(); }
  void invoke() const {
    const std::vector<Entry> now = entries_;  // a callback may remove itself
    for (const Entry& e : now) e.fn();
  }

 private:
  struct Entry {
    const void* owner;
    std::function<void()> fn;
  };
  std::vector<Entry> entries_;
};

using ConsentGeography = engine::ConsentGeography;

class AdsManager : public engine::Component {
 public:
  // Build settings (the settings file's "ads." keys) unless the scene gives them.
  std::string SdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string MRecAdUnitId;  // configured, no advert uses it yet
  std::string AppOpenAdUnitId;
  bool IsRewardedLoaded = false;
  bool isBannerShowing = false;
  bool isMRecShowing = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  static inline engine::Ref<AdsManager> Insatance;
  // Game seconds since the last interstitial was shown.
  float TimeDuration = 0.0f;
  // Runs once the SDK reports that it has started.
  static inline CallbackList OnSdkInitialized;
  bool isIAdLoaded = false;
  bool isStaticAd = false;
  int showInterstitialCounter = 0;
  // An interstitial shown by ShowInterstitial is on screen.
  bool isInterstitialShowen = false;
  // The interstitial on screen stands in for a rewarded advert: its dismissal grants the reward.
  bool RewardedGiven = false;
  bool isFirstTimeCall = false;
  bool IsAppOpenShowing = false;
  // The next return to the foreground comes from our own full-screen advert, not from the
  // player leaving the game, so it must not bring an app-open advert.
  static inline bool isInterstialAdPresent = true;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void ShowInt();
  void ShowInterstitial();
  void LoadInterstitial();
  bool CheckInterstitialAdReady();
  void ShowRewardedAd(const std::string& placement);
  void InitializeRewardedAds();
  void LoadRewardedAd();
  void ShowBanner();
  void HideBanner();
  void ShowAdIfReady();
  void LoadAppOpen();
  void ShowMediationDebugger();
  void ShowLogs(const std::string& log);

  ConsentGeography ConsentFlowUserGeography() const;
  void SetHasUserConsent(bool consent);

  static void Register(engine::TypeBuilder<AdsManager>& t);

 private:
  void OnSdkInitializedEvent();
  void InitializeInterstitialAds();
  void InitializeBannerAds();
  void InitializeAppOpenAds();

  void OnInterstitialLoadFailedEvent(const std::string& unit, const engine::AdvertError& error);
  void OnInterstitialDisplayFailedEvent(const engine::AdvertError& error);
  void OnInterstitialHiddenEvent();
  void OnRewardedAdLoadFailedEvent(const engine::AdvertError& error);
  void OnBannerAdLoadedEvent();
  void OnAppOpenDismissedEvent();
  void OnAdRevenuePaidEvent(const engine::AdvertInfo& info, AdFormat format, ByteBrewAdType dType);

  void unsubscribe();
};
