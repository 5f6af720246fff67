// Interface rendering checked by pixel rules on offscreen frames.
#include <functional>

#include "image_support.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using namespace engine;
using imagetest::ImageTest;
using imagetest::kHeight;
using imagetest::kWidth;

namespace {

// The root for the retained interface elements in these tests: element() hangs its children under
// this object's transform, and their rects are laid out within this one.
GameObject& canvas() {
  GameObject& g = createGameObject("Canvas");
  g.addComponent<Canvas>();
  g.addComponent<RectTransform>();
  return g;
}

// An element of `size` canvas units at the canvas centre.
GameObject& element(GameObject& parent, Vector2 size) {
  // Sizes are in canvas units, not pixels. At the size these tests draw, four units make one
  // pixel, so {480, 320} covers 120 x 80 pixels. Only the size is set here; a test that wants
  // other anchors or an offset changes the RectTransform afterwards.
  GameObject& g = createGameObject("Element", &parent.transform());
  auto& rt = g.addComponent<RectTransform>();
  rt.sizeDelta = size;
  return g;
}

// Inclusive pixel bounds and a count. The bounds start inside out, so the first lit pixel sets all
// four. With nothing lit they stay that way and would satisfy "inside the rect" checks, so callers
// check count before trusting them.
struct LitArea {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
};

// Where pixels brighter than the black background are.
LitArea lit(const imagetest::Shot& s) {
  LitArea b;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const auto p = s.at(x, y);
      // The three channels are summed, so a saturated single colour (255) counts as lit while a
      // faint edge pixel such as 29, 29, 29 (87) is passed over.
      if (p.r + p.g + p.b < 90) continue;
      b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
      b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
      ++b.count;
    }
  }
  return b;
}

class Labeller : public Component {
 public:
  // Drawn from OnGUI with no Canvas in the scene. The rect is measured from the top left, while
  // rows in a shot count from the bottom. The text mixes ASCII with a symbol and a Han character.
  void OnGUI() override { GUI::label({20, 30, 140, 40}, "Level 12 ✓ 漢", 18, Color(1, 1, 0, 1)); }
};
ENGINE_COMPONENT(Labeller)

}  // namespace

TEST_F(ImageTest, LabelPixelsFallInsideItsRect) {
  camera();
  GameObject& c = canvas();
  GameObject& e = element(c, {400, 120});
  auto& text = e.addComponent<Text>();
  text.setText("Héllo wörld, a label that wraps over lines");
  text.fontSize = 40;
  text.alignment = TextAnchor::MiddleCenter;
  // The rect is in screen pixels with y from the bottom, the same axes as the shot, so the two
  // compare directly. The casts below drop fractions, hence one pixel of slack on each side.
  const Rect r = e.getComponent<RectTransform>()->screenRect();
  const auto shot = shoot("label");
  const LitArea b = lit(shot);
  ASSERT_GT(b.count, 50) << "the label drew no pixels";
  EXPECT_GE(b.minX, static_cast<int>(r.x) - 1);
  EXPECT_LE(b.maxX, static_cast<int>(r.x + r.width) + 1);
  EXPECT_GE(b.minY, static_cast<int>(r.y) - 1);
  EXPECT_LE(b.maxY, static_cast<int>(r.y + r.height) + 1);
  EXPECT_GT(b.maxY - b.minY, 20) << "the text wraps onto more lines";
}

TEST_F(ImageTest, ImmediateLabelDrawsInItsTopLeftRect) {
  camera();
  createGameObject("Labeller").addComponent<Labeller>();
  const auto shot = shoot("gui_label");
  const LitArea b = lit(shot);
  // Stops here if little was drawn: an empty LitArea would pass all four bounds below.
  ASSERT_GT(b.count, 30);
  // {20, 30, 140, 40} from the top left: rows kHeight-70 .. kHeight-30 from the bottom.
  EXPECT_GE(b.minX, 20);
  EXPECT_LE(b.maxX, 160);
  // The rect's bottom edge is 30 + 40 = 70 rows below the top and its top edge 30 below; each
  // bound allows one row more.
  EXPECT_GE(b.minY, kHeight - 71);
  EXPECT_LE(b.maxY, kHeight - 29);
}

