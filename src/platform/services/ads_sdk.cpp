/*
 * Simulates an advert SDK inside the engine: loads take a set time and fill by chance, and
 * AdvertScreens puts the adverts on screen. The Adverts functions forward to the current Runtime's
 * AdvertsModule, which keeps one Slot a format and moves it from loading to ready to showing.
 * beginFrame drives what takes time: it finishes start-up and loads when they fall due, renews the
 * banner, then runs the callbacks queued by later(). Taps and close requests come back from the
 * screens into the same module. A load can succeed only after setSdkKey() with a well-formed key
 * and a completed initializeSdk().
 */
#include "platform/services/ads_sdk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <random>
#include <stdexcept>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/settings.h"
#include "platform/core/trace.h"
#include "platform/services/advert_screens.h"

namespace engine {

namespace {

// Sizes the slot and callback arrays, which index() addresses by the enum's own value, so those
// values must run from 0 to 4. beginFrame walks this list too: a format left out would never
// finish loading.
constexpr std::array<AdvertFormat, 5> kFormats{AdvertFormat::Interstitial, AdvertFormat::Rewarded, AdvertFormat::Banner,
                                               AdvertFormat::MRec, AdvertFormat::AppOpen};

// The settings-file name of a format: "ads.<name>.fillRate" and so on.
const char* settingName(AdvertFormat f) {
  // These names are part of the settings keys, so changing one detaches the values already stored
  // under it.
  switch (f) {
    case AdvertFormat::Interstitial: return "interstitial";
    case AdvertFormat::Rewarded: return "rewarded";
    case AdvertFormat::Banner: return "banner";
    case AdvertFormat::MRec: return "mrec";
    case AdvertFormat::AppOpen: return "appOpen";
  }
  return "";
}

// key(AdvertFormat::Banner, "fillRate") gives "ads.banner.fillRate".
std::string key(AdvertFormat f, const char* what) { return std::string("ads.") + settingName(f) + "." + what; }

// Revenue of one impression in US dollars: a range per format, like the eCPMs a small game sees.
struct RevenueRange {
  double low, high;
};
RevenueRange revenueRange(AdvertFormat f) {
  switch (f) {
    case AdvertFormat::Interstitial: return {0.004, 0.012};
    case AdvertFormat::Rewarded: return {0.008, 0.020};
    case AdvertFormat::Banner: return {0.0002, 0.0008};
    case AdvertFormat::MRec: return {0.0005, 0.0015};
    case AdvertFormat::AppOpen: return {0.003, 0.009};
  }
  return {0.0, 0.0};
}

// Defaults of the settings file: a well-formed key and units, every format filled within a
// second or two, no network needed (house adverts ship with the game).
[[maybe_unused]] const bool declared = [] {
  Settings::declare(
      "ads.sdkKey",
      std::string("hS3x9QvN2kLw7YbR4tGm8ZpD1cFe6UjA0oIs5HnKq-_VyXrTlBgWdCaE3MzP9uJf7NbQ2wLxR5kYtG8mZpD1cF"),
      "the advert SDK key: 86 URL-safe Base64 characters");
  Settings::declare("ads.interstitial.unit", std::string("3f9a1c7e5b2d4068"),
                    "interstitial unit: 16 lowercase hex digits");
  Settings::declare("ads.rewarded.unit", std::string("8c2e6a0f4b1d9e73"), "rewarded unit");
  Settings::declare("ads.banner.unit", std::string("b41d7f2a9c3e6058"), "banner unit");
  Settings::declare("ads.mrec.unit", std::string("e07c5a3b8d1f2946"), "medium-rectangle unit");
  Settings::declare("ads.appOpen.unit", std::string("5d8b0e6c2a4f7139"), "app-open unit");
  Settings::declare("ads.privacyPolicyUrl", std::string("https://seams.example/privacy"), "the privacy-policy page");
  Settings::declare("ads.consentGeography", std::string("other"),
                    "where the SDK places the player: gdpr, other, unknown");
  Settings::declare("ads.startupSeconds", 0.0, "real seconds the SDK takes to start (0: the next frame)");
  for (AdvertFormat f : kFormats) {
    Settings::declare(key(f, "fillRate"), 1.0, "share of loads that fill (0 to 1)");
    Settings::declare(key(f, "latencySeconds"), f == AdvertFormat::Banner ? 0.5 : 1.5, "real seconds a load takes");
  }
  Settings::declare("ads.interstitial.countdownSeconds", 3.0, "seconds before the close button shows");
  Settings::declare("ads.rewarded.countdownSeconds", 10.0, "seconds to watch before the reward");
  Settings::declare("ads.appOpen.countdownSeconds", 3.0, "seconds before the close button shows");
  Settings::declare("ads.banner.refreshSeconds", 30.0, "real seconds between banner refreshes (0: never)");
  return true;
}();

// The match is exact and case-sensitive. An unlisted value is logged and treated as Unknown;
// "unknown" itself gives no warning.
ConsentGeography geographyFromSettings() {
  const std::string g = Settings::getString("ads.consentGeography");
  if (g == "gdpr") return ConsentGeography::Gdpr;
  if (g == "other") return ConsentGeography::Other;
  if (g != "unknown") log::warning("ads.consentGeography '" + g + "' is none of gdpr, other, unknown");
  return ConsentGeography::Unknown;
}

class AdvertsModule final : public Module {
 public:
  explicit AdvertsModule(Runtime& rt) : rt_(rt) {
    // With a seed, fills, creatives and revenue repeat from run to run as long as the calls come
    // in the same order, because they share this one generator.
    random_.seed(rt.options().seeded ? rt.options().seed ^ 0x5eadc0de5eadc0deull : std::random_device{}());
  }

