/*
 * Runs interstitial, rewarded, banner and app-open adverts through one SDK and reports their shows
 * and revenue to the analytics senders. Start subscribes and initialises the SDK; its ready
 * callback then sets up interstitials, banner and app-open adverts, while the rewarded format
 * waits for a separate call to InitializeRewardedAds. Full-screen formats cycle through load,
 * show, dismissal and reload. Shared flags link the formats: one marks a return from our own
 * advert, one holds the banner back during an app-open advert, and one makes a dismissed
 * interstitial pay a reward.
 */
#include "services/ads_manager.h"

#include <cmath>

#include "core/log_debug.h"
#include "core/prefs_keys.h"
#include "flow/data_gp.h"
#include "platform/device/device.h"
#include "platform/storage/player_prefs.h"
#include "services/adjust_custom_event.h"
#include "services/firebasecall.h"
#include "services/game_data_analytics.h"
#include "services/progression_analytics.h"

using engine::AdvertFormat;
namespace Adverts = engine::Adverts;

namespace {

// A value set on the component wins; the build setting fills in an empty field only.
void fromSettings(std::string& field, const char* key) {
  if (field.empty()) field = engine::Settings::getString(key);
}

AdImpression impressionOf(const engine::AdvertInfo& info) {
  // The values are matched by position to AdImpression's members. Three of them are strings, so a
  // changed order would still compile and mix up the reports.
  return AdImpression{info.revenue, info.networkName, info.adUnitIdentifier, info.format};
}

}  // namespace

void AdsManager::Awake() {
  // The first manager to wake stays the shared one; a later one does not replace it.
  if (!Insatance) Insatance = this;
  // The object outlives scene changes, and with it the SDK callbacks, the pending retries and the
  // interstitial timer.
  engine::dontDestroyOnLoad(gameObject());
  fromSettings(SdkKey, "ads.sdkKey");
  fromSettings(InterstitialAdUnitId, "ads.interstitial.unit");
  fromSettings(RewardedAdUnitId, "ads.rewarded.unit");
  fromSettings(BannerAdUnitId, "ads.banner.unit");
  fromSettings(MRecAdUnitId, "ads.mrec.unit");
  fromSettings(AppOpenAdUnitId, "ads.appOpen.unit");
}

void AdsManager::Start() {
  // Subscribing comes before initializeSdk so that the ready event cannot be missed, even if it
  // fires during that call.
  Adverts::onSdkInitialized().add(this, [this](const engine::SdkConfiguration&) { OnSdkInitializedEvent(); });
  Adverts::setSdkKey(SdkKey);
  Adverts::initializeSdk();
  engine::Device::setKeepScreenOn(true);
  const engine::Device::RefreshRate rate = engine::Device::displayRefreshRate();
  // Integer division drops the fraction: 60000/1001 gives 59. The lower bound of 1 avoids dividing
  // by a zero denominator, so 60/0 is taken as 60.
  engine::Device::setTargetFrameRate(rate.numerator / std::max(1, rate.denominator));
}

void AdsManager::OnDestroy() { unsubscribe(); }

// The callbacks capture a bare this, so they must be gone before the manager is. Once the runtime
// has stopped, the lists are left untouched.
void AdsManager::unsubscribe() {
  if (!engine::runtimeRunning()) return;
  Adverts::onSdkInitialized().remove(this);
  // This list must name each format that subscribes in an Initialize method below; add a new
  // format here as well.
  for (AdvertFormat f :
       {AdvertFormat::Interstitial, AdvertFormat::Rewarded, AdvertFormat::Banner, AdvertFormat::AppOpen}) {
    Adverts::callbacks(f).removeAll(this);
  }
}

// Outside listeners are told first, before any advert is requested. The ad units must be filled in
// by now, which Awake does.
void AdsManager::OnSdkInitializedEvent() {
  LogDebug::ShowLog("Advert SDK initialised");
  if (!OnSdkInitialized.empty()) OnSdkInitialized.invoke();
  InitializeInterstitialAds();
  InitializeBannerAds();
  InitializeAppOpenAds();
  LogDebug::ShowLog("App open");
}

// Counts the time since ShowInterstitial last showed an advert, or since the manager started;
// ShowInt compares it with the minimum gap.
void AdsManager::Update() { TimeDuration += engine::Time::deltaTime(); }

// --- interstitials ------------------------------------------------------------------------------

