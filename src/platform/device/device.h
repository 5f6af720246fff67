#pragma once
// Device services: what the game asks of the machine it runs on. Memory, quality levels,
// frame rate, keeping the screen awake, network reachability, web pages, a haptic pulse and
// the screen size. Plain values only: no platform type leaks out of here.
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What one quality level sets. Other modules read these values from Device::quality().
struct QualityLevel {
  std::string name;
  int shadowResolution = 1024;      // texels along a side of the shadow map
  bool softShadows = true;          // filtered shadow edges; off: one hard tap
  float particleMultiplier = 1.0f;  // scales emission rates, bursts and particle caps
  float renderScale = 1.0f;         // fraction of the window's pixels drawn, then scaled up
  int antiAliasing = 4;             // multisample count, 1 is off
};

// One network interface as the OS reports it.
struct NetworkInterface {
  std::string name;
  bool up = false;  // administratively up and running
  bool loopback = false;
};

namespace Device {

// Physical memory in megabytes, from the OS.
int systemMemorySize();

// Levels 0 (lowest) to qualityLevelCount() - 1; the default is the highest. Level 1 is the
// reduced setting the game picks on small-memory devices.
int qualityLevelCount();
int qualityLevel();
void setQualityLevel(int level);  // clamped to the known levels
const QualityLevel& quality();
const QualityLevel& qualityAt(int level);

// Frames per second the frame loop aims for; -1 is the platform default (the display's
// refresh with vsync, otherwise as fast as it goes).
int targetFrameRate();
// The display's refresh rate as a fraction (60/1 when no display is known).
struct RefreshRate {
  int numerator = 60;
  int denominator = 1;
};
RefreshRate displayRefreshRate();
void setTargetFrameRate(int framesPerSecond);

// Keeps the screen from dimming or locking while the game plays. Applied to the window
// as soon as one exists.
void setKeepScreenOn(bool on);
bool keepScreenOn();

// How the internet can be reached right now: through a default route on an interface that is
// up. Mobile broadband interfaces count as carrier data, every other (wired, wireless) as a
// local area network.
NetworkReachability internetReachability();
// The settings key "connectivity.reachability" ("none", "local", "carrier"; default "system")
// overrides what the machine reports, for players and test runs; tests can also force a state
// with forceInternetReachability, which wins over the setting (std::nullopt: back to normal).
void forceInternetReachability(std::optional<NetworkReachability> reachability);
// Any route at all: reachable through a carrier or a local network.
inline bool internetReachable() { return internetReachability() != NetworkReachability::NotReachable; }
// The same decision from the text of /proc/net/route and /proc/net/ipv6_route and the list of
// interfaces, so that any machine's tables can be checked.
NetworkReachability reachabilityFrom(const std::string& ipv4Routes, const std::string& ipv6Routes,
                                     const std::vector<NetworkInterface>& interfaces);

// Opens an http:// or https:// address in the user's browser (through xdg-open, started with
// the address as its one argument; no shell is involved). Any other address is refused with a
// warning. Returns whether the opener was started.
bool openURL(const std::string& url);
// The program openURL starts: "xdg-open" unless SEAMS_URL_OPENER names another, or this does.
void setUrlOpener(const std::string& program);

// One short haptic pulse: a rumble on the first haptic device when a window run has one.
// Always traced as "haptic_pulse".
void vibrate();

// The window's drawable size in pixels (the headless screen in headless runs).
int screenWidth();
int screenHeight();

}  // namespace Device
}  // namespace engine
