// The game's own interface as a player sees it, from the splash screen to a won level: pixel
// rules on offscreen frames of the real scenes.
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/splash_controller.h"
#include "image_support.h"
#include "platform/services/ads_sdk.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_manager.h"
#include "services/firebasecall.h"

using namespace engine;
using imagetest::Shot;

namespace {

// The game from its splash scene over level 1, with consent already given.
class GameInterface : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the store and the runtime exist already. The
  // flags and the callback are static and would otherwise carry over from an earlier test. The
  // store is made current before the preference is written, and the preference is written before
  // the splash scene loads, so that scene starts with consent given.
  GameInterface() {
    firebasecall::isCelebration = firebasecall::textOnly = firebasecall::soundOnly = false;
    AdsManager::OnSdkInitialized = {};
    SplashController::IsPolicyCheck = false;
    Store::setCurrent(store.get());
    PlayerPrefs::SetInt("PolicyCheck", 1);
    rt.input().setScreenSize(imagetest::window().width(), imagetest::window().height());
    rt.setBuildList({"scenes/splash.json", "scenes/Gameplay.json", "scenes/level1.json"});
    rt.loadSceneNow("scenes/splash.json", LoadSceneMode::Single, 0);
  }
  // Puts back process-wide state: tests here stop time and leave it stopped. This body runs before
  // the members are destroyed, so no store is current any more while the runtime is torn down.
  ~GameInterface() override {
    Time::setTimeScale(1);
    Store::setCurrent(nullptr);
    log::setEnabled(true);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
  // Taking a picture advances the game by one frame. Two pictures show the same moment only if the
  // time scale is 0.
  Shot shot(const std::string& name) {
    rt.frame();
    Shot s(imagetest::window().readPixels(), imagetest::window().width(), imagetest::window().height());
    s.save(name);
    return s;
  }
  // Until level 1 has started and its fade has cleared.
  void playLevel() {
    // Stops as soon as the level manager is there, or after 600 frames. The function has to return
    // void because ASSERT_TRUE leaves it with a bare return.
    for (int i = 0; i < 600 && !(GameManager::instance && GameManager::instance->levelManager); ++i) rt.frame();
    ASSERT_TRUE(GameManager::instance && GameManager::instance->levelManager) << "level 1 never started";
    frames(60);
  }
  // A missing object records a failure and yields an empty rectangle, so the test carries on. An
  // object that is found must have a RectTransform.
  static Rect rectOf(const std::string& path) {
    GameObject* g = findGameObject(path);
    EXPECT_TRUE(g) << path;
    return g ? g->getComponent<RectTransform>()->screenRect() : Rect{};
  }
  // Pixels that differ between two frames of the same moment.
  static float changedShare(const Shot& a, const Shot& b) {
    // Both pictures must have the same size. A pixel counts once any channel differs by more than
    // 16, so an interface pixel that nearly matches the scene behind it is not counted.
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const auto p = a.at(x, y), q = b.at(x, y);
        n += !p.near(q.r, q.g, q.b, 16);
      }
    }
    return static_cast<float>(n) / static_cast<float>(a.width() * a.height());
  }
  static int countNear(const Shot& s, const Rect& r, int R, int G, int B, int tolerance) {
    int n = 0;
    // Clips the rectangle to the picture, so one that lies wholly outside counts 0. Edges are cut
    // to whole pixels and the end is exclusive: y = 10.6 with height 4 covers rows 10 to 13.
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(s.height(), static_cast<int>(r.y + r.height)); ++y) {
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(s.width(), static_cast<int>(r.x + r.width)); ++x)
        n += s.at(x, y).near(R, G, B, tolerance);
    }
    return n;
  }

  // Declared before the runtime, so it is built first and destroyed after it.
  std::unique_ptr<Store> store = Store::inMemory();
  Runtime rt;
};

