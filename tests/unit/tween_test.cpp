// Easing, tween components and tweens addressed by id.
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/color_target.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "test_support.h"
#include "timing.h"

using namespace engine;
using test::calls;
using test::Recorder;

namespace {

// A colour target with no drawing behind it: colour tweens write to the plain field, and a test
// reads the result straight back. It starts as opaque white, which the colour test's expected
// values depend on.
class Swatch : public Component, public ColorTarget {
 public:
  Color value{1, 1, 1, 1};
  Color shownColor() const override { return value; }
  void setShownColor(const Color& c) override { value = c; }
};

struct EaseCase {
  Ease ease;
  float half;  // value at 0.5
};

TEST(Ease, EveryFamilyStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  // In and Out of one family mirror each other, so their midpoints add up to 1: InQuad gives 0.5 *
  // 0.5 = 0.25 and OutQuad 1 - 0.25 = 0.75. By the same symmetry the InOut forms listed here pass
  // through 0.5. Back and Elastic leave the 0 to 1 range, hence the negative value and those above
  // 1.
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},   {Ease::InSine, 0.29289f},      {Ease::OutSine, 0.70711f},
      {Ease::InOutSine, 0.5f},    {Ease::InBack, -0.08770f},     {Ease::OutBack, 1.08770f},
      {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
      {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
      {Ease::InOutBounce, 0.5f},
  };
  for (const EaseCase& c : cases) {
    // The enum's number is what identifies the failing row in the test output.
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(evaluateEase(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.half, 1e-4f);
    EXPECT_NEAR(evaluateEase(c.ease, 1.0f), 1.0f, 1e-5f);
  }
  // Back overshoots by about 10% near its end.
  EXPECT_GT(evaluateEase(Ease::OutBack, 0.6f), 1.05f);
}

// The engine has to be the first member: members are initialised in the order they are declared,
// and the box and its recorder are created inside the running engine. The recorder keeps its
// default label "r", so a completion call to Ping shows up as "r.Ping".
struct TweenRig {
  test::Engine e;
  GameObject& box = createGameObject("Box");
  Recorder& rec = box.addComponent<Recorder>();

  // Adds one more tween on every call, so a test can put several on the box. The fields are set
  // after the component is added but before a frame runs, and a test may still change them until
  // then. Linear easing makes the expected values plain fractions of the elapsed time.
  Tween& tween(TweenKind kind, Vector3 to, float duration = 1.0f) {
    auto& t = box.addComponent<Tween>();
    t.kind = kind;
    t.to = to;
    t.duration = duration;
    t.ease = Ease::Linear;
    return t;
  }
  // Counts a frame as 1/60 s. Adding 0.5 rounds to the nearest whole frame, so a product that
  // lands just under a whole number does not lose one: 0.25 s is 15 frames and 1.1 s is 66.
  void seconds(double s) {
    const int n = static_cast<int>(s * 60.0 + 0.5);
    e.frames(n);
  }
  Vector3 pos() const { return box.transform().position(); }
};

// Counts exact matches of "label.hook" since the engine fixture was built, as its constructor
// clears the list.
int count(const std::string& call) { return static_cast<int>(std::count(calls().begin(), calls().end(), call)); }

TEST(Tween, MovesOverItsDurationAfterItsDelayThenCompletesOnce) {
  TweenRig r;
  r.box.transform().setPosition({1, 0, 0});
  Tween& t = r.tween(TweenKind::Move, {11, 0, 0});
  t.delay = 0.5f;
  t.onComplete = "Ping";
  // Keeps the component after it completes, so that its state can still be read through the
  // reference below.
  t.autoKill = false;
  r.seconds(0.5);
  EXPECT_TRUE(t.isPlaying());
  EXPECT_FLOAT_EQ(r.pos().x, 1.0f);
  // One second in, half of it spent on the delay: the tween is halfway, at 1 + 10 * 0.5 = 6.
  r.seconds(0.5);
  EXPECT_NEAR(r.pos().x, 6.0f, 1e-3f);
  r.seconds(1.0);
  EXPECT_FLOAT_EQ(r.pos().x, 11.0f);
  EXPECT_FALSE(t.isPlaying());
  EXPECT_TRUE(t.isComplete());
  EXPECT_EQ(count("r.Ping"), 1);
  t.play();  // a completed tween needs a restart
  r.seconds(0.5);
  EXPECT_FLOAT_EQ(r.pos().x, 11.0f);
}

struct ValueCase {
  const char* name;
  TweenKind kind;
  Vector3 to;
  // With relative, the target is added to the start: from (2, 0, 0), a move by (4, 0, 2) ends at
  // (6, 0, 2). With from, the tween begins at the target and returns to where the object was: it
  // passes (3, 0, 1) and ends at (2, 0, 0).
  bool relative, from;
  Vector3 half, end;  // read back from the matching transform value
};

TEST(Tween, EachTransformKindRelativeAndFromReachTheirValues) {
  const ValueCase cases[] = {
      {"move", TweenKind::Move, {4, 0, 2}, false, false, {3, 0, 1}, {4, 0, 2}},
      {"relative move", TweenKind::Move, {4, 0, 2}, true, false, {4, 0, 1}, {6, 0, 2}},
      {"from", TweenKind::Move, {4, 0, 2}, false, true, {3, 0, 1}, {2, 0, 0}},
      {"local move", TweenKind::LocalMove, {0, 3, 0}, false, false, {0.5f, 1.5f, 0}, {0, 3, 0}},
      {"scale", TweenKind::Scale, {3, 3, 3}, false, false, {2, 2, 2}, {3, 3, 3}},
      {"spin", TweenKind::LocalRotate, {0, 0, 360}, true, false, {0, 0, 180}, {0, 0, 360}},
      {"shortest turn", TweenKind::Rotate, {0, 0, -90}, false, false, {0, 0, -45}, {0, 0, -90}},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    TweenRig r;
    GameObject& parent = createGameObject("Parent");
    parent.transform().setPosition({1, 0, 0});
    // Passing false keeps the local values instead of the world position. The offset parent makes
    // world and local positions differ, so a Move that wrote the local position would miss its
    // expected values.
    r.box.transform().setParent(&parent.transform(), false);
    r.box.transform().setLocalPosition({1, 0, 0});  // world (2, 0, 0)
    Tween& t = r.tween(c.kind, c.to);
    t.relative = c.relative;
    t.from = c.from;
    // Reads the value in the space the tween kind works in. Rotations come back as degrees about
    // z; the local one serves for both kinds because the parent is not turned.
    auto value = [&] {
      const Transform& tr = r.box.transform();
      switch (c.kind) {
        case TweenKind::LocalMove: return tr.localPosition();
        case TweenKind::Scale: return tr.localScale();
        case TweenKind::LocalRotate:
        case TweenKind::Rotate: return Vector3(0, 0, glm::degrees(glm::roll(tr.localRotation())));
        default: return tr.position();
      }
    };
    r.seconds(0.5);
    const Vector3 half = value();
    // 1.1 s in total, just past the duration, so the final value has been written. It is read from
    // the transform, not from the tween, which may be discarded by then.
    r.seconds(0.6);
    const Vector3 end = value();
    if (c.kind == TweenKind::LocalRotate) {
      // A full turn: halfway it faces backwards, at the end it is back where it began.
      EXPECT_NEAR(std::abs(half.z), 180.0f, 0.5f);
      EXPECT_NEAR(end.z, 0.0f, 0.5f);
    } else {
      EXPECT_NEAR(glm::distance(half, c.half), 0.0f, 1e-2f) << half.x << " " << half.y << " " << half.z;
      EXPECT_NEAR(glm::distance(end, c.end), 0.0f, 1e-3f) << end.x << " " << end.y << " " << end.z;
    }
  }
}

TEST(Tween, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    // After 1.5 s each case is halfway through its second loop: Restart is at 0.5 again, Yoyo is
    // at 0.5 on its way back, and Incremental has added a whole loop, giving 1.5. At the end, two
    // Yoyo loops are back at 0, while three Incremental ones have piled up to 3.
    float at1_5, atEnd;
  };
  for (const Case& c : {Case{LoopType::Restart, 2, 0.5f, 1.0f}, Case{LoopType::Yoyo, 2, 0.5f, 0.0f},
                        Case{LoopType::Incremental, 3, 1.5f, 3.0f}, Case{LoopType::Yoyo, -1, 0.5f, 1.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TweenRig r;
    Tween& t = r.tween(TweenKind::Move, {1, 0, 0});
    t.loops = c.loops;
    t.loopType = c.type;
    t.autoKill = false;
    r.seconds(1.5);
    EXPECT_NEAR(r.pos().x, c.at1_5, 1e-3f);
    r.seconds(c.loops < 0 ? 1.5 : 2.0);  // the endless yoyo is on its way out again at 3 s
    EXPECT_NEAR(r.pos().x, c.atEnd, 1e-3f);
    EXPECT_EQ(t.isPlaying(), c.loops < 0);
  }
}

TEST(Tween, KillStopsAndDiscardsForGood) {
  TweenRig r;
  Tween& t = r.tween(TweenKind::Move, {10, 0, 0});
  t.id = "slide";
  r.seconds(0.5);
  const float x = r.pos().x;
  // No frame runs between the kill and the checks after it, so it must take effect at once:
  // neither play nor restart revives the tween, and its id is no longer found, although the
  // component itself goes later.
  t.kill();
  t.play();
  t.restart();
  EXPECT_FALSE(Tweens::play(r.box, "slide"));
  EXPECT_FALSE(t.isPlaying());
  r.seconds(1.0);
  EXPECT_EQ(r.pos().x, x);
  EXPECT_EQ(r.box.getComponent<Tween>(), nullptr);  // destroyed at the end of the frame

  // Completing with autoKill discards it too.
  Tween& once = r.tween(TweenKind::Move, {0, 0, 0}, 0.25f);
  once.id = "once";
  r.seconds(0.5);
  // Looked up by id because the reference may no longer point to a live component.
  EXPECT_EQ(Tweens::find(r.box, "once"), nullptr);
}

TEST(Tween, RestartStartsOverFromTheOriginalStart) {
  TweenRig r;
  Tween& t = r.tween(TweenKind::Move, {4, 0, 0});
  // A relative tween shows whether the first start was kept: had the restart taken the current
  // position as its start, the second run would end at 8 instead of 4.
  t.relative = true;
  t.autoKill = false;
  t.onComplete = "Ping";
  r.seconds(1.5);
  EXPECT_FLOAT_EQ(r.pos().x, 4.0f);
  t.restart();
  // The restart itself puts the object back; no frame has run yet.
  EXPECT_FLOAT_EQ(r.pos().x, 0.0f);
  r.seconds(0.25);
  EXPECT_NEAR(r.pos().x, 1.0f, 1e-3f);
  // Restarting midway also goes back to the start.
  t.restart();
  r.seconds(1.5);
  EXPECT_FLOAT_EQ(r.pos().x, 4.0f);
  // Two runs reached their end; the one cut short after 0.25 s does not count.
  EXPECT_EQ(count("r.Ping"), 2);
}

TEST(Tween, RealTimeTweensRunWhileTheGameIsPaused) {
  TweenRig r;
  Tween& game = r.tween(TweenKind::Scale, {2, 2, 2});
  Tween& real = r.tween(TweenKind::LocalMove, {5, 0, 0});
  real.ignoreTimeScale = true;
  Time::setTimeScale(0.0f);
  r.seconds(0.5);
  EXPECT_NEAR(r.box.transform().localPosition().x, 2.5f, 1e-3f);
  EXPECT_FLOAT_EQ(r.box.transform().localScale().x, 1.0f);
  EXPECT_TRUE(game.isPlaying());
  Time::setTimeScale(1.0f);
}

TEST(Tween, SeveralTweensOnOneObjectAnswerToTheirIds) {
  TweenRig r;
  Tween& a = r.tween(TweenKind::LocalMove, {10, 0, 0});
  a.id = "a";
  Tween& b = r.tween(TweenKind::Scale, {3, 3, 3});
  b.id = "b";
  b.autoPlay = false;
  r.seconds(0.25);
  EXPECT_TRUE(Tweens::isPlaying(r.box, "a"));
  EXPECT_FALSE(Tweens::isPlaying(r.box, "b"));
  EXPECT_FLOAT_EQ(r.box.transform().localScale().x, 1.0f);

  EXPECT_TRUE(Tweens::pause(r.box, "a"));
  EXPECT_TRUE(Tweens::play(r.box, "b"));
  EXPECT_FALSE(Tweens::play(r.box, "c"));
  // The first tween has covered a quarter of its 10 units. It must hold that position while the
  // other one runs for half a second, then reach 5 after another quarter.
  const float x = r.box.transform().localPosition().x;
  r.seconds(0.5);
  EXPECT_EQ(r.box.transform().localPosition().x, x);
  EXPECT_NEAR(r.box.transform().localScale().x, 2.0f, 1e-3f);
  Tweens::play(r.box, "a");  // resumes where it paused
  r.seconds(0.25);
  EXPECT_NEAR(r.box.transform().localPosition().x, 5.0f, 1e-3f);

  // Neither tween has finished, at 0.5 s and 0.75 s of their one second, so both are still there
  // to be counted.
  EXPECT_EQ(Tweens::killAll(r.box), 2);
  r.seconds(0.1);
  EXPECT_TRUE(r.box.getComponents<Tween>().empty());
}

TEST(Tween, ColourAndFadeDriveTheObjectsColourTarget) {
  TweenRig r;
  Swatch& swatch = r.box.addComponent<Swatch>();
  Tween& c = r.tween(TweenKind::Color, {});
  c.color = Color(0, 0, 1, 1);
  Tween& f = r.tween(TweenKind::Fade, {});
  f.alpha = 0.0f;
  r.seconds(0.5);
  EXPECT_NEAR(swatch.value.r, 0.5f, 1e-3f);
  EXPECT_NEAR(swatch.value.b, 1.0f, 1e-3f);
  EXPECT_NEAR(swatch.value.a, 0.5f, 1e-2f);  // both tweens write alpha: the fade runs last
  r.seconds(0.6);
  EXPECT_EQ(swatch.value, Color(0, 0, 1, 0));
}

// The praise picture fades in from transparent: interface text and images show the colour.
TEST(Tween, FadeFromTransparentDrivesInterfaceTextAndImages) {
  for (bool text : {true, false}) {
    TweenRig r;
    // The cast gives both branches the common base type, which the conditional needs to bind one
    // reference.
    Graphic& picture = text ? static_cast<Graphic&>(r.box.addComponent<Text>()) : r.box.addComponent<Image>();
    picture.color = Color(1, 0.5f, 0, 1);
    Tween& f = r.tween(TweenKind::Fade, {});
    f.alpha = 0.0f;
    // Turns the fade round: it starts at alpha 0 and ends at the alpha the picture had, here 1.
    // Red, green and blue must come through unchanged.
    f.from = true;
    r.seconds(0.5);
    EXPECT_NEAR(picture.color.a, 0.5f, 2e-2f) << (text ? "text" : "image");
    r.seconds(0.6);
    EXPECT_EQ(picture.color, Color(1, 0.5f, 0, 1)) << (text ? "text" : "image");
  }
}

TEST(Tween, PunchAndShakeSwingAroundTheStartAndSettleOnIt) {
  // The shake's directions come from the game's random stream; a fixed seed keeps its swing repeatable.
  Random::seed(test::seed("tween shake", 11u));
  for (TweenKind kind : {TweenKind::PunchPosition, TweenKind::ShakePosition, TweenKind::PunchScale}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TweenRig r;
    r.box.transform().setLocalPosition({1, 2, 3});
    const Vector3 base = kind == TweenKind::PunchScale ? Vector3(1.0f) : Vector3(1, 2, 3);
    // For these kinds the target is the strength of the swing. Its length is about 0.707, so the
    // limit of 0.75 below allows the full swing and little more.
    Tween& t = r.tween(kind, {0.5f, 0.5f, 0.0f});
    t.vibrato = 6;
    float widest = 0.0f;
    // 55 frames stay inside the one second of the tween. Each frame is checked, since a single
    // sample could catch the swing as it crosses the start.
    for (int i = 0; i < 55; ++i) {
      r.e.frames(1);
      const Vector3 v =
          kind == TweenKind::PunchScale ? r.box.transform().localScale() : r.box.transform().localPosition();
      widest = std::max(widest, glm::distance(v, base));
      EXPECT_LE(glm::distance(v, base), 0.75f);
    }
    EXPECT_GT(widest, 0.2f);
    // 12 more frames make 67, past the end at 60, so the object must be back at its start.
    r.seconds(0.2);
    const Vector3 v =
        kind == TweenKind::PunchScale ? r.box.transform().localScale() : r.box.transform().localPosition();
    EXPECT_NEAR(glm::distance(v, base), 0.0f, 1e-4f);
  }
}

TEST(Tween, PathPassesThroughItsWaypoints) {
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    SCOPED_TRACE(static_cast<int>(type));
    TweenRig r;
    Tween& t = r.tween(TweenKind::Path, {}, 2.0f);
    // The box's own position, the origin, is the first point of the path, so two waypoints make
    // two legs of 2 m.
    t.path = {{2, 0, 0}, {2, 2, 0}};
    t.pathType = type;
    r.seconds(1.0);  // half of the 4 m: the corner
    EXPECT_NEAR(glm::distance(r.pos(), Vector3(2, 0, 0)), 0.0f, 1e-2f);
    r.seconds(1.1);
    EXPECT_NEAR(glm::distance(r.pos(), Vector3(2, 2, 0)), 0.0f, 1e-4f);
  }
}

TEST(Tween, IsSetUpFromSceneData) {
  test::Engine e;
  e.rt.loadSceneNow("scenes/tweened.json");
  GameObject* door = findGameObject("Door");
  ASSERT_NE(door, nullptr);
  e.frames(30);
  EXPECT_NEAR(door->transform().position().y, 1.5f, 1e-2f);
  EXPECT_FALSE(Tweens::isPlaying(*door, "close"));
  e.frames(40);
  // The scene's own start-up calls are in the list as well, so only this one entry is counted. Its
  // prefix is the label of the recorder that was called.
  EXPECT_EQ(count("bell.Ping"), 1);
}

}  // namespace

// Stands at file scope, after the unnamed namespace has closed; Swatch can still be named there
// without a qualifier.
ENGINE_COMPONENT(Swatch)