void AdsManager::InitializeInterstitialAds() {
  engine::AdvertCallbacks& c = Adverts::callbacks(AdvertFormat::Interstitial);
  c.onLoaded.add(this, [this](const std::string&, const engine::AdvertInfo&) {
    LogDebug::ShowLog("Interstitial loaded");
    // A successful load starts the retry delays over from the shortest.
    interstitialRetryAttempt = 0;
  });
  c.onLoadFailed.add(
      this, [this](const std::string& unit, const engine::AdvertError& e) { OnInterstitialLoadFailedEvent(unit, e); });
  c.onDisplayFailed.add(this, [this](const std::string&, const engine::AdvertError& e, const engine::AdvertInfo&) {
    OnInterstitialDisplayFailedEvent(e);
  });
  c.onHidden.add(this, [this](const std::string&, const engine::AdvertInfo&) { OnInterstitialHiddenEvent(); });
  c.onRevenuePaid.add(this, [this](const std::string&, const engine::AdvertInfo& info) {
    OnAdRevenuePaidEvent(info, AdFormat::Interstitial, ByteBrewAdType::Interstitial);
  });
  // The first request follows the subscriptions, so its outcome reaches the handlers above.
  LoadInterstitial();
}

void AdsManager::LoadInterstitial() { Adverts::load(AdvertFormat::Interstitial, InterstitialAdUnitId); }

// A failed load is tried again after a delay that doubles with each failure in a row. The counter
// rises first, so the delays run 2, 4, 8 and so on.
void AdsManager::OnInterstitialLoadFailedEvent(const std::string& unit, const engine::AdvertError& error) {
  LogDebug::ShowLog(unit + "InterstitialAdUnitId");
  LogDebug::ShowLog("Interstitial failed to load with error code: " + std::to_string(error.code));
  interstitialRetryAttempt += 1;
  isInterstitialShowen = false;
  // The retry is found by its name, so this string must match the one given in Register.
  invoke("LoadInterstitial", static_cast<float>(std::pow(2.0, interstitialRetryAttempt)));
}

// The advert was loaded but could not be shown, so a new one is requested at once; the retry
// counter belongs to failed loads and stays as it is.
void AdsManager::OnInterstitialDisplayFailedEvent(const engine::AdvertError& error) {
  LogDebug::ShowLog("Interstitial failed to display with error code: " + std::to_string(error.code));
  LoadInterstitial();
  isInterstitialShowen = false;
}

void AdsManager::OnInterstitialHiddenEvent() {
  if (RewardedGiven) {
    // The flag was raised by ShowRewardedAd when an interstitial stood in for a rewarded advert.
    // Clearing it here makes one dismissal pay once, and ordinary interstitials pay nothing.
    RewardedGiven = false;
    Data_GP::RewardedAdWatched();
  }
  LogDebug::ShowLog("Interstitial dismissed");
  isInterstitialShowen = false;
  LoadInterstitial();
}

// The timed way to show an interstitial: with adTimer at 30, a TimeDuration of 29.9 is refused and
// 30 passes. Calling ShowInterstitial directly skips this check.
void AdsManager::ShowInt() {
  if (TimeDuration >= static_cast<float>(firebasecall::adTimer)) {
    // The result is only recorded. ShowInterstitial checks again itself, and must run even when
    // nothing is ready, because it reports the failed show.
    isIAdLoaded = CheckInterstitialAdReady();
    ShowInterstitial();
  } else {
    LogDebug::ShowLog("AdTimer Not Show Ad Due to Time");
  }
}

// Besides answering, this clears isStaticAd, so it is not a pure query.
bool AdsManager::CheckInterstitialAdReady() {
  isStaticAd = false;
  return Adverts::isReady(AdvertFormat::Interstitial, InterstitialAdUnitId);
}

