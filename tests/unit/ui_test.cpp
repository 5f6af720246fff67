// Interface layout, raycasts and buttons, run headless on a 540 x 960 screen.
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/data.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "test_support.h"

using namespace engine;

TEST(Layout, AnchorsPivotSizeAndOffsetsPlaceTheRect) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, size, offset;
    Rect expected;  // inside a 720 x 1280 parent
  };
  // The pivot lands on the anchor point plus the offset, with y pointing up. In the second row the
  // anchor is the top left corner (0, 1280), the offset moves it to (20, 1270), and the pivot at
  // the element's own top left puts its bottom at 1270 - 80 = 1190. Where the anchors span the
  // parent, the size is added to that span: -40 gives 720 - 40 = 680.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {310, 615, 100, 50}},
      {{0, 1}, {0, 1}, {0, 1}, {200, 80}, {20, -10}, {20, 1190, 200, 80}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 680, 1240}},
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, -30}, {0, 1130, 720, 120}},
  };
  test::Engine e;
  GameObject& g = createGameObject("element");
  auto& rt = g.addComponent<RectTransform>();
  for (const Case& c : cases) {
    // One element serves all rows, so each row has to set all five layout fields or it would
    // inherit values from the row before.
    rt.anchorMin = c.anchorMin, rt.anchorMax = c.anchorMax, rt.pivot = c.pivot;
    rt.sizeDelta = c.size, rt.anchoredPosition = c.offset;
    // The parent's rect is passed in, so this needs no canvas and no frame.
    const Rect r = rt.rectIn({0, 0, 720, 1280});
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
  }
}

TEST(Layout, TheCanvasScalesTheReferenceResolutionToTheScreen) {
  test::Engine e;
  GameObject& g = createGameObject("canvas");
  auto& canvas = g.addComponent<Canvas>();
  EXPECT_NEAR(canvas.scaleFactor(), 0.75f, 1e-5f) << "540 x 960 is the reference shape at three quarters";
  // The factor is read again without a frame in between, so it has to follow the new screen size
  // immediately.
  e.rt.input().setScreenSize(1080, 1920);
  EXPECT_NEAR(canvas.scaleFactor(), 1.5f, 1e-5f);
  // Another shape: the whole reference fits, the longer side gains room.
  struct Case {
    int width, height;
    float scale;
  };
  // The smaller of the two ratios wins. At 720 x 720 they are 720 / 720 = 1 and 720 / 1280 =
  // 0.5625, so the scale is 0.5625 and the canvas becomes 1280 units wide and 1280 high. At 444 x
  // 960 the width is the tighter side.
  for (const Case c : {Case{720, 720, 0.5625f}, Case{444, 960, 444.0f / 720}, Case{600, 800, 0.625f}}) {
    e.rt.input().setScreenSize(c.width, c.height);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height;
    EXPECT_GE(canvas.rect().width, 720.0f - 1e-3f);
    EXPECT_GE(canvas.rect().height, 1280.0f - 1e-3f);
  }
  canvas.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;  // between width and height
  e.rt.input().setScreenSize(720, 720);
  // The geometric mean of the width ratio 1 and the height ratio 0.5625, which is 0.75.
  EXPECT_NEAR(canvas.scaleFactor(), std::sqrt(1.0f * 0.5625f), 1e-4f);
  canvas.screenMatchMode = ScreenMatchMode::Shrink;
  // Shrink takes the larger ratio, so here the canvas is 720 units high and part of the reference
  // height does not fit.
  EXPECT_NEAR(canvas.scaleFactor(), 1.0f, 1e-5f);
}

