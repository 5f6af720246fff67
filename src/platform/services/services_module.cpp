/*
 * Puts the service clients' settings and the module itself in place during static initialization,
 * then creates each client the first time it is asked for. Addresses and paths are worked out at
 * that moment from the settings and the current store, so a later change does not reach a client
 * that already exists. The main-thread queue is the exception: it exists from construction, since
 * beginFrame() drains it every frame.
 */
#include "platform/services/services_module.h"

#include <filesystem>

#include "platform/core/settings.h"
#include "platform/services/event_log.h"
#include "platform/services/remote_config.h"
#include "platform/storage/store.h"

namespace engine {

namespace {

void declareSettings() {
  Settings::declare("remoteConfig.url", std::string(),
                    "Address of the remote configuration (http:// or file:); empty: the in-app values");
  Settings::declare("analytics.collectorUrl", std::string(), "Where stored analytics events are sent; empty: kept");
  Settings::declare("analytics.attribution.appToken", std::string(), "App token of the attribution service");
  Settings::declare("analytics.attribution.levelStartedToken", std::string(), "Event token: level started");
  Settings::declare("analytics.attribution.levelFinishedToken", std::string(), "Event token: level finished");
  Settings::declare("analytics.attribution.interstitialCountToken", std::string(), "Event token: interstitials");
  for (const char* p : {"android", "ios", "web"}) {
    const std::string prefix = std::string("analytics.D.") + p;
    Settings::declare(prefix + ".enabled", true, std::string("Service D is used on ") + p);
    Settings::declare(prefix + ".gameId", std::string(), std::string("Service D's game identifier on ") + p);
    Settings::declare(prefix + ".sdkKey", std::string(), std::string("Service D's SDK key on ") + p);
  }
}

// Next to the store's file, or in memory when the store has none.
std::string eventLogPath() {
  const Store* store = Store::current();
  if (!store || store->path().empty()) return {};
  // A store at "saves/game.db" gives "saves/events.db"; a bare "game.db" has no parent directory
  // and gives "events.db".
  return (std::filesystem::path(store->path()).parent_path() / "events.db").string();
}

// A relative file: address is taken from the settings file's directory, wherever the game runs.
std::string remoteConfigAddress() {
  const std::string url = Settings::getString("remoteConfig.url");
  const std::string scheme = "file:";
  if (!url.starts_with(scheme)) return url;
  const std::filesystem::path path = url.substr(scheme.size());
  if (path.is_absolute()) return url;
  // With the settings in "conf/settings.json", "file:../remote.json" becomes "file:remote.json";
  // the scheme is put back because RemoteConfig chooses its file branch by it.
  return scheme + (std::filesystem::path(Settings::fileName()).parent_path() / path).lexically_normal().string();
}

// The comma expression turns a void call into an initializer, so the settings are declared at
// start-up; standing first, it runs before the registration below.
[[maybe_unused]] const bool declared = (declareSettings(), true);

[[maybe_unused]] const bool registered = registerModule(
    {"services", -100, [](Runtime& rt) { return std::make_unique<ServicesModule>(rt.options().headless); }});

}  // namespace

ServicesModule::ServicesModule(bool headless) : headless_(headless), queue_(std::make_shared<MainThreadQueue>()) {}

// The clients end their threads before the queue that their answers would go to.
ServicesModule::~ServicesModule() {
  // Resetting runs each client's destructor here; RemoteConfig's joins its request thread, so this
  // can block until that request ends.
  remoteConfig_.reset();
  analyticsCConfig_.reset();
  events_.reset();
}

RemoteConfig& ServicesModule::remoteConfig() {
  if (!remoteConfig_) remoteConfig_ = std::make_unique<RemoteConfig>(remoteConfigAddress());
  return *remoteConfig_;
}

RemoteConfig& ServicesModule::analyticsCConfig() {
  if (!analyticsCConfig_) analyticsCConfig_ = std::make_unique<RemoteConfig>(remoteConfigAddress());
  return *analyticsCConfig_;
}

EventLog& ServicesModule::events() {
  if (!events_) events_ = std::make_unique<EventLog>(eventLogPath(), Settings::getString("analytics.collectorUrl"));
  return *events_;
}

ServicesModule& ServicesModule::current() { return *Runtime::current().module<ServicesModule>(); }

}  // namespace engine