  // load() moves a slot to Loading, finishLoad() to Ready or back to NotLoaded, show() to Showing,
  // and closing to NotLoaded again. A banner on screen stays Ready; whether it is wanted there is
  // kept apart in bannerWanted_.
  enum class State { NotLoaded, Loading, Ready, Showing };
  struct Slot {
    std::string unit;
    State state = State::NotLoaded;
    double dueAt = 0.0;
    // The latest failure, kept for status() even after a later load succeeds.
    int lastErrorCode = 0;
    std::string lastError;
  };

  // --- start-up and consent ---------------------------------------------------------------------
  void setSdkKey(const std::string& k) {
    // A malformed key is just noted and warned about here; finishStart() is what refuses to start
    // with it.
    keyValid_ = Adverts::validSdkKey(k);
    TraceEvent("ads_call").str("name", "setSdkKey").integer("wellFormed", keyValid_ ? 1 : 0);
    if (!keyValid_) log::warning("advert SDK: the SDK key is not 86 URL-safe Base64 characters");
  }
  void initializeSdk() {
    TraceEvent("ads_call").str("name", "initializeSdk");
    // Repeated calls are ignored while starting or once started. A refused start clears
    // initializing_, so calling again after a valid setSdkKey() works.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    // Even with 0 seconds the start completes in a later beginFrame, which leaves the caller time
    // to add its onSdkInitialized handler.
    startAt_ = now() + Settings::getNumber("ads.startupSeconds");
  }
  void finishStart() {
    initializing_ = false;
    if (!keyValid_) {
      log::error("advert SDK: initialisation refused, the SDK key is malformed");
      TraceEvent("ads_callback").str("name", "sdkInitializationFailed");
      return;
    }
    initialized_ = true;
    configuration_.consentFlowUserGeography = geographyFromSettings();
    TraceEvent("ads_callback").str("name", "sdkInitialized");
    onSdkInitialized_.invoke(configuration_);
  }