TEST(Layout, AnIconMovedToAScreenPointPutsItsPivotThere) {
  test::Engine e;
  GameObject& canvas = createGameObject("canvas");
  canvas.addComponent<Canvas>();
  GameObject& icon = createGameObject("finger", &canvas.transform());
  auto& r = icon.addComponent<RectTransform>();
  // An anchor away from the centre makes the setter work out a real offset. For x = 270 the anchor
  // lies at 0.2 * 540 = 108 pixels, so the offset is 162 pixels, or 216 canvas units at a scale of
  // 0.75.
  r.anchorMin = r.anchorMax = {0.2f, 0.9f};
  r.sizeDelta = {80, 80};
  for (Vector2 at : {Vector2(270, 480), Vector2(13, 944), Vector2(500, 20)}) {
    r.setScreenPosition(at);
    EXPECT_NEAR(r.screenPosition().x, at.x, 1e-3f);
    EXPECT_NEAR(r.screenPosition().y, at.y, 1e-3f);
    const Rect px = r.screenRect();
    EXPECT_NEAR(px.width, 60.0f, 1e-3f) << "80 canvas units at a scale of 0.75";
  }
}

TEST(Interface, RaycastFindsTheButtonUnderAPointFrontToBackAndNothingOverEmptySpace) {
  test::Engine e;
  e.rt.loadSceneNow("scenes/menu.json");
  GameObject* play = findGameObject("Canvas/Panel/Play");
  ASSERT_TRUE(play);
  const Rect r = play->getComponent<RectTransform>()->screenRect();
  const std::vector<Graphic*> hits = EventSystem::raycastAll(r.center());
  ASSERT_EQ(hits.size(), 2u) << "the caption takes no rays";
  EXPECT_EQ(&hits[0]->gameObject(), play);
  EXPECT_EQ(hits[1]->gameObject().name(), "Panel");
  EXPECT_EQ(EventSystem::raycastAll({r.x - 5, r.center().y}).size(), 1u) << "only the panel beside the button";
  // With the panel out of the way, a point that only it covered hits nothing. The button still
  // takes rays, which the pointer check below relies on.
  findGameObject("Canvas/Panel")->getComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(EventSystem::raycastAll({10, 10}).empty());
  e.rt.input().pointerDown(r.center());
  // The pointer is put down between frames; the frame lets the event system take it in.
  e.frames(1);
  EXPECT_TRUE(EventSystem::isPointerOverUI());
}

// Each canvas keeps its list of graphics between rays; what changes in between must still show.
TEST(Interface, RaycastSeesElementsAddedSwitchedOffMovedAndDestroyedSinceTheLastRay) {
  test::Engine e;
  // Stretches an element over its whole parent, so the test point always lies inside it and the
  // number of hits changes only with the state being tested.
  const auto fill = [](GameObject& g) {
    auto& r = g.addComponent<RectTransform>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
  };
  GameObject& first = createGameObject("First");
  first.addComponent<Canvas>();
  GameObject& second = createGameObject("Second");
  second.addComponent<Canvas>();
  GameObject& holder = createGameObject("Holder", &first.transform());
  fill(holder);
  const Vector2 p{270, 480};
  // Besides finding nothing, this ray gives the canvases a chance to build their lists while they
  // are still empty, so that the image added next has to be noticed.
  EXPECT_TRUE(EventSystem::raycastAll(p).empty());
  GameObject& element = createGameObject("Element", &holder.transform());
  fill(element);
  auto& image = element.addComponent<Image>();
  EXPECT_EQ(EventSystem::raycastAll(p).size(), 1u) << "added after the last ray";
  holder.setActive(false);
  EXPECT_TRUE(EventSystem::raycastAll(p).empty()) << "under an object switched off";
  holder.setActive(true);
  image.setEnabled(false);
  EXPECT_TRUE(EventSystem::raycastAll(p).empty()) << "the graphic switched off";
  image.setEnabled(true);
  // Passing false keeps the stretched layout, so the element fills its new canvas. Switching off
  // the old holder afterwards shows that it no longer has a say.
  element.transform().setParent(&second.transform(), false);
  holder.setActive(false);
  ASSERT_EQ(EventSystem::raycastAll(p).size(), 1u) << "moved to the other canvas, out of the switched-off holder";
  second.setActive(false);
  EXPECT_TRUE(EventSystem::raycastAll(p).empty()) << "its new canvas switched off";
  second.setActive(true);
  destroy(element);
  // Destruction is carried out by the frame, so one has to run before the ray.
  e.frames(1);
  EXPECT_TRUE(EventSystem::raycastAll(p).empty()) << "destroyed";
}