TEST_F(ImageTest, ImageFillAmountHalfFillsIt) {
  // The fractions run from the rect's bottom left, so the vertical case with origin 0 fills from
  // the bottom up.
  struct Case {
    FillMethod method;
    int origin;
    Vector2 filled, empty;  // sample points as fractions of the image rect
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, {0.25f, 0.5f}, {0.75f, 0.5f}},
      {FillMethod::Horizontal, 1, {0.75f, 0.5f}, {0.25f, 0.5f}},
      {FillMethod::Vertical, 0, {0.5f, 0.25f}, {0.5f, 0.75f}},
      {FillMethod::Radial360, 0, {0.75f, 0.5f}, {0.25f, 0.5f}},  // clockwise from the top: the right half
  };
  camera();
  GameObject& c = canvas();
  GameObject& e = element(c, {400, 400});
  auto& img = e.addComponent<Image>();
  img.color = Color(1, 1, 1, 1);
  img.imageType = ImageType::Filled;
  img.fillAmount = 0.5f;
  const Rect r = e.getComponent<RectTransform>()->screenRect();
  // One image serves every case; only method and origin change, and the fill amount stays at one
  // half.
  for (const Case& k : cases) {
    img.fillMethod = k.method;
    img.fillOrigin = k.origin;
    const auto shot = shoot("fill_" + std::to_string(static_cast<int>(k.method)) + "_" + std::to_string(k.origin));
    auto sample = [&](Vector2 f) {
      return shot.at(static_cast<int>(r.x + r.width * f.x), static_cast<int>(r.y + r.height * f.y));
    };
    EXPECT_TRUE(sample(k.filled).near(255, 255, 255)) << static_cast<int>(k.method) << " " << sample(k.filled);
    EXPECT_TRUE(sample(k.empty).near(0, 0, 0)) << static_cast<int>(k.method) << " " << sample(k.empty);
    // The sample points catch a fill on the wrong side, the area a wrong amount: a quarter fill
    // could still cover the filled point. Of about 10000 pixels, 4700 to 5300 may be lit.
    const LitArea b = lit(shot);
    const float area = r.width * r.height;
    EXPECT_NEAR(static_cast<float>(b.count) / area, 0.5f, 0.03f) << static_cast<int>(k.method);
  }
}

TEST_F(ImageTest, SpriteFillCropsThePictureInsteadOfSquashingIt) {
  camera();
  const std::string png = testing::TempDir() + "seams_sprite.png";
  ASSERT_TRUE(writePng(png, 2, 1, {255, 0, 0, 255, 0, 0, 255, 255}));  // red | blue
  GameObject& c = canvas();
  GameObject& e = element(c, {400, 200});
  auto& img = e.addComponent<Image>();
  img.sprite = Texture::load(png);
  // Without smoothing each texel stays one flat colour, so the samples at 0.25 and 0.75 read pure
  // red and pure blue.
  img.sprite->smooth = false;
  const Rect r = e.getComponent<RectTransform>()->screenRect();
  auto at = [&](const imagetest::Shot& s, float fx) {
    return s.at(static_cast<int>(r.x + r.width * fx), static_cast<int>(r.center().y));
  };
  const auto whole = shoot("sprite");
  EXPECT_TRUE(at(whole, 0.25f).near(255, 0, 0)) << at(whole, 0.25f);
  EXPECT_TRUE(at(whole, 0.75f).near(0, 0, 255)) << at(whole, 0.75f);
  img.imageType = ImageType::Filled;
  // Squashed into the left half, the picture would turn from red to blue at a quarter of the
  // width; cropped, red reaches all the way to the middle.
  img.fillAmount = 0.5f;
  const auto half = shoot("sprite_half");
  EXPECT_TRUE(at(half, 0.25f).near(255, 0, 0)) << "the left half keeps its place and colour";
  EXPECT_TRUE(at(half, 0.75f).near(0, 0, 0));
}

TEST_F(ImageTest, RoundedCornersShowWhatIsBehindWithSmoothEdgesAndASoftShadowBelow) {
  camera(Color(1, 0, 0, 1));
  GameObject& c = canvas();
  GameObject& e = element(c, {480, 320});
  auto& img = e.addComponent<Image>();
  img.color = Color(1, 1, 1, 1);
  // 80 units are 20 pixels, the width of the strip scanned for blended pixels below. The shadow
  // drops 40 units, 10 pixels, so the sample 5 pixels under the panel lies within it.
  img.cornerRadius = 80;
  img.shadowColor = Color(0, 0, 0, 0.6f);
  img.shadowOffset = {0, -40};
  img.shadowSoftness = 20;
  const Rect r = e.getComponent<RectTransform>()->screenRect();  // 120 x 80 pixels
  const auto shot = shoot("rounded_panel");
  // About 19 and 18 pixels from the corner arc's centre, some 26 in a straight line, so outside
  // the 20 pixel radius.
  EXPECT_TRUE(shot.at(static_cast<int>(r.x) + 1, static_cast<int>(r.y + r.height) - 2).near(255, 0, 0))
      << "the top corner shows the scene";
  EXPECT_TRUE(shot.at(static_cast<int>(r.center().x), static_cast<int>(r.center().y)).near(255, 255, 255));
  EXPECT_TRUE(shot.at(static_cast<int>(r.x) + 2, static_cast<int>(r.center().y)).near(255, 255, 255))
      << "the straight sides stay filled";
  int blended = 0;  // along the rounded edge, pixels between the panel and the scene
  for (int y = static_cast<int>(r.y + r.height * 0.6f); y < static_cast<int>(r.y + r.height); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + 20); ++x) {
      const auto p = shot.at(x, y);
      // Panel and scene both have full red, so green tells them apart: 0 is scene, 255 is panel,
      // and values between are a mix. High red also rules out shadowed pixels.
      blended += p.r > 230 && p.g > 40 && p.g < 215;
    }
  }
  EXPECT_GE(blended, 4) << "anti-aliased, not stair-stepped";
  const auto below = shot.at(static_cast<int>(r.center().x), static_cast<int>(r.y) - 5);
  EXPECT_LT(below.r, 200) << "the shadow darkens the scene under the panel";
  EXPECT_GT(below.r, 40) << "softly";
}