  // --- loading ----------------------------------------------------------------------------------
  void load(AdvertFormat f, const std::string& unit) {
    TraceEvent("ads_call").str("name", "load").str("format", advertFormatLabel(f)).str("unit", unit);
    Slot& s = slot(f);
    // Asking again for the same unit changes nothing: a load in progress keeps its due time and a
    // ready advert stays ready.
    if (s.state == State::Loading || s.state == State::Ready || s.state == State::Showing) {
      if (s.unit == unit) return;
    }
    s.unit = unit;
    s.state = State::Loading;
    s.dueAt = now() + std::max(0.0, Settings::getNumber(key(f, "latencySeconds")));
  }
  void finishLoad(AdvertFormat f, Slot& s) {
    AdvertError error;
    // Chance is drawn last, so a load refused for either of the first two reasons leaves the
    // random sequence untouched. draw() lies in [0, 1): a fill rate of 1 always fills, 0 never
    // does, and 0.3 fails on a draw of 0.45.
    if (!initialized_) {
      error = {AdvertErrorCode::NotInitialized, "The SDK has not finished starting"};
    } else if (!Adverts::validUnit(s.unit)) {
      error = {AdvertErrorCode::InvalidAdUnit, "The ad unit identifier is invalid"};
    } else if (draw() >= Settings::getNumber(key(f, "fillRate"))) {
      error = {AdvertErrorCode::NoFill, "No fill"};
    }
    // Copied because a handler may call load() with another unit and overwrite s.unit while the
    // event is still running.
    const std::string unit = s.unit;
    if (error.code != 0) {
      // State and error are stored before the event, so its handler can retry the same unit with
      // load() straight away.
      s.state = State::NotLoaded;
      s.lastErrorCode = error.code;
      s.lastError = error.message;
      traceCallback("loadFailed", f, unit, error.code);
      callbacks_[index(f)].onLoadFailed.invoke(unit, error);
      return;
    }
    s.state = State::Ready;
    traceCallback("loaded", f, unit);
    callbacks_[index(f)].onLoaded.invoke(unit, info(f, unit));
    if (f == AdvertFormat::Banner) bannerLoaded();
  }

  // The unit must match as well: a format has one slot, so loading a second unit displaces the
  // first.
  bool isReady(AdvertFormat f, const std::string& unit) {
    const Slot& s = slot(f);
    return s.unit == unit && s.state == State::Ready;
  }

  // --- full-screen adverts ----------------------------------------------------------------------
  void show(AdvertFormat f, const std::string& unit, const std::string& placement) {
    TraceEvent("ads_call").str("name", "show").str("format", advertFormatLabel(f)).str("unit", unit);
    Slot& s = slot(f);
    AdvertInfo shown = info(f, unit);
    shown.placement = placement;
    if (!isReady(f, unit) || fullScreen_) {
      // An advert already on screen is the reason given when both apply. The failure is queued
      // like a success, so onDisplayFailed does not run inside the caller's show().
      const AdvertError error = fullScreen_ ? AdvertError{AdvertErrorCode::AlreadyShowing, "Another ad is showing"}
                                            : AdvertError{AdvertErrorCode::NotReady, "The ad is not ready"};
      s.lastErrorCode = error.code;
      s.lastError = error.message;
      later([this, f, unit, error, shown] {
        traceCallback("displayFailed", f, unit, error.code);
        callbacks_[index(f)].onDisplayFailed.invoke(unit, error, shown);
      });
      return;
    }
    // State and fullScreen_ change at once while the callbacks wait for beginFrame, so a second
    // show() right after this one already fails with AlreadyShowing.
    s.state = State::Showing;
    showing_ = f;
    shownInfo_ = shown;
    fullScreen_ = &AdvertScreens::openFullScreen(f, countdown(f), pickCreative(), rt_.options().headless);
    later([this, f, unit, shown] {
      // The pause reaches the game before onDisplayed; closeFullScreen() mirrors this with
      // onHidden before the resume.
      rt_.applicationPause(true);
      traceCallback("displayed", f, unit);
      callbacks_[index(f)].onDisplayed.invoke(unit, shown);
      paid(f, shown);
    });
  }

  void countdownFinished() {
    // Other formats count down too, but theirs ends without a reward.
    if (showing_ != AdvertFormat::Rewarded) return;
    const AdvertInfo shown = shownInfo_;
    later([this, shown] {
      traceCallback("rewardReceived", AdvertFormat::Rewarded, shown.adUnitIdentifier);
      callbacks_[index(AdvertFormat::Rewarded)].onRewardReceived.invoke(shown.adUnitIdentifier, {"coins", 1}, shown);
    });
  }