TEST(Interface, CanvasesComeInDrawingOrderThenInTheOrderOfTheScenesWhateverOrderTheyWereMadeIn) {
  test::Engine e;
  GameObject& first = createGameObject("first");
  GameObject& second = createGameObject("second");
  auto& late = second.addComponent<Canvas>();
  auto& early = first.addComponent<Canvas>();  // made later, but its object comes first
  GameObject& nested = createGameObject("nested", &second.transform());
  auto& inner = nested.addComponent<Canvas>();
  auto& front = createGameObject("front").addComponent<Canvas>();
  // Drawing order is compared before the place in the scene, and higher values come later in the
  // list.
  front.sortingOrder = 5;
  auto& hidden = createGameObject("hidden").addComponent<Canvas>();
  // An inactive object and a disabled component each keep a canvas out of the list.
  hidden.gameObject().setActive(false);
  auto& off = createGameObject("off").addComponent<Canvas>();
  off.setEnabled(false);
  EXPECT_EQ(Canvas::all(), (std::vector<Canvas*>{&early, &late, &inner, &front}));
  // Moves the object together with its nested canvas, so both now come before the first one. The
  // list must show this without a frame in between.
  second.transform().setAsFirstSibling();
  EXPECT_EQ(Canvas::all(), (std::vector<Canvas*>{&late, &inner, &early, &front}));
  destroy(nested);
  e.rt.frame();
  EXPECT_EQ(Canvas::all(), (std::vector<Canvas*>{&late, &early, &front}));
}

TEST(Interface, AFilledImageComesFromSceneData) {
  test::Engine e;
  e.rt.loadSceneNow("scenes/menu.json");
  const auto* bar = findGameObject("Canvas/Health")->getComponent<Image>();
  EXPECT_EQ(bar->imageType, ImageType::Filled);
  // 0.25 has an exact float value, so comparing without a tolerance works.
  EXPECT_EQ(bar->fillAmount, 0.25f);
}

TEST(Interface, ReleasingOverAButtonCallsItsMethodsByName) {
  test::Engine e;
  e.rt.loadSceneNow("scenes/menu.json");
  GameObject* play = findGameObject("Canvas/Panel/Play");
  auto* button = play->getComponent<Button>();
  const Rect r = play->getComponent<RectTransform>()->screenRect();
  InputState& in = e.rt.input();
  // Lets the scene start first; the list is then cleared so that it holds only what the clicks
  // cause.
  e.frames(1);
  test::calls().clear();
  in.pointerDown(r.center());
  e.frames(1);
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(play->getComponent<Image>()->drawColor(), button->pressedColor) << "pressed tint";
  in.pointerUp(r.center());
  e.frames(1);
  // One entry proves both that the method was found by name and that its argument arrived: the
  // recorder labelled "counter" got Say with "play".
  EXPECT_EQ(test::calls(), std::vector<std::string>{"counter.Say play"});
  // Pressed on the button but released beside it: no click.
  in.pointerDown(r.center());
  e.frames(1);
  // 20 pixels left of the button's edge. The count below stays at 1, and the tint returns to
  // normal even though there was no click.
  in.pointerUp({r.x - 20, r.y});
  e.frames(1);
  EXPECT_EQ(test::calls().size(), 1u);
  EXPECT_EQ(play->getComponent<Image>()->drawColor(), button->normalColor);
}

