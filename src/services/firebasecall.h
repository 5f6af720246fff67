#pragma once
// firebasecall: the remote-configuration and analytics component, and the game's tunable
// settings. The settings are class-wide with built-in defaults; once per launch, after a
// successful fetch and activation, the remote values overwrite them in a fixed order.
#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/services/remote_config.h"
#include "services/ad_impression.h"

class firebasecall : public engine::Component {
 public:
  static inline engine::Ref<firebasecall> Instance;

  // A win on the level with this number starts the rate-us routine; 0 never does.
  static inline std::int64_t showRateUsNum = 0;
  // Celebration particles at a win.
  static inline bool isCelebration = false;
  // Seconds that must pass after a shown interstitial before another may show.
  static inline std::int64_t adTimer = 0;
  // false: the level's own sounds and the pick sound stay silent.
  static inline bool levelSounds = true;
  static inline std::int64_t showBonusLevelNum = 0;
  // The praise effect at a win: a picture with its tween (textOnly), its sound (soundOnly).
  static inline bool textOnly = false;
  static inline bool soundOnly = false;

  // Whether the analytics service accepts events yet.
  static inline bool firebaseInitialized = false;

  bool isAds = false;
  float Timer = 0.0f;
  std::string version;
  engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

  void Awake() override;
  void OnDestroy() override;

  void InitializeFirebase();
  void FetchDataAsync();
  void FetchComplete(engine::TaskOutcome fetchTask);
  // Copies the activated remote values into the settings, in order, up to the first that
  // cannot be converted.
  static void GetRemoteData();

  // Logs whether the service is up and the name, then sends the event when it is.
  static void Event(const std::string& name);
  static void Event(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
  // "ad_impression" with its six parameters, for a paid advert impression.
  static void AdImpressionEvent(const AdImpression& impression);

  static void Register(engine::TypeBuilder<firebasecall>& t);
};