// Without a loaded advert this reports the failure and returns before the timer is reset, so the
// next ShowInt can try again straight away.
void AdsManager::ShowInterstitial() {
  if (!Adverts::isReady(AdvertFormat::Interstitial, InterstitialAdUnitId)) {
    if (firebasecall::Instance) {
      // The event name tells a lack of adverts from a lack of connection.
      firebasecall::Event(engine::Device::internetReachable() ? "No_Interstitial_Avaliable_Internet"
                                                              : "No_Interstitial_Avaliable_No_Internet");
    }
    ProgressionAnalytics::NewAdEvent(AdAction::FailedShow, AdKind::Interstitial, "Admob", "Interstitial_Failed");
    return;
  }
  // The timer and flags are set before the SDK is called, so a callback that fires during show
  // finds them in place and its own changes are not overwritten.
  TimeDuration = 0.0f;
  isInterstialAdPresent = true;
  isInterstitialShowen = true;
  Adverts::show(AdvertFormat::Interstitial, InterstitialAdUnitId);
  firebasecall::Event("Max_Interstitial_Show");
  GameDataAnalytics::PlacementReport({"Interstitial", "Default", "ApplovinMax"});
  ProgressionAnalytics::NewAdEvent(AdAction::Show, AdKind::Interstitial, "Max", "Max_Interstitial");
  ByteBrewCustom::Report_Placement(adFormatName(AdFormat::Interstitial), "Default", "Applovin");
  // The count lives in the preferences, so it carries on across launches.
  showInterstitialCounter = engine::PlayerPrefs::GetInt(keys::ShowInterstitialCounter, 0) + 1;
  engine::PlayerPrefs::SetInt(keys::ShowInterstitialCounter, showInterstitialCounter);
  // Each fifth show is reported with the running total: a stored 4 becomes 5 and is sent, and the
  // next report comes at 10.
  if (showInterstitialCounter % 5 == 0) AdjustCustomEvent::Instance->SendAdsCountEvent(showInterstitialCounter);
}

// --- rewarded -----------------------------------------------------------------------------------

void AdsManager::ShowRewardedAd(const std::string& placement) {
  if (Adverts::isReady(AdvertFormat::Rewarded, RewardedAdUnitId)) {
    // Despite its name the flag covers rewarded adverts too: it stops OnApplicationPause from
    // opening an app-open advert when the player comes back from this one.
    isInterstialAdPresent = true;
    Adverts::show(AdvertFormat::Rewarded, RewardedAdUnitId, placement);
    firebasecall::Event("Max_Rewarded_Show");
    ProgressionAnalytics::NewAdEvent(AdAction::Show, AdKind::RewardedVideo, "Max", "Max_Rewarded");
    GameDataAnalytics::PlacementReport({"Rewarded", placement, "ApplovinMax"});
    ByteBrewCustom::Report_Placement(adFormatName(AdFormat::Rewarded), "Character", "Applovin");
  } else if (Adverts::isReady(AdvertFormat::Interstitial, InterstitialAdUnitId)) {
    // No rewarded advert to hand: an interstitial earns the reward when the player dismisses it.
    isInterstialAdPresent = true;
    // Raised before the show so that the dismissal handler finds it. This path leaves TimeDuration
    // and the stored interstitial count alone.
    RewardedGiven = true;
    Adverts::show(AdvertFormat::Interstitial, InterstitialAdUnitId, placement);
    ProgressionAnalytics::NewAdEvent(AdAction::Show, AdKind::RewardedVideo, "Max", "Max_Rewarded_Interstitial");
    if (firebasecall::Instance) firebasecall::Event("Rewarded_Max_Interstitial_Show");
  } else {
    if (firebasecall::Instance) {
      firebasecall::Event(engine::Device::internetReachable() ? "No_Rewarded_Avaliable_Internet"
                                                              : "No_Rewarded_Avaliable_No_Internet");
    }
    ProgressionAnalytics::NewAdEvent(AdAction::FailedShow, AdKind::RewardedVideo, "Admob", "Rewarded_Failed");
  }
}