TEST(Text, Utf8DecodesAndBadBytesBecomeReplacementCharacters) {
  // One character each of one, two, three and four bytes.
  EXPECT_EQ(Font::decodeUtf8("aé漢😀"), (std::vector<char32_t>{U'a', 0xE9, 0x6F22, 0x1F600}));
  // The literal is split because a hex escape takes in all hex digits that follow, and "b" is one.
  // The byte 0xFF can never start a character and gives one replacement; the three-byte character
  // cut off after two bytes gives one for each byte.
  EXPECT_EQ(Font::decodeUtf8("a\xff"
                             "b\xe6\xbc"),
            (std::vector<char32_t>{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  // These bytes spell U+D800, the first surrogate.
  EXPECT_EQ(Font::decodeUtf8("\xed\xa0\x80").front(), 0xFFFDu) << "surrogates are not characters";
}

TEST(Text, WrappingBreaksAtSpacesWithinTheWidth) {
  const auto font = Font::defaultFont();
  const Vector2 one = font->measure("several words that wrap", 20);
  // Lines break only at spaces, so the two halves are uneven; 60% of the full width leaves room
  // for that and still needs exactly two lines.
  const Vector2 wrapped = font->measure("several words that wrap", 20, one.x * 0.6f);
  EXPECT_LE(wrapped.x, one.x * 0.6f);
  EXPECT_NEAR(wrapped.y, one.y * 2, 1e-3f);
  EXPECT_GT(font->measure("漢字 ✓ \xf4\x8f\xbf\xbf", 20).x, 0) << "characters the font lacks still take room";
}

TEST(Layout, ScaleShrinksAnElementAndItsChildrenAboutThePivotAndRaysFollowIt) {
  test::Engine e;
  GameObject& canvas = createGameObject("canvas");
  canvas.addComponent<Canvas>();
  GameObject& panel = createGameObject("panel", &canvas.transform());
  auto& pr = panel.addComponent<RectTransform>();
  pr.sizeDelta = {400, 400};  // 300 x 300 pixels round the screen centre (270, 480)
  panel.addComponent<Image>();
  GameObject& corner = createGameObject("corner", &panel.transform());
  auto& cr = corner.addComponent<RectTransform>();
  // Ties the child's top right corner to the panel's, so it must follow that corner when the panel
  // shrinks.
  cr.anchorMin = cr.anchorMax = cr.pivot = {1, 1};
  cr.sizeDelta = {100, 100};
  corner.addComponent<Image>();
  // Taken before scaling. The panel's right edge then lies at 270 + 150 = 420 pixels and the
  // child's centre at 382.5; at half scale the panel ends at 345, so that old centre is outside
  // it.
  const Rect before = cr.screenRect();
  panel.transform().setLocalScale({0.5f, 0.5f, 1});
  const Rect p = pr.screenRect(), c = cr.screenRect();
  EXPECT_NEAR(p.width, 150, 1e-3f);
  EXPECT_NEAR(p.center().x, 270, 1e-3f) << "about the panel's pivot, its centre";
  // 100 units * 0.75 for the canvas * 0.5 for the panel.
  EXPECT_NEAR(c.width, 37.5f, 1e-3f) << "the child shrinks with it";
  EXPECT_NEAR(c.max().x, 270 + 75, 1e-3f) << "and stays in the panel's corner";
  EXPECT_NEAR(cr.rect().width, 100, 1e-3f) << "layout ignores the scale";
  // Holds only the scales set on the elements; the canvas's own 0.75 is left out.
  EXPECT_EQ(cr.scaleInCanvas(), Vector2(0.5f));
  EXPECT_TRUE(EventSystem::raycastAll(before.center()).empty()) << "rays see the element where it is drawn";
  panel.transform().setLocalScale({0, 0, 1});
  // The ray goes through the pivot, the one point that a zero scale would still cover.
  EXPECT_TRUE(EventSystem::raycastAll({270, 480}).empty()) << "a zero scale leaves nothing to touch";
}

TEST(Interface, APressShrinksTheButtonAndPlaysItsClickAndReleaseBringsItBack) {
  test::Engine e;
  e.rt.loadSceneNow("scenes/menu.json");
  GameObject* play = findGameObject("Canvas/Panel/Play");
  auto* button = play->getComponent<Button>();
  button->pressedScale = 0.9f;
  GameObject& sound = createGameObject("click");
  auto& source = sound.addComponent<AudioSource>();
  // Without this the source could already be playing before the press, and the check below would
  // prove nothing.
  source.playOnAwake = false;
  const std::shared_ptr<const AudioClip> clip =
      AudioClip::read(std::string(SEAMS_TEST_ASSETS) + "/../../assets/audio/click.wav");
  source.setClip(clip);
  button->clickSound = &source;
  // Measured at full size, before a press shrinks the button; the presses below all use this rect.
  const Rect r = play->getComponent<RectTransform>()->screenRect();
  InputState& in = e.rt.input();
  e.frames(1);
  test::calls().clear();
  in.pointerDown(r.center());
  e.frames(1);
  EXPECT_TRUE(source.isPlaying()) << "the click is heard at the press";
  EXPECT_LT(play->transform().localScale().x, 1.0f);
  Time::setTimeScale(0);  // a paused game's buttons still answer
  // Time for the shrinking to finish although game time stands still, so the animation has to run
  // on real time.
  e.frames(20);
  EXPECT_NEAR(play->transform().localScale().x, 0.9f, 1e-4f);
  in.pointerUp(r.center());
  // Only a few frames, to catch the button while it is still growing back.
  e.frames(3);
  EXPECT_GT(play->transform().localScale().x, 0.9f);
  e.frames(30);
  EXPECT_NEAR(play->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(test::calls().size(), 1u);
  // Pressed and released at its very edge, outside the shrunken button: still a click.
  in.pointerDown({r.x + 1, r.center().y});
  // Gives the button time to shrink away from under the pointer before the release.
  e.frames(10);
  in.pointerUp({r.x + 1, r.center().y});
  e.frames(1);
  EXPECT_EQ(test::calls().size(), 2u);
  // Hidden while pressed (its own click closing its window): it comes back full size.
  in.pointerDown(r.center());
  e.frames(5);
  // No frame follows, so switching the object off has to restore the scale by itself.
  play->setActive(false);
  EXPECT_EQ(play->transform().localScale().x, 1.0f);
}

TEST(Text, NamedFacesShareOneAtlasSoTextInSeveralFacesIsOneBatch) {
  for (const std::string& name : Font::knownNames()) EXPECT_NO_THROW(Font::named(name)) << name;
  // A lookup by name is strict and throws for an unknown face, while namedOrDefault falls back to
  // the default font.
  EXPECT_THROW(Font::named("Comic Serif"), DataError);
  EXPECT_EQ(Font::namedOrDefault("Comic Serif"), Font::defaultFont()) << "a stand-in, not a crash";
  UiDrawList list;
  const Rect r{0, 0, 300, 100};
  Font::named("Quicksand Bold")->draw(list, "Level 12", 40, r, TextAnchor::MiddleCenter, false, Color(1, 1, 1, 1));
  // A shape without a texture, placed between two pieces of text: it would split the batch if
  // plain shapes did not draw from the same atlas as the letters.
  list.rect(nullptr, {0, 0}, {10, 10}, {0, 0}, {1, 1}, Color(1, 0, 0, 1));
  Font::named("FontAwesome")->draw(list, "\uf013", 40, r, TextAnchor::MiddleLeft, false, Color(0, 0, 0, 1));
  Font::defaultFont()->draw(list, "Sound: ON", 40, r, TextAnchor::UpperLeft, false, Color(1, 1, 1, 1));
  EXPECT_EQ(list.batches.size(), 1u) << "faces, icons and plain shapes in one draw";
  // The faces are separate font objects, so the single batch cannot come from both names leading
  // to the same font.
  EXPECT_NE(Font::named("Quicksand").get(), Font::defaultFont().get());
}
