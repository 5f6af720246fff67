/*
 * Brings the remote service up through a chain of callbacks: Awake checks the dependencies,
 * InitializeFirebase lets events through and sets the defaults, FetchDataAsync asks the server,
 * and FetchComplete activates the result before GetRemoteData copies it into the static settings.
 * If the fetch fails, the settings stay as they were. The event methods share the
 * firebaseInitialized flag and send nothing until it is set.
 */
#include "services/firebasecall.h"

#include "core/log_debug.h"
#include "platform/services/analytics.h"

using engine::AnalyticsService;
using engine::RemoteConfig;

namespace {

void log(const std::string& line) { LogDebug::ShowLog(line); }

// Writes to `setting` only after a successful conversion, so an unusable remote value leaves the
// previous number in place. The false result lets GetRemoteData stop there.
bool readNumber(const char* key, std::int64_t& setting) {
  const engine::ConfigValue v = RemoteConfig::defaultInstance().getValue(key);
  const std::optional<std::int64_t> n = v.longValue();
  if (!n) {
    LogDebug::ShowLog(std::string("Remote value ") + key + " is not a whole number: '" + v.stringValue() + "'", true);
    return false;
  }
  setting = *n;
  return true;
}

// Keeps the same contract as readNumber: on false, `setting` is unchanged and the raw text has
// been logged.
bool readTruth(const char* key, bool& setting) {
  const engine::ConfigValue v = RemoteConfig::defaultInstance().getValue(key);
  const std::optional<bool> b = v.booleanValue();
  if (!b) {
    LogDebug::ShowLog(std::string("Remote value ") + key + " is not a truth value: '" + v.stringValue() + "'", true);
    return false;
  }
  setting = *b;
  return true;
}

}  // namespace

void firebasecall::Awake() {
  engine::dontDestroyOnLoad(gameObject());
  // The first component to wake keeps the role; a later one does not replace it while it exists.
  if (!Instance) Instance = this;
  // The answer may arrive after this component is gone. The Ref then tests false and the callback
  // does nothing, where a captured plain pointer would dangle.
  engine::Ref<firebasecall> self(this);
  RemoteConfig::checkAndFixDependencies([self](engine::DependencyStatus status) {
    if (!self) return;
    self->dependencyStatus = status;
    if (status == engine::DependencyStatus::Available) {
      self->InitializeFirebase();
    } else {
      LogDebug::ShowLog(
          std::string("Could not resolve all platform dependencies: ") + engine::dependencyStatusName(status), true);
    }
  });
}

void firebasecall::OnDestroy() {
  // Only the registered component stops the events; destroying a duplicate leaves them running.
  if (Instance.get() == this) firebaseInitialized = false;
}

void firebasecall::InitializeFirebase() {
  log("Enabling data collection.");
  engine::analytics::setCollectionEnabled(true);
  log("Set user properties.");
  engine::analytics::setUserProperty("sign_up_method", "Google");
  // Set before the defaults and the fetch, so events are sent even when the remote values never
  // arrive.
  firebaseInitialized = true;
  engine::Ref<firebasecall> self(this);
  // The fetch starts from the completion callback, so it does not begin before the defaults are in
  // place.
  RemoteConfig::defaultInstance().setDefaults({{"IsRemoteAdsOn", "false"}}, [self] {
    if (self) self->FetchDataAsync();
  });
}

void firebasecall::FetchDataAsync() {
  log("Fetching data...");
  engine::Ref<firebasecall> self(this);
  // Expiration zero: every launch asks the server.
  RemoteConfig::defaultInstance().fetch(std::chrono::seconds(0), [self](engine::TaskOutcome outcome) {
    if (self) self->FetchComplete(outcome);
  });
}

void firebasecall::FetchComplete(engine::TaskOutcome fetchTask) {
  // The outcome only chooses a log line. Whether values are activated depends on lastFetchStatus
  // below.
  if (fetchTask == engine::TaskOutcome::Cancelled)
    log("Fetch canceled.");
  else if (fetchTask == engine::TaskOutcome::Faulted)
    log("Fetch encountered an error.");
  else
    log("Fetch completed successfully!");

  RemoteConfig& config = RemoteConfig::defaultInstance();
  const engine::FetchInfo& info = config.info();
  switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Success:
      // The settings are read only from inside this callback, once activation has finished; its
      // bool result is ignored, so they are read either way. GetRemoteData is static, so no check
      // that the component still exists is needed.
      config.activate([&config](bool) {
        log("Remote data loaded and ready (last fetch time " + engine::formatUtc(config.info().fetchTime) + ").");
        GetRemoteData();
      });
      break;
    case engine::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled) {
        log("Fetch throttled until " + engine::formatUtc(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error) {
        log("Fetch failed for unknown reason");
      }
      break;
    case engine::LastFetchStatus::Pending: log("Latest Fetch call still pending."); break;
    default: break;
  }
}

void firebasecall::GetRemoteData() {
  // The order decides what survives a bad value. If "AdTimer" cannot be converted, showRateUsNum
  // and isCelebration are already updated, while adTimer, levelSounds, showBonusLevelNum, textOnly
  // and soundOnly keep their earlier values.
  if (!readNumber("RateUsOnLevel", showRateUsNum)) return;
  if (!readTruth("ConfettiCelebration", isCelebration)) return;
  if (!readNumber("AdTimer", adTimer)) return;
  if (!readTruth("LevelSounds", levelSounds)) return;
  if (!readNumber("BonusLevelNum", showBonusLevelNum)) return;
  if (!readTruth("TextOnly", textOnly)) return;
  // Nothing follows this read, so its result is not needed.
  readTruth("SoundOnly", soundOnly);
}

void firebasecall::Event(const std::string& name) {
  // Logged ahead of the check, so an event that is not sent still leaves a trace, such as "False
  // Start_Level_3".
  log(std::string(firebaseInitialized ? "True" : "False") + " " + name);
  if (!firebaseInitialized) return;
  engine::analytics::logEvent(AnalyticsService::A, name);
}

void firebasecall::Event(const std::string& name, const std::string& parameterName, const std::string& parameterValue) {
  log(std::string(firebaseInitialized ? "True" : "False") + " " + name);
  if (!firebaseInitialized) return;
  engine::analytics::logEvent(AnalyticsService::A, name, {{parameterName, parameterValue}});
}

void firebasecall::AdImpressionEvent(const AdImpression& impression) {
  // Unlike Event, this drops the impression without a log line while the service is not up.
  if (!firebaseInitialized) return;
  engine::analytics::logEvent(AnalyticsService::A, "ad_impression",
                              {{"ad_platform", "AppLovin"},
                               {"ad_source", impression.NetworkName},
                               {"ad_unit_name", impression.AdUnitIdentifier},
                               {"ad_format", impression.AdFormat},
                               {"value", std::to_string(impression.Revenue)},
                               {"currency", "USD"}});
}

void firebasecall::Register(engine::TypeBuilder<firebasecall>& t) {
  t.field("isAds", &firebasecall::isAds, "not read; kept because scene data names it");
  t.field("Timer", &firebasecall::Timer, "not read; kept because scene data names it");
  t.field("version", &firebasecall::version, "not read; kept because scene data names it");
}

ENGINE_COMPONENT(firebasecall)
