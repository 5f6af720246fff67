#pragma once
// The advert mediation SDK, as a stand-in that serves the game's own house adverts: no network,
// no outside library. It keeps the shape of a mediation SDK: a key and an initialisation that
// reports back, consent, and four formats (interstitial, rewarded, banner, app-open) that load
// with a latency and a fill rate from the settings file, can fail with an error code, and show
// over the game. Full-screen adverts pause the application (Runtime::applicationPause) while
// they are up and resume it when closed, as a phone does when another activity takes the screen.
//
// Every callback is queued and delivered on the main thread at the start of a frame, never from
// inside the call that caused it. Load latencies and countdowns run on the real-time clock (the
// virtual clock in headless runs), so a frozen game (time scale 0) still receives its adverts.
// Synthetic revenue and fill draws come from a generator seeded with the run's --seed.
//
//   engine::Adverts::callbacks(engine::AdvertFormat::Interstitial).onLoaded.add(this, [](auto& unit, auto&) {...});
//   engine::Adverts::load(engine::AdvertFormat::Interstitial, unit);
//   if (engine::Adverts::isReady(engine::AdvertFormat::Interstitial, unit)) engine::Adverts::show(...);
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class AdvertFormat { Interstitial, Rewarded, Banner, MRec, AppOpen };
enum class ConsentGeography { Unknown, Gdpr, Other };
enum class BannerPosition { TopCenter, BottomCenter };

// Error codes of failed loads and displays.
namespace AdvertErrorCode {
inline constexpr int NoFill = 204;
inline constexpr int InvalidAdUnit = -5603;
inline constexpr int NotInitialized = -5601;
inline constexpr int NotReady = -24;
inline constexpr int AlreadyShowing = -23;
}  // namespace AdvertErrorCode

struct AdvertInfo {
  std::string adUnitIdentifier;
  std::string format;  // "INTER", "REWARDED", "BANNER", "MREC", "APPOPEN"
  std::string networkName;
  std::string placement;
  double revenue = 0.0;  // US dollars, for revenue-paid callbacks
};

struct AdvertError {
  int code = 0;
  std::string message;
};

struct AdvertReward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {
  ConsentGeography consentFlowUserGeography = ConsentGeography::Unknown;
};

// A list of listeners, each kept under the address of its owner so that it can leave again.
template <class... Args>
class AdvertEvent {
 public:
  void add(const void* owner, std::function<void(Args...)> fn) { entries_.push_back({owner, std::move(fn)}); }
  void remove(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
  }
  bool empty() const { return entries_.empty(); }
  void invoke(Args... args) const {
    const std::vector<Entry> now = entries_;  // a listener may leave while it runs
    for (const Entry& e : now) e.fn(args...);
  }

 private:
  struct Entry {
    const void* owner;
    std::function<void(Args...)> fn;
  };
  std::vector<Entry> entries_;
};

using AdvertUnitEvent = AdvertEvent<const std::string&, const AdvertInfo&>;

// The callbacks of one format, each with the unit identifier first.
struct AdvertCallbacks {
  AdvertUnitEvent onLoaded;
  AdvertEvent<const std::string&, const AdvertError&> onLoadFailed;
  AdvertUnitEvent onDisplayed;
  AdvertEvent<const std::string&, const AdvertError&, const AdvertInfo&> onDisplayFailed;
  AdvertUnitEvent onClicked;
  AdvertUnitEvent onHidden;
  AdvertEvent<const std::string&, const AdvertReward&, const AdvertInfo&> onRewardReceived;
  AdvertUnitEvent onRevenuePaid;
  void removeAll(const void* owner);
};

// What the mediation debugger shows of one format.
struct AdvertFormatStatus {
  AdvertFormat format;
  std::string unit;
  std::string state;  // "Not loaded", "Loading", "Ready", "Showing", "Hidden" (banner)
  double fillRate = 1.0;
  double latency = 0.0;
  int lastErrorCode = 0;
  std::string lastError;
};

const char* advertFormatLabel(AdvertFormat f);  // "INTER", "REWARDED", ...

namespace Adverts {

// Never logged or traced: only whether it is well formed (86 URL-safe Base64 characters).
void setSdkKey(const std::string& key);
void initializeSdk();
bool isInitialized();
AdvertEvent<const SdkConfiguration&>& onSdkInitialized();
SdkConfiguration configuration();

void setHasUserConsent(bool consent);
bool hasUserConsent();

AdvertCallbacks& callbacks(AdvertFormat format);

// Interstitial, rewarded and app-open adverts.
void load(AdvertFormat format, const std::string& unit);
bool isReady(AdvertFormat format, const std::string& unit);
void show(AdvertFormat format, const std::string& unit, const std::string& placement = {});

void createBanner(const std::string& unit, BannerPosition position);
void setBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
void setBannerBackgroundColor(const std::string& unit, const Color& color);
void showBanner(const std::string& unit);
void hideBanner(const std::string& unit);
bool bannerVisible();

void showMediationDebugger();
bool mediationDebuggerOpen();
std::vector<AdvertFormatStatus> status();

// A full-screen advert is on screen; close() is its close button (refused while it counts down).
bool fullScreenShowing();
void closeFullScreen();

// A unit identifier the stand-in accepts: 16 lowercase hexadecimal digits.
bool validUnit(const std::string& unit);
bool validSdkKey(const std::string& key);

}  // namespace Adverts
}  // namespace engine