  void clicked() {
    // Drops a tap that arrives once the advert is gone, since showing_ would still name the last
    // one.
    if (!fullScreen_) return;
    const AdvertFormat f = showing_;
    const AdvertInfo shown = shownInfo_;
    later([this, f, shown] {
      traceCallback("clicked", f, shown.adUnitIdentifier);
      callbacks_[index(f)].onClicked.invoke(shown.adUnitIdentifier, shown);
    });
  }

  void bannerClicked() {
    const std::string unit = slot(AdvertFormat::Banner).unit;
    later([this, unit] {
      traceCallback("clicked", AdvertFormat::Banner, unit);
      callbacks_[index(AdvertFormat::Banner)].onClicked.invoke(unit, info(AdvertFormat::Banner, unit));
    });
  }

  void closeFullScreen() {
    // The screen's closeRequested() and Adverts::closeFullScreen() both end here, and neither
    // closes an advert before AdvertScreens calls it closable.
    if (!fullScreen_ || !AdvertScreens::closable(*fullScreen_)) return;
    destroy(*fullScreen_.get());
    // Cleared by hand, so fullScreenShowing() turns false now and the next beginFrame does not
    // hold the game again.
    fullScreen_ = {};
    releaseGame();
    const AdvertFormat f = showing_;
    const AdvertInfo shown = shownInfo_;
    // Showing uses an advert up. The slot is freed before onHidden runs, so that handler can load
    // the next one.
    slot(f).state = State::NotLoaded;
    // The game hears of the dismissal first, then comes back to the foreground.
    later([this, f, shown] {
      traceCallback("hidden", f, shown.adUnitIdentifier);
      callbacks_[index(f)].onHidden.invoke(shown.adUnitIdentifier, shown);
      rt_.applicationPause(false);
    });
  }
  bool fullScreenShowing() const { return static_cast<bool>(fullScreen_); }

  // --- banner -----------------------------------------------------------------------------------
  void createBanner(const std::string& unit, BannerPosition position) {
    TraceEvent("ads_call").str("name", "createBanner").str("unit", unit);
    bannerPosition_ = position;
    load(AdvertFormat::Banner, unit);
  }
  void setBannerBackground(const Color& c) { bannerBackground_ = c; }
  void showBanner(const std::string& unit) {
    TraceEvent("ads_call").str("name", "showBanner").str("unit", unit);
    // The wish is remembered even when nothing is loaded yet; bannerLoaded() then shows the banner
    // as soon as it arrives.
    bannerWanted_ = true;
    if (slot(AdvertFormat::Banner).unit == unit) refreshBannerView();
  }
  void hideBanner(const std::string& unit) {
    TraceEvent("ads_call").str("name", "hideBanner").str("unit", unit);
    // Hiding leaves the slot and the view in place, so showBanner() can bring a ready banner back
    // without a load.
    bannerWanted_ = false;
    refreshBannerView();
  }
  bool bannerVisible() const { return banner_ && banner_->activeSelf(); }

  void bannerLoaded() {
    // One impression falls due per load. With a refresh of 30 s, a load finishing at 100 s is
    // renewed at 130 s; with a wait of 0.5 s the next arrives at 130.5 s and is renewed at 160.5
    // s. -1 means that no refresh is planned.
    bannerImpressionDue_ = true;
    const double refresh = Settings::getNumber("ads.banner.refreshSeconds");
    bannerRefreshAt_ = refresh > 0.0 ? now() + refresh : -1.0;
    refreshBannerView();
  }
  void refreshBannerView() {
    const Slot& s = slot(AdvertFormat::Banner);
    const bool visible = bannerWanted_ && s.state == State::Ready;
    // The view is opened the first time it is needed and afterwards switched on and off, so
    // position, background and creative are read at that point.
    if (visible && !banner_) {
      banner_ = &AdvertScreens::openBanner(bannerPosition_, bannerBackground_, pickCreative());
    }
    if (banner_) banner_->setActive(visible);
    // Pays once per load, when the banner is first both ready and wanted: loading it hidden earns
    // nothing yet, and hiding and showing it again earns nothing more. It is reported through the
    // trace and onRevenuePaid, not onDisplayed.
    if (visible && bannerImpressionDue_) {
      bannerImpressionDue_ = false;
      const AdvertInfo shown = info(AdvertFormat::Banner, s.unit);
      later([this, shown] {
        traceCallback("displayed", AdvertFormat::Banner, shown.adUnitIdentifier);
        paid(AdvertFormat::Banner, shown);
      });
    }
  }

