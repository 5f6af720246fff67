/*
 * Answers the game's questions about the machine and carries out its requests, over file-level
 * state such as the quality level, the awake flag and the opener program. Network reachability
 * takes the longest path: a watcher thread reads the kernel's route tables and the interface list,
 * reachabilityFrom() turns them into one answer, and internetReachability() returns the latest one
 * unless a forced value or the setting comes first. A registered module starts that watcher and
 * retries the keep-awake request each frame until SDL video is up. The browser build asks
 * browser_device.h instead and starts no threads.
 */
#include "platform/device/device.h"

#if defined(__EMSCRIPTEN__)
#include "platform/device/browser_device.h"
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/settings.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_library.h"

#if !defined(__EMSCRIPTEN__)
extern char** environ;
#endif

namespace engine {

namespace {

// A function-local static, so the table exists by the time currentLevel is initialised from it.
// The row index is the level, so rows must stay ordered from lowest to highest.
const std::array<QualityLevel, 3>& levels() {
  static const std::array<QualityLevel, 3> table = {{
      {"Low", 512, false, 0.25f, 0.75f, 1},
      {"Reduced", 512, false, 0.5f, 1.0f, 1},
      {"High", 1024, true, 1.0f, 1.0f, 4},
  }};
  return table;
}

int currentLevel = static_cast<int>(levels().size()) - 1;
int frameRate = -1;
bool screenOn = false;
// False while the wish in screenOn has not reached SDL; beginFrame() keeps trying until it has.
bool screenOnApplied = false;
std::string urlOpener;

// Streams to the end instead of asking for the size, since files under /proc report a size of 0. A
// file that cannot be opened gives an empty string, which the route parsers read as no routes.
std::string readFile(const char* path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;

// Mobile broadband interfaces by the names their drivers give them.
bool isCarrierInterface(const std::string& name) {
  for (const char* prefix : {"wwan", "wwp", "rmnet", "ccmni", "ppp", "v4-rmnet"}) {
    // rfind() from position 0 can match only at the start, so "wwan0" counts and "my-wwan0" does
    // not.
    if (name.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// stoul() throws on text that is not a number or does not fit. As flags, the 0 returned then has
// no up bit, so the route is skipped.
unsigned parseHex(const std::string& s) {
  try {
    return static_cast<unsigned>(std::stoul(s, nullptr, 16));
  } catch (const std::exception&) {
    return 0;
  }
}

struct DefaultRoute {
  std::string iface;
  // The lower metric is preferred; reachabilityFrom() compares it across both address families.
  unsigned metric;
};

// Default routes of /proc/net/route: destination and mask 0, route up.
void ipv4Defaults(const std::string& table, std::vector<DefaultRoute>& out) {
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);  // header
  while (std::getline(lines, line)) {
    std::istringstream f(line);
    std::string iface, dest, gateway, flags, refcnt, use, metric, mask;
    if (!(f >> iface >> dest >> gateway >> flags >> refcnt >> use >> metric >> mask)) continue;
    const unsigned fl = parseHex(flags);
    // A row for eth0 with zero destination and mask, flags 0003 and metric 100 is added as eth0
    // with metric 100.
    if (dest == "00000000" && mask == "00000000" && (fl & kRouteUp) && !(fl & kRouteReject)) {
      out.push_back({iface, static_cast<unsigned>(std::atoi(metric.c_str()))});
    }
  }
}

// Default routes of /proc/net/ipv6_route: ::/0, up, not a reject route.
void ipv6Defaults(const std::string& table, std::vector<DefaultRoute>& out) {
  std::istringstream lines(table);
  std::string line;
  // This table has no header line, so the first line is already a route.
  while (std::getline(lines, line)) {
    std::istringstream f(line);
    std::string dest, destLen, src, srcLen, nextHop, metric, refcnt, use, flags, iface;
    if (!(f >> dest >> destLen >> src >> srcLen >> nextHop >> metric >> refcnt >> use >> flags >> iface)) continue;
    const unsigned fl = parseHex(flags);
    if (dest == std::string(32, '0') && destLen == "00" && (fl & kRouteUp) && !(fl & kRouteReject)) {
      // The metric is hexadecimal here and decimal in the IPv4 table: 00000400 becomes 1024, so
      // that both sort on the same scale.
      out.push_back({iface, parseHex(metric)});
    }
  }
}

std::vector<NetworkInterface> systemInterfaces() {
  std::vector<NetworkInterface> out;
#if defined(__EMSCRIPTEN__)
  return out;  // the browser shows no interfaces: internetReachability() asks it directly
#else
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    const std::string name = a->ifa_name ? a->ifa_name : "";
    // getifaddrs() gives one entry per address, so an interface can come up several times. The
    // flags belong to the interface, so the first entry is enough.
    if (std::any_of(out.begin(), out.end(), [&](const NetworkInterface& i) { return i.name == name; })) continue;
    // An enabled interface with no cable or link has IFF_UP without IFF_RUNNING, and must not
    // count as up.
    const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    out.push_back({name, up, (a->ifa_flags & IFF_LOOPBACK) != 0});
  }
  freeifaddrs(list);
  return out;
#endif
}

bool isWebAddress(const std::string& url) {
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const size_t scheme = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
  if (scheme == 0 || url.size() == scheme) return false;
  // Spaces, control characters and DEL are refused. Reading bytes as unsigned lets UTF-8 bytes
  // above 0x7f through, which as signed values would be negative and fail.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// The program set by setUrlOpener() wins over the environment variable; an empty variable counts
// as unset.
[[maybe_unused]] std::string opener() {  // the browser opens pages itself
  if (!urlOpener.empty()) return urlOpener;
  if (const char* env = std::getenv("SEAMS_URL_OPENER"); env && *env) return env;
  return "xdg-open";
}

bool headless() {
  Runtime* rt = Runtime::currentOrNull();
  return !rt || rt->options().headless;
}

void applyScreenOn() {
  const sdl::Api* lib = sdl::loaded();
  // Leaves screenOnApplied false, so the next beginFrame() tries again.
  if (!lib || !lib->SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (screenOn) {
    lib->SDL_DisableScreenSaver();
  } else {
    lib->SDL_EnableScreenSaver();
  }
  screenOnApplied = true;
}

bool rumble() {
#if defined(__EMSCRIPTEN__)
  return browser::vibrate(400);  // SDL has no haptics in the browser; the page's vibration, where it has one
#endif
  static SDL_Haptic* haptic = nullptr;
  static bool tried = false;
  // The haptic device is looked for once per process: after a failure haptic stays null and later
  // calls return false without probing again.
  if (!tried) {
    tried = true;
    const sdl::Api* lib = sdl::load();
    if (lib && lib->SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && lib->SDL_NumHaptics() > 0) {
      haptic = lib->SDL_HapticOpen(0);
      // A device that opens but cannot rumble is closed again, so a non-null haptic is one that is
      // ready to play.
      if (haptic && lib->SDL_HapticRumbleInit(haptic) != 0) {
        lib->SDL_HapticClose(haptic);
        haptic = nullptr;
      }
    }
  }
  return haptic && sdl::loaded()->SDL_HapticRumblePlay(haptic, 0.75f, 400) == 0;
}

NetworkReachability systemReachability();

// The machine's reachability, read on a thread of its own: reading the route tables and the
// interfaces takes long enough to show in a frame. The first answer is read as soon as the engine
// starts; a query before it is in waits for it. Then it is read again every kRefresh.
class ReachabilityWatch {
 public:
  static constexpr std::chrono::seconds kRefresh{2};

  static ReachabilityWatch& instance() {
    static ReachabilityWatch watch;
    return watch;
  }

  void start() {
#if defined(__EMSCRIPTEN__)
    return;  // the browser answers at once (and this build has no threads): get() asks it
#endif
    std::lock_guard lock(mutex_);
    // get() calls start() each time, so a thread that already runs must not be replaced: assigning
    // over a joinable std::thread ends the program.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }

  NetworkReachability get() {
#if defined(__EMSCRIPTEN__)
    return systemReachability();
#endif
    // start() takes the same mutex, which is not recursive, so it has to return before the lock
    // below is taken.
    start();
    std::unique_lock lock(mutex_);
    // Blocks only for the first answer. known_ never goes back to false, so later calls return the
    // last answer at once, even while a new read is under way.
    answered_.wait(lock, [this] { return known_; });
    return answer_;
  }

  ~ReachabilityWatch() {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex so that run() cannot miss it between testing stop_ and falling asleep.
      // The join then waits for any read in progress.
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  ReachabilityWatch() = default;

  void run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      // The lock is released during the slow read, so that get() can hand out the previous answer
      // meanwhile.
      lock.unlock();
      const NetworkReachability now = systemReachability();
      lock.lock();
      answer_ = now;
      known_ = true;
      answered_.notify_all();
      // Sleeps for kRefresh but wakes early when the destructor sets stop_, so that shutdown need
      // not wait out the interval.
      wake_.wait_for(lock, kRefresh, [this] { return stop_; });
    }
  }

  // Guards answer_, known_ and stop_, and the starting of thread_.
  std::mutex mutex_;
  std::condition_variable answered_, wake_;
  std::thread thread_;
  NetworkReachability answer_ = NetworkReachability::NotReachable;
  bool known_ = false, stop_ = false;
};

// Applies a keep-awake request made before the window existed, once it does.
class DeviceModule : public Module {
 public:
  DeviceModule() { ReachabilityWatch::instance().start(); }

  void beginFrame() override {
    if (!screenOnApplied) applyScreenOn();
  }
};

const bool registered = registerModule({"device", 950, [](Runtime&) { return std::make_unique<DeviceModule>(); }});

}  // namespace

namespace Device {

int systemMemorySize() {
#if defined(__EMSCRIPTEN__)
  return browser::deviceMemoryMb();
#else
  struct sysinfo info {};
  if (sysinfo(&info) == 0 && info.totalram > 0) {
    // totalram counts units of mem_unit bytes. Widening first keeps the product from overflowing
    // where long has 32 bits: 2097152 units of 4096 bytes are 8589934592 bytes, or 8192 MB.
    return static_cast<int>(static_cast<unsigned long long>(info.totalram) * info.mem_unit / (1024ull * 1024ull));
  }
  std::istringstream meminfo(readFile("/proc/meminfo"));
  std::string key;
  long long kb = 0;
  while (meminfo >> key >> kb) {
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    // Drops the rest of the line, the "kB" unit included, so that the next read starts at a key.
    meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
#endif
}

int qualityLevelCount() { return static_cast<int>(levels().size()); }
int qualityLevel() { return currentLevel; }
void setQualityLevel(int level) {
  // Stored before the calls below, because quality() reads currentLevel. With three levels, 7
  // becomes 2 and -1 becomes 0.
  currentLevel = std::clamp(level, 0, qualityLevelCount() - 1);
  RenderSettings::setShadowMapSize(quality().shadowResolution);
  RenderSettings::setSoftShadows(quality().softShadows);
  RenderSettings::setAntiAliasing(quality().antiAliasing);
  RenderSettings::setRenderScale(quality().renderScale);
}
const QualityLevel& quality() { return qualityAt(currentLevel); }
const QualityLevel& qualityAt(int level) {
  return levels()[static_cast<size_t>(std::clamp(level, 0, qualityLevelCount() - 1))];
}

int targetFrameRate() { return frameRate; }
// Zero and negative rates are stored as -1, so readers see either -1 or a positive rate.
void setTargetFrameRate(int framesPerSecond) { frameRate = framesPerSecond <= 0 ? -1 : framesPerSecond; }

RefreshRate displayRefreshRate() {
  SDL_DisplayMode mode;
  const sdl::Api* lib = sdl::loaded();
  // Asks for display 0. SDL reports a refresh rate of 0 when it does not know it, and that, like
  // any failure here, gives the default 60/1.
  if (!lib || lib->SDL_WasInit(SDL_INIT_VIDEO) == 0 || lib->SDL_GetCurrentDisplayMode(0, &mode) != 0 ||
      mode.refresh_rate <= 0)
    return {};
  return {mode.refresh_rate, 1};
}

void setKeepScreenOn(bool on) {
  screenOn = on;
  screenOnApplied = false;
  applyScreenOn();
}
bool keepScreenOn() { return screenOn; }

NetworkReachability reachabilityFrom(const std::string& ipv4Routes, const std::string& ipv6Routes,
                                     const std::vector<NetworkInterface>& interfaces) {
  std::vector<DefaultRoute> routes;
  ipv4Defaults(ipv4Routes, routes);
  ipv6Defaults(ipv6Routes, routes);
  // Stable, so that on equal metrics the IPv4 route, added first, stays ahead of the IPv6 one.
  std::stable_sort(routes.begin(), routes.end(),
                   [](const DefaultRoute& a, const DefaultRoute& b) { return a.metric < b.metric; });
  for (const DefaultRoute& r : routes) {
    auto it = std::find_if(interfaces.begin(), interfaces.end(),
                           [&](const NetworkInterface& i) { return i.name == r.iface; });
    // A route whose interface is missing or down gives way to the next metric. With eth0 at 100
    // and wwan0 at 700, the answer is local while eth0 is up, and carrier once it goes down and
    // wwan0 is up.
    if (it == interfaces.end() || !it->up || it->loopback) continue;
    return isCarrierInterface(r.iface) ? NetworkReachability::ReachableViaCarrierDataNetwork
                                       : NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

namespace {
std::optional<NetworkReachability> forcedReachability;
[[maybe_unused]] const bool connectivityDeclared = [] {
  Settings::declare("connectivity.reachability", std::string("system"),
                    "what the game sees of the network: system (the machine's routes), none, local, carrier");
  return true;
}();
}  // namespace

void forceInternetReachability(std::optional<NetworkReachability> reachability) { forcedReachability = reachability; }

NetworkReachability internetReachability() {
  if (forcedReachability) return *forcedReachability;
  const std::string forced = Settings::getString("connectivity.reachability");
  if (forced == "none") return NetworkReachability::NotReachable;
  if (forced == "local") return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (forced == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  // Reached for "system" and for any value not matched above; outside the browser it may wait for
  // the watcher's first answer.
  return ReachabilityWatch::instance().get();
}

}  // namespace Device

namespace {
// Outside the browser this runs on the watcher's thread without its lock, so it works on files and
// local values and must not touch the shared state above.
NetworkReachability systemReachability() {
#if defined(__EMSCRIPTEN__)
  // The browser says only whether it is online, not over what: a phone's browser on mobile data
  // reads as the local network.
  return browser::online() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
#endif
  return Device::reachabilityFrom(readFile("/proc/net/route"), readFile("/proc/net/ipv6_route"), systemInterfaces());
}
}  // namespace

namespace Device {

void setUrlOpener(const std::string& program) { urlOpener = program; }

bool openURL(const std::string& url) {
  if (!isWebAddress(url)) {
    log::warning("not opening '" + url + "': only http:// and https:// addresses open");
    TraceEvent("open_url").str("url", url).flag("opened", false);
    return false;
  }
#if defined(__EMSCRIPTEN__)
  const bool opened = browser::openPage(url);
  TraceEvent("open_url").str("url", url).flag("opened", opened);
  if (!opened) log::warning("the browser did not open " + url);
  return opened;
#else
  const std::string program = opener();
  // The argument list must end in a null pointer, and its entries point into program and url,
  // which outlive the call.
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // Here opened means that the opener process started, not that a page was shown.
  TraceEvent("open_url").str("url", url).flag("opened", err == 0);
  if (err != 0) {
    log::warning("cannot start " + program + " to open " + url);
    return false;
  }
  // Reap the opener when it exits so it leaves no zombie behind.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
#endif
}

void vibrate() {
  // The headless test comes first, so a headless run never initialises SDL haptics.
  const bool played = !headless() && rumble();
  TraceEvent("haptic_pulse").flag("rumble", played);
}

int screenWidth() { return Input::screenWidth(); }
int screenHeight() { return Input::screenHeight(); }

}  // namespace Device
}  // namespace engine