TEST_F(GameInterface, TheSplashShowsTheLogoAndAProgressBarThatFillsWhileTheServicesStart) {
  frames(2);
  const Shot early = shot("splash_early");
  const Rect patch = rectOf("Canvas/Logo/Patch");
  // The inner 80% of the patch in each direction leaves out the rounded corners, where the
  // backdrop shows.
  const Rect centre{patch.x + patch.width * 0.1f, patch.y + patch.height * 0.1f, patch.width * 0.8f,
                    patch.height * 0.8f};
  const float area = centre.width * centre.height;
  EXPECT_GT(countNear(early, centre, 255, 107, 107, 30), area * 0.4f) << "the coral fabric patch";
  EXPECT_GT(countNear(early, centre, 255, 255, 255, 30), area * 0.08f) << "the name in white letters on it";
  EXPECT_TRUE(early.at(static_cast<int>(patch.x) + 1, static_cast<int>(patch.y) + 1).near(79, 91, 213, 30))
      << "a rounded corner shows the backdrop";
  const Rect track = rectOf("Canvas/Loading/Progress Track");
  auto filled = [&](const Shot& s) {
    // Counts white in a strip two rows high along the middle of the track. Halving the count gives
    // the filled length in pixels.
    return countNear(s, {track.x, track.center().y - 1, track.width, 2}, 255, 255, 255, 20) / 2;
  };
  frames(80);
  const Shot later = shot("splash_later");
  EXPECT_GT(filled(early), 0) << "the bar has begun";
  // The bar must gain at least 30% of the track. The next check keeps the early bar under 60%, so
  // there is room left for that gain.
  EXPECT_GT(filled(later), filled(early) + static_cast<int>(track.width * 0.3f)) << "and grows";
  EXPECT_LT(filled(early), static_cast<int>(track.width * 0.6f));
}

TEST_F(GameInterface, ALevelKeepsFourFifthsOfTheScreenForTheSceneAndItsButtonsAreRoundWithIcons) {
  playLevel();
  Time::setTimeScale(0);  // the same moment twice, with the interface and without
  const Shot with = shot("interface_level");
  for (const char* name : {"Restart Button", "Previous Button", "Settings Button"}) {
    const Rect r = rectOf(std::string("GameManager/Canvas/") + name);
    EXPECT_FALSE(with.at(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1).near(255, 255, 255, 20))
        << name << ": its corner shows the scene, not a square";
    // At mid-height a disc reaches its rectangle's left edge, so three pixels in is already white,
    // while the corner probed above lies outside the disc.
    EXPECT_TRUE(with.at(static_cast<int>(r.x) + 3, static_cast<int>(r.center().y)).near(255, 255, 255, 20))
        << name << ": its white disc";
    EXPECT_GT(countNear(with, r, 43, 45, 66, 40), 4) << name << ": its dark icon";
  }
  const Rect badge = rectOf("GameManager/Canvas/Level Badge");
  EXPECT_GT(countNear(with, badge, 255, 255, 255, 40), 4) << "the level number on its badge";
  // Time stands still, so whatever changes between the two pictures comes from the canvases and
  // the banner, which is hidden by its own call.
  for (Canvas* c : Canvas::all()) c->gameObject().setActive(false);
  Adverts::hideBanner(AdsManager::Insatance->BannerAdUnitId);
  const Shot without = shot("interface_level_scene_only");
  const float covered = changedShare(with, without);
  RecordProperty("interface_share", std::to_string(covered));
  // The lower bound keeps the test from passing when no interface was drawn at all. Of 180 x 320 =
  // 57600 pixels, the covered ones must number more than 1152 and at most 11520.
  EXPECT_GT(covered, 0.02f) << "the interface and the banner are on screen at all";
  EXPECT_LE(covered, 0.20f) << "the interface, banner included, leaves at least 80% to the scene";
}