  // --- debugger ---------------------------------------------------------------------------------
  void showMediationDebugger() {
    TraceEvent("ads_call").str("name", "showMediationDebugger");
    // A second request while the debugger is open does nothing.
    if (!debugger_) debugger_ = &AdvertScreens::openDebugger();
  }
  bool debuggerOpen() const { return static_cast<bool>(debugger_); }
  void debuggerClosed() { debugger_ = {}; }

  std::vector<AdvertFormatStatus> status() {
    std::vector<AdvertFormatStatus> out;
    for (AdvertFormat f : kFormats) {
      const Slot& s = slot(f);
      AdvertFormatStatus st{f,
                            s.unit,
                            stateName(f, s.state),
                            Settings::getNumber(key(f, "fillRate")),
                            Settings::getNumber(key(f, "latencySeconds")),
                            s.lastErrorCode,
                            s.lastError};
      out.push_back(std::move(st));
    }
    return out;
  }

  // --- frame ------------------------------------------------------------------------------------
  // While a full-screen advert is up the game stands still behind it, as it does on a phone:
  // no game time, physics steps or game-time waits. The game may still set the time scale
  // meanwhile (a level that starts behind the advert sets 1); the last value it asked for
  // comes back when the advert closes.
  void holdGame() {
    Clock& c = rt_.clock();
    // During the hold, a scale other than 0 is one the game has set since the last frame. Opening
    // at 1 stores 1 and sets 0; the next frame sees 0 and keeps 1; if the game then sets 0.5, that
    // is stored and comes back on closing. A game already at 0 when the hold begins gets 0 back.
    if (!holding_ || c.timeScale != 0.0f) heldScale_ = c.timeScale;
    holding_ = true;
    c.timeScale = 0.0f;
    // Takes back the step already made for this frame, say 20.016 - 0.016 = 20.0; the scale of 0
    // is for the frames after it.
    c.time -= c.deltaTime;
    c.deltaTime = 0.0f;
  }
  void releaseGame() {
    // An advert can close before beginFrame has held the game; heldScale_ is stale then and must
    // not reach the clock.
    if (!holding_) return;
    holding_ = false;
    rt_.clock().timeScale = heldScale_;
  }

  void beginFrame() override {
    // The order matters: time is held first, and start-up ends before the loads are looked at, so
    // a load falling due in the same frame finds the SDK initialised.
    if (fullScreen_) holdGame();
    if (initializing_ && now() >= startAt_) finishStart();
    for (AdvertFormat f : kFormats) {
      Slot& s = slot(f);
      if (s.state == State::Loading && now() >= s.dueAt) finishLoad(f, s);
    }
    // Goes to Loading directly, because load() ignores a unit that is already Ready. The view is
    // not touched here, so the old banner stays up during the wait. The refresh time is disarmed
    // until bannerLoaded() sets the next one.
    if (bannerRefreshAt_ >= 0.0 && now() >= bannerRefreshAt_ && slot(AdvertFormat::Banner).state == State::Ready) {
      bannerRefreshAt_ = -1.0;
      Slot& s = slot(AdvertFormat::Banner);
      s.state = State::Loading;
      s.dueAt = now() + Settings::getNumber(key(AdvertFormat::Banner, "latencySeconds"));
    }
    std::deque<std::function<void()>> due;
    // Swapped out first, so a callback that calls later() adds to the next frame's queue instead
    // of changing the one being walked.
    due.swap(pending_);
    for (auto& fn : due) fn();
  }

  bool consent_ = false;
  AdvertEvent<const SdkConfiguration&> onSdkInitialized_;
  SdkConfiguration configuration_;
  std::array<AdvertCallbacks, kFormats.size()> callbacks_;
  bool initialized_ = false;