// Must run before ShowRewardedAd can find a rewarded advert, as the first load is requested here.
// Until then ShowRewardedAd falls back on an interstitial.
void AdsManager::InitializeRewardedAds() {
  engine::AdvertCallbacks& c = Adverts::callbacks(AdvertFormat::Rewarded);
  c.onLoaded.add(this, [this](const std::string&, const engine::AdvertInfo&) {
    LogDebug::ShowLog("Rewarded ad loaded");
    IsRewardedLoaded = true;
    rewardedRetryAttempt = 0;
  });
  c.onLoadFailed.add(this,
                     [this](const std::string&, const engine::AdvertError& e) { OnRewardedAdLoadFailedEvent(e); });
  c.onDisplayFailed.add(this, [this](const std::string&, const engine::AdvertError& e, const engine::AdvertInfo&) {
    LogDebug::ShowLog("Rewarded ad failed to display with error code: " + std::to_string(e.code));
    LoadRewardedAd();
  });
  c.onDisplayed.add(this,
                    [](const std::string&, const engine::AdvertInfo&) { LogDebug::ShowLog("Rewarded ad displayed"); });
  c.onClicked.add(this,
                  [](const std::string&, const engine::AdvertInfo&) { LogDebug::ShowLog("Rewarded ad clicked"); });
  // Dismissal only fetches the next advert. The reward hangs on its own callback below, so closing
  // an advert without earning it pays nothing.
  c.onHidden.add(this, [this](const std::string&, const engine::AdvertInfo&) {
    LogDebug::ShowLog("Rewarded ad dismissed");
    LoadRewardedAd();
  });
  c.onRewardReceived.add(this, [](const std::string&, const engine::AdvertReward&, const engine::AdvertInfo&) {
    Data_GP::RewardedAdWatched();
    LogDebug::ShowLog("Rewarded ad received reward");
  });
  c.onRevenuePaid.add(this, [this](const std::string&, const engine::AdvertInfo& info) {
    OnAdRevenuePaidEvent(info, AdFormat::Rewarded, ByteBrewAdType::Reward);
  });
  LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() { Adverts::load(AdvertFormat::Rewarded, RewardedAdUnitId); }

// The same doubling delay as for interstitials, with a counter of its own, so trouble loading one
// format does not slow the retries of the other.
void AdsManager::OnRewardedAdLoadFailedEvent(const engine::AdvertError& error) {
  LogDebug::ShowLog("Rewarded ad failed to load with error code: " + std::to_string(error.code));
  rewardedRetryAttempt += 1;
  IsRewardedLoaded = false;
  invoke("LoadRewardedAd", static_cast<float>(std::pow(2.0, rewardedRetryAttempt)));
}

// --- banner -------------------------------------------------------------------------------------

void AdsManager::InitializeBannerAds() {
  // The banner is created before it is configured, and it is not shown here; OnBannerAdLoadedEvent
  // does that once there is something to show.
  Adverts::createBanner(BannerAdUnitId, engine::BannerPosition::BottomCenter);
  Adverts::setBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
  // An alpha of 0 makes the background transparent.
  Adverts::setBannerBackgroundColor(BannerAdUnitId, engine::Color(1, 1, 1, 0));
  engine::AdvertCallbacks& c = Adverts::callbacks(AdvertFormat::Banner);
  c.onLoaded.add(this, [this](const std::string&, const engine::AdvertInfo&) { OnBannerAdLoadedEvent(); });
  c.onRevenuePaid.add(this, [this](const std::string&, const engine::AdvertInfo& info) {
    OnAdRevenuePaidEvent(info, AdFormat::Banner, ByteBrewAdType::Banner);
  });
}

// A banner that loads while an app-open advert is up stays hidden. Nothing is lost, because
// OnAppOpenDismissedEvent shows the banner afterwards.
void AdsManager::OnBannerAdLoadedEvent() {
  if (IsAppOpenShowing) return;
  ShowBanner();
  isBannerShowing = true;
}

void AdsManager::ShowBanner() { Adverts::showBanner(BannerAdUnitId); }

void AdsManager::HideBanner() {
  Adverts::hideBanner(BannerAdUnitId);
  isBannerShowing = false;
}

// --- app-open -----------------------------------------------------------------------------------

void AdsManager::InitializeAppOpenAds() {
  engine::AdvertCallbacks& c = Adverts::callbacks(AdvertFormat::AppOpen);
  c.onRevenuePaid.add(this, [this](const std::string&, const engine::AdvertInfo& info) {
    OnAdRevenuePaidEvent(info, AdFormat::AppOpen, ByteBrewAdType::AppOpen);
  });
  c.onHidden.add(this, [this](const std::string&, const engine::AdvertInfo&) { OnAppOpenDismissedEvent(); });
  c.onDisplayFailed.add(this, [this](const std::string&, const engine::AdvertError&, const engine::AdvertInfo&) {
    IsAppOpenShowing = false;
  });
  LoadAppOpen();
  isFirstTimeCall = true;
}

void AdsManager::LoadAppOpen() { Adverts::load(AdvertFormat::AppOpen, AppOpenAdUnitId); }

// Prepares the advert for the next return, then brings back the banner that ShowAdIfReady hid.
void AdsManager::OnAppOpenDismissedEvent() {
  LoadAppOpen();
  IsAppOpenShowing = false;
  ShowBanner();
}

// With nothing loaded, this asks for an advert and gives up for now, so the player is not made to
// wait and a later call may find one.
void AdsManager::ShowAdIfReady() {
  if (!Adverts::isReady(AdvertFormat::AppOpen, AppOpenAdUnitId)) {
    LoadAppOpen();
    return;
  }
  // The banner goes and the flag is raised before the show, so a banner load finishing in between
  // cannot put it back on top.
  HideBanner();
  IsAppOpenShowing = true;
  Adverts::show(AdvertFormat::AppOpen, AppOpenAdUnitId);
  GameDataAnalytics::PlacementReport({"AppOpen", "Default", "ApplovinMax"});
  ByteBrewCustom::Report_Placement(adFormatName(AdFormat::AppOpen), "Default", "Applovin");
}

// Only the return to the app matters. Full-screen adverts can pause the app themselves, so the
// first return after an interstitial or rewarded advert just uses up the flag, and the next one
// may show an app-open advert.
void AdsManager::OnApplicationPause(bool paused) {
  if (paused) return;
  if (isInterstialAdPresent) {
    isInterstialAdPresent = false;  // we come back from our own advert
  } else {
    ShowAdIfReady();
  }
}

// --- revenue ------------------------------------------------------------------------------------

void AdsManager::OnAdRevenuePaidEvent(const engine::AdvertInfo& info, AdFormat format, ByteBrewAdType dType) {
  const AdImpression impression = impressionOf(info);
  firebasecall::AdImpressionEvent(impression);
  GameDataAnalytics::AdRevenueReport(impression, format);
  AdjustCustomEvent::Instance->SendMaxRevEvent(info.adUnitIdentifier, impression);
  // The placement label matches the one ShowRewardedAd reports, so shows and revenue of rewarded
  // adverts line up.
  ByteBrewCustom::AdRevEvent(dType, "Applovin", info.adUnitIdentifier,
                             format == AdFormat::Rewarded ? "Character" : "Default", info.revenue);
  // Other formats report their placement when shown. A banner has no such report in ShowBanner, so
  // its placement is counted here, once per paid impression.
  if (format == AdFormat::Banner) {
    GameDataAnalytics::PlacementReport({"Banner", "Default", "ApplovinMax"});
    ByteBrewCustom::Report_Placement(adFormatName(AdFormat::Banner), "Default", "Applovin");
  }
}

// --- debugger, consent --------------------------------------------------------------------------

void AdsManager::ShowMediationDebugger() { Adverts::showMediationDebugger(); }

// Accepts a message and discards it.
void AdsManager::ShowLogs(const std::string&) {}

// Reads the SDK's configuration on each call, so the answer is never a stored copy.
ConsentGeography AdsManager::ConsentFlowUserGeography() const {
  return Adverts::configuration().consentFlowUserGeography;
}

void AdsManager::SetHasUserConsent(bool consent) { Adverts::setHasUserConsent(consent); }

void AdsManager::Register(engine::TypeBuilder<AdsManager>& t) {
  t.field("SdkKey", &AdsManager::SdkKey, "the advert SDK key: 86 characters of the URL-safe Base64 alphabet");
  t.field("InterstitialAdUnitId", &AdsManager::InterstitialAdUnitId,
          "unit of the full-screen adverts: 16 lowercase hexadecimal digits");
  t.field("RewardedAdUnitId", &AdsManager::RewardedAdUnitId,
          "unit of the rewarded adverts: 16 lowercase hexadecimal digits");
  t.field("BannerAdUnitId", &AdsManager::BannerAdUnitId, "unit of the banner: 16 lowercase hexadecimal digits");
  t.field("MRecAdUnitId", &AdsManager::MRecAdUnitId,
          "unit of the medium rectangle, 16 lowercase hexadecimal digits; configured, no advert uses it yet");
  t.field("AppOpenAdUnitId", &AdsManager::AppOpenAdUnitId,
          "unit of the app-open adverts: 16 lowercase hexadecimal digits");
  t.method("ShowInt", &AdsManager::ShowInt);
  t.method("ShowInterstitial", &AdsManager::ShowInterstitial);
  // The load methods must keep these exact names, since the delayed retries look up
  // "LoadInterstitial" and "LoadRewardedAd" as strings. Renaming one means changing the matching
  // invoke call too.
  t.method("LoadInterstitial", &AdsManager::LoadInterstitial);
  t.method("LoadRewardedAd", &AdsManager::LoadRewardedAd);
  t.method("InitializeRewardedAds", &AdsManager::InitializeRewardedAds);
  t.method("ShowRewardedAd", &AdsManager::ShowRewardedAd);
  t.method("ShowBanner", &AdsManager::ShowBanner);
  t.method("HideBanner", &AdsManager::HideBanner);
  t.method("ShowAdIfReady", &AdsManager::ShowAdIfReady);
  t.method("LoadAppOpen", &AdsManager::LoadAppOpen);
  t.method("ShowMediationDebugger", &AdsManager::ShowMediationDebugger);
}

ENGINE_COMPONENT(AdsManager)
