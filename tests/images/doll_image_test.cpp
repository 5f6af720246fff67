// The game's rag doll as a player sees it: shirt, trousers, shoes, face.
#include "image_support.h"

namespace {

using imagetest::Shot;

TEST(DollImage, StandingDollShowsItsClothesAndFace) {
  engine::Runtime rt;  // the game's own assets: the character prefab
  rt.input().setScreenSize(imagetest::window().width(), imagetest::window().height());
  rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/doll_portrait.json");
  for (int i = 0; i < 20; ++i) rt.frame();
  Shot s(imagetest::window().readPixels(), imagetest::window().width(), imagetest::window().height());
  s.save("doll_standing");
  // Share of the picture in each of the doll's colours.
  auto share = [&](int r, int g, int b, int tolerance) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y) {
      for (int x = 0; x < s.width(); ++x) n += s.at(x, y).near(r, g, b, tolerance);
    }
    return static_cast<float>(n) / static_cast<float>(s.width() * s.height());
  };
  EXPECT_GT(share(214, 58, 58, 60), 0.02f) << "a red shirt";
  EXPECT_GT(share(63, 95, 158, 50), 0.02f) << "denim trousers";
  EXPECT_GT(share(241, 199, 160, 40), 0.004f) << "skin: face and hands";
  EXPECT_GT(share(122, 74, 38, 40), 0.001f) << "brown shoes";
  EXPECT_TRUE(s.at(4, s.height() - 4).near(243, 220, 192, 30)) << "the background around the doll";
}

}  // namespace