  static AdvertsModule& get() {
    auto* m = Runtime::current().module<AdvertsModule>();
    // Calls into the module come through here, so they need a current Runtime that has it.
    if (!m) throw std::logic_error("the advert module is not registered");
    return *m;
  }

 private:
  // Real time: holdGame() stops time and deltaTime but leaves this alone, so loads and refreshes
  // go on behind a full-screen advert.
  double now() const { return rt_.clock().realtimeSinceStartup; }
  static size_t index(AdvertFormat f) { return static_cast<size_t>(f); }
  Slot& slot(AdvertFormat f) { return slots_[index(f)]; }
  double draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
  // AdvertScreens must offer at least one creative, since the count is the divisor.
  int pickCreative() { return static_cast<int>(random_() % AdvertScreens::creativeCount()); }
  double countdown(AdvertFormat f) const {
    if (f == AdvertFormat::AppOpen) return Settings::getNumber("ads.appOpen.countdownSeconds");
    if (f == AdvertFormat::Rewarded) return Settings::getNumber("ads.rewarded.countdownSeconds");
    return Settings::getNumber("ads.interstitial.countdownSeconds");
  }
  void later(std::function<void()> fn) { pending_.push_back(std::move(fn)); }

  AdvertInfo info(AdvertFormat f, const std::string& unit) const {
    // A bare description: show() adds the placement and paid() the revenue, on their own copies.
    return AdvertInfo{unit, advertFormatLabel(f), "House", {}, 0.0};
  }
  void paid(AdvertFormat f, AdvertInfo shown) {
    const RevenueRange r = revenueRange(f);
    // Rounded to a millionth of a dollar: a banner draw of 0.33333 gives 0.000399998, reported as
    // 0.0004.
    shown.revenue = std::round((r.low + (r.high - r.low) * draw()) * 1e6) / 1e6;
    traceCallback("revenuePaid", f, shown.adUnitIdentifier, 0, shown.revenue);
    callbacks_[index(f)].onRevenuePaid.invoke(shown.adUnitIdentifier, shown);
  }
  static void traceCallback(const char* name, AdvertFormat f, const std::string& unit, int code = 0,
                            double revenue = -1.0) {
    TraceEvent e("ads_callback");
    e.str("name", name).str("format", advertFormatLabel(f)).str("unit", unit);
    // Code 0 and a negative revenue stand for absent and are left out, while a revenue of 0 would
    // still be written.
    if (code != 0) e.integer("code", code);
    if (revenue >= 0.0) e.num("revenue", revenue);
  }
  std::string stateName(AdvertFormat f, State s) const {
    // For a banner, Ready covers both seen and hidden, so the view decides the wording.
    if (f == AdvertFormat::Banner && s == State::Ready) return bannerVisible() ? "Showing" : "Ready, hidden";
    switch (s) {
      case State::NotLoaded: return "Not loaded";
      case State::Loading: return "Loading";
      case State::Ready: return "Ready";
      case State::Showing: return "Showing";
    }
    return "";
  }

