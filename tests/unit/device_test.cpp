// Device services: reachability from route tables, ping, web pages, quality levels, memory.
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/device/ping.h"
#include "platform/render/renderer.h"
#include "test_support.h"
#include "timing.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Exercises the static device services, ping and the render settings that quality levels drive.
// Route tables are built as text by route() and route6() and handed over with a fixed interface
// list, so those results do not depend on the machine. Opening web addresses runs a small shell
// script in place of a browser, and the tests read back the arguments it wrote. Much of this state
// is shared by the whole process, so a test that changes the opener, the quality level or the
// forced reachability puts it back before it ends.
const char* kRouteHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Builds one row in the column order of kRouteHeader, the layout of Linux's /proc/net/route.
// Addresses and masks are hexadecimal in little-endian byte order, so the mask 00FFFFFF covers 24
// bits. In the flags, the value 1 means the route is up and 2 that it goes through a gateway,
// which makes 0003 a usable default route.
std::string route(const std::string& iface, const std::string& dest, const std::string& flags, int metric,
                  const std::string& mask) {
  return iface + "\t" + dest + "\t010200C0\t" + flags + "\t0\t0\t" + std::to_string(metric) + "\t" + mask +
         "\t0\t0\t0\n";
}

const std::string kZero6(32, '0');

// Follows the columns of /proc/net/ipv6_route. The prefix length is hexadecimal too, so "40" is 64
// bits, and "00" with a zero destination marks a default route. The metric is the same in every
// row, so these cases say nothing about the order between IPv6 routes.
std::string route6(const std::string& dest, const std::string& len, const std::string& flags,
                   const std::string& iface) {
  return dest + " " + len + " " + kZero6 + " 00 fd000000000000000000000000000001 00000400 00000002 00000000 " + flags +
         "     " + iface + "\n";
}

TEST(Reachability, FollowsTheDefaultRouteToAnInterfaceThatIsUp) {
  const std::vector<NetworkInterface> all = {{"lo", true, true},
                                             {"eth0", true, false},
                                             {"wlan0", true, false},
                                             {"wwan0", true, false},
                                             {"eth1", false, false}};
  const std::string localNet = route("eth0", "000200C0", "0001", 0, "00FFFFFF");
  struct Case {
    const char* name;
    std::string v4, v6;
    NetworkReachability expected;
  };
  using R = NetworkReachability;
  // A default route has a zero destination and a zero mask. Among those that are up, the lowest
  // metric decides, provided its interface is up as well: eth1 at metric 0 is passed over for
  // wwan0 at 50. Text that does not parse counts as no route.
  const std::vector<Case> cases = {
      {"no routes", kRouteHeader, "", R::NotReachable},
      {"only the local subnet", kRouteHeader + localNet, "", R::NotReachable},
      {"wired default", kRouteHeader + localNet + route("eth0", "00000000", "0003", 0, "00000000"), "",
       R::ReachableViaLocalAreaNetwork},
      {"wireless default", kRouteHeader + route("wlan0", "00000000", "0003", 600, "00000000"), "",
       R::ReachableViaLocalAreaNetwork},
      {"mobile broadband default", kRouteHeader + route("wwan0", "00000000", "0003", 700, "00000000"), "",
       R::ReachableViaCarrierDataNetwork},
      {"default on an interface that is down", kRouteHeader + route("eth1", "00000000", "0003", 0, "00000000"), "",
       R::NotReachable},
      {"default route not up", kRouteHeader + route("eth0", "00000000", "0002", 0, "00000000"), "", R::NotReachable},
      {"the lower metric wins",
       kRouteHeader + route("eth0", "00000000", "0003", 100, "00000000") +
           route("wwan0", "00000000", "0003", 50, "00000000"),
       "", R::ReachableViaCarrierDataNetwork},
      {"down interface skipped for the next route",
       kRouteHeader + route("eth1", "00000000", "0003", 0, "00000000") +
           route("wwan0", "00000000", "0003", 50, "00000000"),
       "", R::ReachableViaCarrierDataNetwork},
      {"IPv6 default only", kRouteHeader, route6(kZero6, "00", "00000003", "wlan0"), R::ReachableViaLocalAreaNetwork},
      {"IPv6 reject route on loopback", kRouteHeader, route6(kZero6, "00", "00200200", "lo"), R::NotReachable},
      {"IPv6 link-local only", kRouteHeader, route6("fe80" + std::string(28, '0'), "40", "00000001", "eth0"),
       R::NotReachable},
      {"garbage", "not a route table\n\x01\x02 1 2 3\n", "zz zz\n", R::NotReachable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Device::reachabilityFrom(c.v4, c.v6, all), c.expected) << c.name;
  }
  // This machine's own tables parse, whatever they say.
  const NetworkReachability here = Device::internetReachability();
  EXPECT_TRUE(here == R::NotReachable || here == R::ReachableViaCarrierDataNetwork ||
              here == R::ReachableViaLocalAreaNetwork);
}

