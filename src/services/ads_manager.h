#pragma once
// AdsManager: the game's front to the advert mediation SDK. For now it stands in for the SDK:
// every operation the game calls records itself in the trace as an "ads_call" event, no advert
// is ever on screen, and the SDK reports its start-up on the frame after the manager starts.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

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

enum class ConsentGeography { Unknown, Gdpr, Other };

class AdsManager : public engine::Component {
 public:
  static inline engine::Ref<AdsManager> Insatance;
  // Runs once the SDK reports that it has started.
  static inline CallbackList OnSdkInitialized;

  bool isInterstitialShowen = false;
  // Seconds since the last interstitial was shown.
  float TimeDuration = 0.0f;
  // Where the SDK places the user for consent; it cannot tell until it is connected.
  ConsentGeography consentGeography = ConsentGeography::Unknown;
  bool hasUserConsent = false;

  void Awake() override;
  void Start() override;
  engine::Routine ReportSdkStarted();

  void ShowInt();
  void LoadInterstitial();
  void ShowInterstitial();
  bool CheckInterstitialAdReady();
  void ShowRewardedAd(const std::string& Placementname);
  void ShowBanner();
  void ShowMediationDebugger();

  ConsentGeography ConsentFlowUserGeography() const { return consentGeography; }
  void SetHasUserConsent(bool consent);

  static void Register(engine::TypeBuilder<AdsManager>& t);

 private:
  void record(const char* name, const std::vector<std::pair<std::string, std::string>>& parameters = {}) const;
};
