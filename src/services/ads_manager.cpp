#include "services/ads_manager.h"

ENGINE_ENUM(ConsentGeography, {"Unknown", ConsentGeography::Unknown}, {"Gdpr", ConsentGeography::Gdpr},
            {"Other", ConsentGeography::Other})

void AdsManager::Awake() {
  if (!Insatance) Insatance = this;
  engine::dontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
  record("InitializeSdk");
  startRoutine(ReportSdkStarted(), "ReportSdkStarted");
}

engine::Routine AdsManager::ReportSdkStarted() {
  // The stand-in SDK has nothing to connect to: like the real one it reports its start-up
  // asynchronously, here on the next frame, after every start step of the splash scene.
  co_await engine::NextFrame{};
  record("SdkInitialized");
  OnSdkInitialized.invoke();
}

void AdsManager::ShowInt() {
  record("ShowInt");
  ShowInterstitial();
}

void AdsManager::LoadInterstitial() { record("LoadInterstitial"); }

void AdsManager::ShowInterstitial() { record("ShowInterstitial", {{"ready", CheckInterstitialAdReady() ? "1" : "0"}}); }

bool AdsManager::CheckInterstitialAdReady() { return false; }

void AdsManager::ShowRewardedAd(const std::string& Placementname) {
  record("ShowRewardedAd", {{"Placementname", Placementname}});
}

void AdsManager::ShowBanner() { record("ShowBanner"); }

void AdsManager::ShowMediationDebugger() { record("ShowMediationDebugger"); }

void AdsManager::SetHasUserConsent(bool consent) {
  hasUserConsent = consent;
  record("SetHasUserConsent", {{"consent", consent ? "true" : "false"}});
}

void AdsManager::record(const char* name, const std::vector<std::pair<std::string, std::string>>& parameters) const {
  engine::TraceEvent e("ads_call");
  e.str("name", name);
  if (!parameters.empty()) e.pairs("parameters", parameters);
}

void AdsManager::Register(engine::TypeBuilder<AdsManager>& t) {
  t.field("consentGeography", &AdsManager::consentGeography);
  t.method("ShowInt", &AdsManager::ShowInt);
  t.method("LoadInterstitial", &AdsManager::LoadInterstitial);
  t.method("ShowMediationDebugger", &AdsManager::ShowMediationDebugger);
  t.method("ShowRewardedAd", &AdsManager::ShowRewardedAd);
}

ENGINE_COMPONENT(AdsManager)