TEST(PingTest, LoopbackAnswersAndNonsenseFailsAtOnce) {
  Ping local("127.0.0.1");
  ASSERT_TRUE(test::eventually([&] { return local.isDone(); }));
  EXPECT_GE(local.time(), 0);
  EXPECT_NE(local.method(), Ping::Method::None);

  Ping bad("not an address");
  // No polling here: an address that cannot be parsed must leave the ping done by the time the
  // constructor returns, with -1 as the time of a failure.
  EXPECT_TRUE(bad.isDone());
  EXPECT_EQ(bad.time(), -1);

  // Dropping a ping before its reply is safe.
  { Ping dropped("127.0.0.1"); }
}

class OpenUrl : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("seams_open_url_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::path fake = dir / "fake-opener";
  // The script writes to a .tmp file and renames it to this name, so once the file exists it holds
  // the complete argument list.
  fs::path record = dir / "fake-opener.out";

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Writes how many arguments it got, then each on its own line.
    std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n";
    fs::permissions(fake, fs::perms::owner_all);
    Device::setUrlOpener(fake.string());
  }
  void TearDown() override {
    Device::setUrlOpener("");
    fs::remove_all(dir);
  }
  // Waits for the opener to leave its record, then returns the argument count followed by the
  // arguments: one address gives {"1", address}. The record is deleted afterwards so that the next
  // call waits for a new run instead of reading the old one.
  std::vector<std::string> arguments() {
    EXPECT_TRUE(test::eventually([&] { return fs::exists(record); }));
    std::ifstream in(record);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    fs::remove(record);
    return lines;
  }
};

TEST_F(OpenUrl, PassesWebAddressesAsOneArgumentUntouched) {
  for (const std::string url :
       {"https://example.com/a?b=1&c=$(touch${IFS}pwned);rm${IFS}-rf${IFS}x", "HTTP://EXAMPLE.COM/'\"`|"}) {
    // These addresses are full of characters a shell would expand or split on. A count of 1 and an
    // identical string show that none of that happened on the way.
    ASSERT_TRUE(Device::openURL(url)) << url;
    EXPECT_EQ(arguments(), (std::vector<std::string>{"1", url}));
  }
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(OpenUrl, RefusesEverythingElse) {
  for (const std::string url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "http://",
                                "https://exa mple.com", "https://example.com/\n", "example.com", ""}) {
    EXPECT_FALSE(Device::openURL(url)) << url;
  }
  ASSERT_TRUE(Device::openURL("https://example.com"));
  EXPECT_EQ(arguments(), (std::vector<std::string>{"1", "https://example.com"}));  // only the good one ran
}