// A screen of nothing but an interface over an opaque background of its own (the splash) is drawn
// again only where it changed since the frame before. Every such frame must be the frame drawn
// whole: after a bar that fills (by a lot and by a hair), an element that moves, changes colour
// and goes, a text that changes, a frame where nothing changed and a window of another size.
TEST_F(ImageTest, AnInterfaceRedrawnWhereItChangedIsTheInterfaceDrawnWhole) {
  camera();
  GameObject& c = canvas();
  // Zero size with anchors at the parent's opposite corners makes the background cover the whole
  // canvas.
  GameObject& back = element(c, {0, 0});
  back.getComponent<RectTransform>()->anchorMin = {0, 0};
  back.getComponent<RectTransform>()->anchorMax = {1, 1};
  back.addComponent<Image>().color = Color(0.31f, 0.36f, 0.84f, 1);
  GameObject& glow = element(c, {700, 700});
  auto& glowImage = glow.addComponent<Image>();
  // Translucent, so blending it again over its own old pixels would show as a brighter patch.
  glowImage.color = Color(1, 1, 1, 0.07f);
  glowImage.cornerRadius = 350;
  auto& bar = element(c, {600, 40}).addComponent<Image>();
  bar.imageType = ImageType::Filled;
  bar.fillAmount = 0.1f;
  bar.cornerRadius = 16;
  GameObject& dot = element(c, {90, 90});
  auto& dotImage = dot.addComponent<Image>();
  dotImage.color = Color(1, 0.4f, 0.4f, 0.8f);
  dotImage.cornerRadius = 45;
  dotImage.shadowColor = Color(0, 0, 0, 0.3f);
  GameObject& label = element(c, {600, 90});
  label.getComponent<RectTransform>()->anchoredPosition = {0, -200};
  auto& text = label.addComponent<Text>();
  text.setText("Loading");
  text.fontSize = 40;
  text.alignment = TextAnchor::MiddleCenter;

  // Steps build on each other: each change applies to the state the earlier ones left. The hair is
  // 0.0003 of 600 units, under a twentieth of a pixel.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"the first frame", [] {}},
      {"the bar fills", [&] { bar.fillAmount = 0.45f; }},
      {"by a hair", [&] { bar.fillAmount = 0.4503f; }},
      {"the dot moves over the bar",
       [&] {
         // Fractional offsets put the dot's edges off the pixel grid.
         dot.getComponent<RectTransform>()->anchoredPosition = {-120.4f, 13.7f};
       }},
      {"and turns another colour", [&] { dotImage.color = Color(0.2f, 0.9f, 0.5f, 0.6f); }},
      {"the label changes", [&] { text.setText("Loading\u2026 almost"); }},
      {"the dot goes", [&] { dot.setActive(false); }},
      {"nothing changes", [] {}},
      {"the bar is full", [&] { bar.fillAmount = 1.0f; }},
  };
  for (const auto& [what, change] : steps) {
    change();
    // The partial frame must come first, while the change is still new; after a whole frame of the
    // same state there would be nothing left to redraw.
    RenderSettings::setPartialRedraws(true);
    const auto partial = shoot("interface_redrawn_where_changed");
    RenderSettings::setPartialRedraws(false);
    const auto whole = shoot("interface_drawn_whole");
    int differ = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x)
        differ += !partial.at(x, y).near(whole.at(x, y).r, whole.at(x, y).g, whole.at(x, y).b, 0);
    }
    EXPECT_EQ(differ, 0) << what << ": pixels that differ from the frame drawn whole";
  }
  // The setting outlives the test, so it is left on for those that follow.
  RenderSettings::setPartialRedraws(true);
}
