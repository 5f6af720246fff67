/*
 * Decides at startup whether the player must answer a consent question. Awake subscribes to the
 * ads manager's initialization event, and CheckingPolicyPanel then either settles the matter
 * without the panel or stops time and shows it. Accept ends that pause and records the answer. The
 * PolicyCheck entry links the sessions: once it exists, the question is not raised again.
 */
#include "flow/splash_controller.h"

#include "core/prefs_keys.h"
#include "platform/device/device.h"
#include "platform/storage/player_prefs.h"
#include "services/ads_manager.h"

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::HasKey;
using engine::PlayerPrefs::SetInt;

void SplashController::Awake() {
  // The callback captures this, so OnDisable has to remove it, or the event could call into a
  // component that is gone.
  AdsManager::OnSdkInitialized.add(this, [this] { CheckingPolicyPanel(); });
  // An entry of 1 from an earlier session lets the splash go on at normal speed without waiting
  // for the SDK.
  if (GetInt(keys::PolicyCheck) == 1) {
    engine::Time::setTimeScale(1.0f);
    IsPolicyCheck = true;
  }
}

void SplashController::OnDisable() { AdsManager::OnSdkInitialized.remove(this); }

void SplashController::CheckingPolicyPanel() {
  // Tests that the entry exists, not what it holds, so a second initialization event has no
  // effect.
  if (HasKey(keys::PolicyCheck)) return;
  // A missing ads manager leads to the else branch, so the panel is shown.
  if (AdsManager::Insatance && AdsManager::Insatance->ConsentFlowUserGeography() == ConsentGeography::Gdpr) {
    AdsManager::Insatance->SetHasUserConsent(true);
  } else {
    // Time stays stopped until Accept. The scaled time LoadingBar adds up stands still too, which
    // holds the waiting half of its bar.
    engine::Time::setTimeScale(0.0f);
    if (privacyPolicyPannel) privacyPolicyPannel->setActive(true);
    engine::log::info("Showing custom consent dialog for non-GDPR regions.");
  }
  // Stored before the player answers: the question is asked once, even if the game is closed.
  SetInt(keys::PolicyCheck, 1);
}

void SplashController::VisitPolicy() {
  // An address set on the component takes precedence over the settings file.
  engine::Device::openURL(privacyPolicyUrl.empty() ? engine::Settings::getString("ads.privacyPolicyUrl")
                                                   : privacyPolicyUrl);
}

// Complete on its own: it writes the entry again and does not rely on CheckingPolicyPanel having
// run. The panel and the ads manager may both be missing.
void SplashController::Accept() {
  engine::Time::setTimeScale(1.0f);
  SetInt(keys::PolicyCheck, 1);
  if (privacyPolicyPannel) privacyPolicyPannel->setActive(false);
  IsPolicyCheck = true;
  if (AdsManager::Insatance) AdsManager::Insatance->SetHasUserConsent(true);
}

void SplashController::Register(engine::TypeBuilder<SplashController>& t) {
  t.field("privacyPolicyPannel", &SplashController::privacyPolicyPannel, "the consent panel");
  t.field("privacyPolicyUrl", &SplashController::privacyPolicyUrl,
          "the privacy policy's address; empty: the settings file's ads.privacyPolicyUrl");
  t.method("CheckingPolicyPanel", &SplashController::CheckingPolicyPanel);
  t.method("VisitPolicy", &SplashController::VisitPolicy);
  t.method("Accept", &SplashController::Accept);
}

ENGINE_COMPONENT(SplashController)