TEST(DeviceTest, QualityLevelsReduceWhatCostsMost) {
  const int count = Device::qualityLevelCount();
  ASSERT_GE(count, 2);
  EXPECT_EQ(Device::qualityLevel(), count - 1);
  // A copy, so it keeps the values of the highest level, which the test expects to start at, while
  // the level changes below.
  const QualityLevel full = Device::quality();
  Device::setQualityLevel(1);
  EXPECT_EQ(Device::qualityLevel(), 1);
  EXPECT_LT(Device::quality().shadowResolution, full.shadowResolution);
  EXPECT_LT(Device::quality().particleMultiplier, full.particleMultiplier);
  EXPECT_LT(Device::quality().antiAliasing, full.antiAliasing);
  // The renderer takes the reduced shadows, samples and scale at once.
  EXPECT_EQ(RenderSettings::shadowMapSize(), Device::quality().shadowResolution);
  EXPECT_FALSE(RenderSettings::softShadows());
  EXPECT_EQ(RenderSettings::antiAliasing(), Device::quality().antiAliasing);
  Device::setQualityLevel(0);
  EXPECT_LT(RenderSettings::renderScale(), full.renderScale);
  EXPECT_FLOAT_EQ(RenderSettings::renderScale(), Device::quality().renderScale);
  // Levels outside the range are clamped rather than refused: 99 becomes the last level and -3
  // becomes 0.
  Device::setQualityLevel(99);
  EXPECT_EQ(Device::qualityLevel(), count - 1);
  Device::setQualityLevel(-3);
  EXPECT_EQ(Device::qualityLevel(), 0);
  // Back to the highest level, both to check that the renderer's settings return with it and to
  // leave the shared state as the test found it.
  Device::setQualityLevel(count - 1);
  EXPECT_EQ(RenderSettings::shadowMapSize(), full.shadowResolution);
  EXPECT_TRUE(RenderSettings::softShadows());
  EXPECT_EQ(RenderSettings::antiAliasing(), full.antiAliasing);
  EXPECT_FLOAT_EQ(RenderSettings::renderScale(), full.renderScale);
}

TEST(DeviceTest, MachineFactsAndSettings) {
  EXPECT_GT(Device::systemMemorySize(), 0);
  EXPECT_EQ(Device::targetFrameRate(), -1);
  Device::setTargetFrameRate(30);
  EXPECT_EQ(Device::targetFrameRate(), 30);
  Device::setTargetFrameRate(0);
  EXPECT_EQ(Device::targetFrameRate(), -1);
  Device::setKeepScreenOn(true);
  EXPECT_TRUE(Device::keepScreenOn());
  Device::setKeepScreenOn(false);

  test::Engine e;
  e.rt.input().setScreenSize(720, 1280);
  e.frames(1);
  EXPECT_EQ(Device::screenWidth(), 720);
  EXPECT_EQ(Device::screenHeight(), 1280);
}

TEST(DeviceTest, EveryHapticPulseIsTraced) {
  const std::string path = (fs::temp_directory_path() / "seams_haptic_trace.jsonl").string();
  test::Engine e;
  ASSERT_TRUE(trace::open(path));
  Device::vibrate();
  Device::vibrate();
  trace::close();
  int pulses = 0;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) pulses += nlohmann::json::parse(line)["type"] == "haptic_pulse";
  EXPECT_EQ(pulses, 2);
  fs::remove(path);
}

}  // namespace

TEST(Device, TheSettingsFileAndTestsCanChooseWhatTheGameSeesOfTheNetwork) {
  struct Case {
    const char* setting;
    NetworkReachability expected;
  };
  for (const Case& c : {Case{"none", NetworkReachability::NotReachable},
                        Case{"local", NetworkReachability::ReachableViaLocalAreaNetwork},
                        Case{"carrier", NetworkReachability::ReachableViaCarrierDataNetwork}}) {
    Settings::loadText(std::string(R"({"connectivity": {"reachability": ")") + c.setting + "\"}}", "test");
    EXPECT_EQ(Device::internetReachability(), c.expected) << c.setting;
    // In the carrier case the forced value equals the setting, so it is the other two cases that
    // show the forced value taking precedence.
    Device::forceInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork) << "a test wins";
    // Without this the forced value would hide the setting of the next case.
    Device::forceInternetReachability(std::nullopt);
  }
  Settings::reset();
}