  // Held by reference, so the Runtime must outlive the module.
  Runtime& rt_;
  std::mt19937_64 random_;
  bool keyValid_ = false;
  bool initializing_ = false;
  double startAt_ = 0.0;
  std::array<Slot, kFormats.size()> slots_;
  std::deque<std::function<void()>> pending_;
  Ref<GameObject> fullScreen_;
  // Describes the advert on screen together with shownInfo_; both keep their last values after it
  // closes.
  AdvertFormat showing_ = AdvertFormat::Interstitial;
  AdvertInfo shownInfo_;
  Ref<GameObject> banner_;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
  Color bannerBackground_{1, 1, 1, 0};
  bool bannerWanted_ = false;
  bool bannerImpressionDue_ = false;
  double bannerRefreshAt_ = -1.0;
  Ref<GameObject> debugger_;
  bool holding_ = false;
  float heldScale_ = 1.0f;
};

[[maybe_unused]] const bool registered =
    registerModule({"adverts", 50, [](Runtime& rt) { return std::make_unique<AdvertsModule>(rt); }});

}  // namespace

// An event added to AdvertCallbacks has to be added here too, or it would keep the handlers of an
// owner that asked to be removed.
void AdvertCallbacks::removeAll(const void* owner) {
  onLoaded.remove(owner);
  onLoadFailed.remove(owner);
  onDisplayed.remove(owner);
  onDisplayFailed.remove(owner);
  onClicked.remove(owner);
  onHidden.remove(owner);
  onRewardReceived.remove(owner);
  onRevenuePaid.remove(owner);
}

const char* advertFormatLabel(AdvertFormat f) {
  switch (f) {
    case AdvertFormat::Interstitial: return "INTER";
    case AdvertFormat::Rewarded: return "REWARDED";
    case AdvertFormat::Banner: return "BANNER";
    case AdvertFormat::MRec: return "MREC";
    case AdvertFormat::AppOpen: return "APPOPEN";
  }
  return "";
}

namespace Adverts {

void setSdkKey(const std::string& key) { AdvertsModule::get().setSdkKey(key); }
void initializeSdk() { AdvertsModule::get().initializeSdk(); }
bool isInitialized() { return AdvertsModule::get().initialized_; }
AdvertEvent<const SdkConfiguration&>& onSdkInitialized() { return AdvertsModule::get().onSdkInitialized_; }
SdkConfiguration configuration() { return AdvertsModule::get().configuration_; }

void setHasUserConsent(bool consent) {
  TraceEvent("ads_call").str("name", "setHasUserConsent").integer("consent", consent ? 1 : 0);
  AdvertsModule::get().consent_ = consent;
}
bool hasUserConsent() { return AdvertsModule::get().consent_; }

AdvertCallbacks& callbacks(AdvertFormat format) { return AdvertsModule::get().callbacks_[static_cast<size_t>(format)]; }

void load(AdvertFormat format, const std::string& unit) { AdvertsModule::get().load(format, unit); }
bool isReady(AdvertFormat format, const std::string& unit) { return AdvertsModule::get().isReady(format, unit); }
void show(AdvertFormat format, const std::string& unit, const std::string& placement) {
  AdvertsModule::get().show(format, unit, placement);
}

void createBanner(const std::string& unit, BannerPosition position) {
  AdvertsModule::get().createBanner(unit, position);
}
void setBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
  // Recorded in the trace and otherwise without effect.
  TraceEvent("ads_call").str("name", "setBannerExtraParameter").str("unit", unit).str("key", key).str("value", value);
}
void setBannerBackgroundColor(const std::string& unit, const Color& color) {
  TraceEvent("ads_call").str("name", "setBannerBackgroundColor").str("unit", unit);
  // The module has one banner, so the colour applies whichever unit is named.
  AdvertsModule::get().setBannerBackground(color);
}
void showBanner(const std::string& unit) { AdvertsModule::get().showBanner(unit); }
void hideBanner(const std::string& unit) { AdvertsModule::get().hideBanner(unit); }
bool bannerVisible() { return AdvertsModule::get().bannerVisible(); }

void showMediationDebugger() { AdvertsModule::get().showMediationDebugger(); }
bool mediationDebuggerOpen() { return AdvertsModule::get().debuggerOpen(); }
std::vector<AdvertFormatStatus> status() { return AdvertsModule::get().status(); }

bool fullScreenShowing() { return AdvertsModule::get().fullScreenShowing(); }
void closeFullScreen() { AdvertsModule::get().closeFullScreen(); }

// Uppercase hex digits fail. finishLoad() makes this check, so a bad unit shows up as a failed
// load and not at the call to load().
bool validUnit(const std::string& unit) {
  return unit.size() == 16 &&
         std::all_of(unit.begin(), unit.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Takes the URL-safe alphabet without padding: '+', '/' and '=' are rejected.
bool validSdkKey(const std::string& key) {
  return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
         });
}

}  // namespace Adverts

namespace AdvertScreens {
void countdownFinished() { AdvertsModule::get().countdownFinished(); }
void clicked() { AdvertsModule::get().clicked(); }
void bannerClicked() { AdvertsModule::get().bannerClicked(); }
void closeRequested() { AdvertsModule::get().closeFullScreen(); }
void debuggerClosed() { AdvertsModule::get().debuggerClosed(); }
}  // namespace AdvertScreens

}  // namespace engine
