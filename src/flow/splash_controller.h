#pragma once
// SplashController: the one-time consent step, run once the advert SDK has started. Outside
// the regions where the SDK asks for consent itself, the game shows its own consent panel and
// holds the game (time scale 0) until the player accepts.
#include <string>

#include "platform/engine.h"

class SplashController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> privacyPolicyPannel;
  // Empty: the settings file's "ads.privacyPolicyUrl".
  std::string privacyPolicyUrl;
  // Consent has been handled in this run or an earlier one.
  static inline bool IsPolicyCheck = false;

  void Awake() override;
  void OnDisable() override;

  void CheckingPolicyPanel();
  void VisitPolicy();
  void Accept();

  static void Register(engine::TypeBuilder<SplashController>& t);
};