// Phone screens from the designed 9:16 to the tall 9:21 and a tablet's 3:4: the interface is laid
// out for each; nothing overlaps in the top bar and nothing leaves the screen.
TEST_F(GameInterface, EveryScreenShapeKeepsTheTopBarApartAndThePanelsAndTheBannerOnScreen) {
  struct Shape {
    int width, height;
  };
  // Only the reported screen size takes these values; the offscreen window keeps its own. This
  // test therefore compares rectangles and reads no pixels.
  const Shape shapes[] = {{540, 960}, {444, 960}, {432, 960}, {540, 1170}, {412, 915}, {600, 800}};
  // Half a unit of slack on each side absorbs rounding in the layout.
  auto onScreen = [](const Rect& r, const Shape& s) {
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= s.width + 0.5f && r.y + r.height <= s.height + 0.5f;
  };
  // A gap along one axis is enough, and touching edges count as apart: a box from x 10 to 30 is
  // apart from one that starts at 30.
  auto apart = [](const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  };
  // A panel's window, its panel shown for the look (panels start hidden).
  auto windowOf = [](const std::string& canvas, const std::string& panel) {
    GameObject* c = findGameObject(canvas);
    EXPECT_TRUE(c) << canvas;
    // Walks the canvas's direct children to find the panel, activates it before its window is
    // looked up by path, then restores its former state. If the canvas is missing the loop is
    // skipped, and the failure below is recorded too.
    for (int i = 0; c && i < c->transform().childCount(); ++i) {
      GameObject& p = c->transform().child(i)->gameObject();
      if (p.name() != panel) continue;
      const bool was = p.activeSelf();
      p.setActive(true);
      const Rect r = rectOf(canvas + "/" + panel + "/Window");
      p.setActive(was);
      return r;
    }
    ADD_FAILURE() << canvas << " has no " << panel;
    return Rect{};
  };
  auto text = [](const Rect& r) {
    return "x " + std::to_string(r.x) + " w " + std::to_string(r.width) + ", y " + std::to_string(r.y) + " h " +
           std::to_string(r.height);
  };
  frames(2);
  // The consent panel belongs to the splash scene, so it is checked before playLevel moves on to
  // the level.
  for (const Shape& s : shapes) {
    rt.input().setScreenSize(s.width, s.height);
    const Rect consent = windowOf("Canvas", "Consent Panel");
    EXPECT_TRUE(onScreen(consent, s)) << s.width << "x" << s.height << ": the consent panel " << text(consent);
  }
  rt.input().setScreenSize(imagetest::window().width(), imagetest::window().height());
  playLevel();
  for (const Shape& s : shapes) {
    // No frame runs between this call and the readings below, so the test relies on screenRect
    // following the new size at once.
    rt.input().setScreenSize(s.width, s.height);
    const std::string shape = std::to_string(s.width) + "x" + std::to_string(s.height) + ": ";
    const char* bar[] = {"Restart Button", "Previous Button", "Settings Button", "Level Badge"};
    for (size_t i = 0; i < std::size(bar); ++i) {
      const Rect a = rectOf(std::string("GameManager/Canvas/") + bar[i]);
      EXPECT_TRUE(onScreen(a, s)) << shape << bar[i] << " " << text(a);
      // Starting at i + 1 compares each pair once: six pairs for the four elements.
      for (size_t j = i + 1; j < std::size(bar); ++j) {
        const Rect b = rectOf(std::string("GameManager/Canvas/") + bar[j]);
        EXPECT_TRUE(apart(a, b)) << shape << bar[i] << " (" << text(a) << ") overlaps " << bar[j] << " (" << text(b)
                                 << ")";
      }
    }
    for (const char* panel : {"Settings Window", "Rate Us Panel", "Bonus Level Panel"}) {
      const Rect r = windowOf("GameManager/Canvas", panel);
      EXPECT_TRUE(onScreen(r, s)) << shape << panel << " " << text(r);
    }
    const Rect banner = rectOf("Banner Advert/Banner/Creative");
    EXPECT_TRUE(onScreen(banner, s)) << shape << "the banner advert " << text(banner);
  }
  rt.input().setScreenSize(imagetest::window().width(), imagetest::window().height());
}

TEST_F(GameInterface, AtTheWinThePraisePopsInAndTheCelebrationShows) {
  // The constructor cleared these flags; they are switched on here before the level starts.
  firebasecall::isCelebration = firebasecall::textOnly = firebasecall::soundOnly = true;
  playLevel();
  GameManager& gm = *GameManager::instance;
  gm.Win();
  frames(1);
  // variantNum is read after Win() and picks which praise object is checked.
  GameObject& praise = *gm.ExcellentVariations[static_cast<size_t>(gm.variantNum)];
  EXPECT_LT(praise.transform().localScale().x, 0.9f) << "it grows in";
  frames(30);
  EXPECT_NEAR(praise.transform().localScale().x, 1.0f, 0.02f);
  // Freezes the moment, so the two pictures below differ by the celebration that is switched off
  // between them.
  Time::setTimeScale(0);
  const Shot won = shot("interface_win");
  const Color c = praise.getComponent<Text>()->color;
  const Rect r = praise.getComponent<RectTransform>()->screenRect();
  EXPECT_GT(
      countNear(won, r, static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255), 40),
      static_cast<int>(r.width * r.height * 0.05f))
      << "the praise word in its colour";
  ASSERT_TRUE(gm.celebrationParticles->activeInHierarchy());
  gm.celebrationParticles->setActive(false);
  const Shot without = shot("interface_win_no_celebration");
  // 0.005 of the picture is 288 pixels.
  EXPECT_GT(changedShare(won, without), 0.005f) << "the celebration's burst is on screen";
}

}  // namespace
