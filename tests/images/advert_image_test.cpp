// The house adverts as a player sees them: a full-screen advert that hides the game completely,
// with its badge, store card and play button, and the banner strip at the bottom.
#include "image_support.h"
#include "platform/services/ads_sdk.h"

using namespace engine;
using imagetest::ImageTest;

namespace {

// The load, the show and the banner calls below share this one id; the full-screen advert has to
// be shown under the id it was loaded with.
constexpr const char* kUnit = "0123456789abcdef";

int countNear(const imagetest::Shot& s, int r, int g, int b, int tolerance) {
  int n = 0;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) n += s.at(x, y).near(r, g, b, tolerance) ? 1 : 0;
  }
  return n;
}

class AdvertImage : public ImageTest {
 protected:
  // Pure red is the marker for the game: the tests look for it to tell whether the scene shows or
  // is covered. The key is set before the SDK is initialised, and one frame runs before a test
  // asks for an advert.
  void startSdk() {
    camera(Color(1, 0, 0, 1));  // the game behind: pure red
    Adverts::setSdkKey(Settings::getString("ads.sdkKey"));
    Adverts::initializeSdk();
    rt.frame();
  }
};

TEST_F(AdvertImage, AFullScreenAdvertHidesTheGameAndShowsItsBadgeStoreCardAndPlayButton) {
  startSdk();
  Adverts::load(AdvertFormat::Interstitial, kUnit);
  // Gives the advert 100 frames to load before it is shown.
  for (int i = 0; i < 100; ++i) rt.frame();
  Adverts::show(AdvertFormat::Interstitial, kUnit);
  rt.frame();
  const imagetest::Shot s = shoot("advert_interstitial");
  EXPECT_EQ(countNear(s, 255, 0, 0, 20), 0) << "nothing of the game shows through";
  // Shot counts y from the bottom, so height - 12 is row 308 of 320, close to the top edge, while
  // 22 in the next check is close to the bottom.
  EXPECT_TRUE(s.at(16, s.height() - 12).near(252, 196, 25, 30)) << "the yellow Ad badge, top left";
  EXPECT_TRUE(s.at(s.width() / 2, 22).near(47, 158, 68, 30)) << "the green play button, bottom centre";
  EXPECT_TRUE(s.at(s.width() - 4, 60).near(248, 249, 250, 10)) << "the light store card below the art";
  EXPECT_GT(countNear(s, 255, 255, 255, 20), s.width() * s.height() / 100) << "white title and hero art";
}

TEST_F(AdvertImage, TheBannerIsAStripAtTheBottomAndTheGameStaysVisibleAboveIt) {
  startSdk();
  Adverts::createBanner(kUnit, BannerPosition::BottomCenter);
  Adverts::showBanner(kUnit);
  for (int i = 0; i < 40; ++i) rt.frame();
  const imagetest::Shot s = shoot("advert_banner");
  // Row 15 lies inside the strip and row 60 above it, so together they bound the banner's height.
  EXPECT_FALSE(s.at(s.width() / 2, 15).near(255, 0, 0, 40)) << "the banner's creative";
  EXPECT_TRUE(s.at(9, 25).near(252, 196, 25, 40)) << "its Ad badge";
  EXPECT_TRUE(s.at(s.width() / 2, 60).near(255, 0, 0, 20)) << "the game above the banner";
  EXPECT_TRUE(s.at(s.width() / 2, s.height() - 10).near(255, 0, 0, 20));
}

}  // namespace
