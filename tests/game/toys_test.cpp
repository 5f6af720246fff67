// The level toys: the resetting props' intervals, the texture scrollers, the speed-pitched
// sound, breakable glass and its breaker, the laser beam and the thunder replay.
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/laser.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/texture.h"
#include "test_support.h"
#include "toys/break_glass.h"
#include "toys/enable_disable_thunder_particles.h"
#include "toys/glass_breaker.h"
#include "toys/reset_game_object.h"
#include "toys/reset_game_object2.h"
#include "toys/speed_based_sound_effect.h"
#include "toys/texture_offset_controller.h"

using namespace engine;

namespace {

// Puts each toy on a freshly made object in its own test::Engine, runs frames or calls its
// handlers directly, and reads the result from the transform, material, sound source or log. This
// helper turns seconds into frames at 60 a second, rounded to the nearest, so 0.1 s is 6 frames.
// Objects must be created after the engine, and settings are made before the first frame runs.
// Destroyed objects are looked for only after a further frame, since removal waits for its end.
void seconds(test::Engine& e, double s) { e.frames(static_cast<int>(s * 60.0 + 0.5)); }

struct ResetCase {
  bool driven;  // resetGameObject2 (with no drive) rather than ResetGameObject
  float timeScale;
  // Longer than the prop's own interval when time runs slowly: 6 s of game time at half speed take
  // 12 s of frames.
  double interval;  // seconds of real frames until the first reset
  Vector3 pose;
};

class ResettingProps : public testing::TestWithParam<ResetCase> {};

TEST_P(ResettingProps, ResetToTheirFixedPoseOnceEveryInterval) {
  const ResetCase& c = GetParam();
  test::Engine e;
  Time::setTimeScale(c.timeScale);
  GameObject& prop = createGameObject("prop");
  // Without gravity the prop stays exactly where it is put, which the equality check before each
  // reset relies on.
  prop.addComponent<Rigidbody>().setUseGravity(false);
  if (c.driven) {
    auto& r = prop.addComponent<resetGameObject2>();
    // With no drive, only the reset can move the prop.
    r.moveDirection = Vector3(0.0f);
    r.initialPosition = Vector3(7.0f);  // overwritten when it starts
  } else {
    prop.addComponent<ResetGameObject>().initialPosition = Vector3(7.0f);
  }
  e.frames(1);
  // Clears the velocity as well, so nothing carries the prop off while it waits for its reset.
  auto away = [&] {
    prop.transform().setPosition({9, 9, 9});
    prop.getComponent<Rigidbody>()->setVelocity({0, 0, 0});
  };
  // The second round shows that the timer starts again after a reset instead of firing once.
  for (int round = 0; round < 2; ++round) {
    away();
    // Stops just short of the interval: for 6 s that is 354 frames with the prop still away, and
    // the 6 frames after it must bring it home.
    seconds(e, c.interval - 0.1);
    EXPECT_EQ(prop.transform().position(), Vector3(9.0f)) << "round " << round << ": not yet";
    seconds(e, 0.1);
    EXPECT_LT(glm::length(prop.transform().position() - c.pose), 1e-3f) << "round " << round;
  }
  // The time scale is static, so the half speed of one case must not reach the next test.
  Time::setTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResettingProps,
                         testing::Values(ResetCase{false, 1.0f, 6.0, {-1.32f, 0, -2.84f}},
                                         ResetCase{false, 0.5f, 12.0, {-1.32f, 0, -2.84f}},
                                         ResetCase{true, 1.0f, 10.0, {-22.1f, 0.25f, 61.7f}}));

TEST(ResettingProps, TheDrivenPropMovesAlongItsOwnForwardAndTurnsAboutY) {
  test::Engine e;
  GameObject& car = createGameObject("car");
  // A quarter turn about y points forward along +x, so motion along the world's z would fail the
  // check below.
  car.transform().setEulerAngles({0, 90, 0});
  car.addComponent<Rigidbody>().setUseGravity(false);
  car.addComponent<resetGameObject2>();
  seconds(e, 1.0);
  EXPECT_NEAR(car.transform().position().x, 5.0f, 0.1f) << "its forward is +x when turned 90 degrees";
  // Brings the total to 10.1 s, just past the 10 s interval, so the heading read next is the one
  // the reset gives.
  seconds(e, 9.1);
  const Vector3 forward = car.transform().forward();
  // With x first and z second, atan2 gives the heading about y, measured from +z, in degrees.
  EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f, 160.1f, 0.2f) << "a turn of about 160 degrees";
}

TEST(TextureScroller, ScrollsItsMaterialByGameTimeAndWithoutATextureSaysSoOnce) {
  test::Engine e;
  GameObject& belt = createGameObject("Belt");
  belt.addComponent<MeshFilter>();
  auto& r = belt.addComponent<MeshRenderer>();
  auto textured = std::make_shared<Material>();
  textured->mainTexture = Texture::white();
  // The texture is on the second material, so the scroller stays quiet only if it follows
  // materialIndex.
  r.setSharedMaterials({std::make_shared<Material>(), textured});
  auto& s = belt.addComponent<TextureOffsetController>();
  s.materialIndex = 1;
  // Only x is set. The 0.5 expected for y after one second comes from the component's default
  // speed.
  s.scrollSpeedX = 1.0f;
  GameObject& bare = createGameObject("Bare");
  bare.addComponent<MeshFilter>();
  bare.addComponent<MeshRenderer>().setSharedMaterials({std::make_shared<Material>()});
  bare.addComponent<TextureOffsetController>();
  // Both scrollers run inside one capture, so the log must name Bare and must not name Belt.
  testing::internal::CaptureStderr();
  seconds(e, 1.0);
  const std::string log = testing::internal::GetCapturedStderr();
  const Vector2 offset = r.materials()[1]->mainTextureOffset;
  EXPECT_NEAR(offset.x, 1.0f, 0.03f);
  EXPECT_NEAR(offset.y, 0.5f, 0.02f);
  EXPECT_EQ(bare.getComponent<MeshRenderer>()->materials()[0]->mainTextureOffset, Vector2(0.0f));
  EXPECT_NE(log.find("Bare: a texture scroller with no texture on material 0"), std::string::npos) << log;
  EXPECT_EQ(log.find("Belt:"), std::string::npos) << log;
}

TEST(SpeedBasedSound, PitchFollowsSpeedBetweenOneAndMax) {
  struct Case {
    float speed, pitch;
  };
  // The cases cover both ends and the middle: 5 units a second gives 1.5 and 15 is held at 2. At
  // 0.05 the pitch must be 1 to within 0.001, so a crawl counts as standing still.
  for (const Case& c : {Case{0.05f, 1.0f}, Case{5.0f, 1.5f}, Case{15.0f, 2.0f}}) {
    test::Engine e;
    GameObject& cart = createGameObject("cart");
    auto& source = cart.addComponent<AudioSource>();
    cart.addComponent<SpeedBasedSoundEffect>().audioSource = &source;
    e.frames(1);
    for (int i = 0; i < 10; ++i) {
      // Moved by hand, one sixtieth of the speed per frame, so the effect has to work the speed
      // out from the change of position.
      cart.transform().setPosition(cart.transform().position() + Vector3(c.speed / 60.0f, 0, 0));
      e.frames(1);
    }
    EXPECT_NEAR(source.pitch, c.pitch, 1e-3f) << c.speed << " units a second";
  }
}

// Physics steps every 0.02 s, frames come every 1/60 s: a falling body stands still on the frames
// between its steps, and its sound must not stop and start again on each of them.
TEST(SpeedBasedSound, AFallingBodyPlaysOnWithoutARestart) {
  test::Engine e;
  GameObject& rock = createGameObject("rock");
  rock.addComponent<BoxCollider>();
  rock.addComponent<Rigidbody>();
  auto& source = rock.addComponent<AudioSource>();
  // Any clip longer than the fall: the game's own sea.
  const std::shared_ptr<const AudioClip> clip =
      AudioClip::read(std::string(SEAMS_TEST_ASSETS) + "/../../assets/audio/sea.wav");
  // The sound does not loop, so a clip shorter than the 32 frames of the fall, about 0.53 s, would
  // end by itself and look like a stop.
  ASSERT_GT(clip->length(), 1.0f);
  source.setClip(clip);
  source.loop = false;
  rock.addComponent<SpeedBasedSoundEffect>().audioSource = &source;
  e.frames(12);  // under way: 0.2 s of fall
  ASSERT_TRUE(source.isPlaying());
  // Twenty frames last 0.33 s and hold at most 17 physics steps, so at least three of them see the
  // rock standing still.
  for (int i = 0; i < 20; ++i) {
    e.frames(1);
    EXPECT_TRUE(source.isPlaying()) << "frame " << i << " of the fall";
  }
}

// A pane scaled to 2 by 3 and one shard set for it. The set is an inactive object with a single
// rigid shard as its child, so it stays out of the scene as a template for the copy that BreakIt
// makes.
struct Pane {
  test::Engine e;
  GameObject& pane = createGameObject("Pane");
  GameObject& shards = createGameObject("Shards");
  BreakGlass& glass = pane.addComponent<BreakGlass>();
  Pane() {
    pane.addComponent<BoxCollider>();
    pane.transform().setLocalScale({2, 3, 1});
    shards.setActive(false);
    GameObject& shard = createGameObject("Shard");
    shard.addComponent<Rigidbody>();
    shard.transform().setParent(&shards.transform());
    glass.BrokenGlassGO = {&shards};
  }
};

TEST(BreakGlass, BreaksIntoAShardSetThatGoesAwayAfterItsLifetime) {
  Pane p;
  p.glass.BreakIt();
  // Taken now: the pane, and the breaker on it, are gone at the end of the frame.
  const engine::Ref<GameObject> copy = p.glass.BrokenGlassInstance;
  p.e.frames(1);
  EXPECT_FALSE(findGameObject("Pane"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform().localScale(), Vector3(2, 3, 1)) << "the pane's size";
  EXPECT_FLOAT_EQ(copy->transform().child(0)->gameObject().getComponent<Rigidbody>()->mass(), 0.5f);
  // The Ref turns false once the copy is destroyed, so it shows the end of the shards without a
  // search by name.
  seconds(p.e, 3.1);
  EXPECT_FALSE(copy) << "the shards live ShardsLifetime seconds";
}

TEST(BreakGlass, APaneWithoutShardSetsSaysSoAndStaysWhole) {
  Pane p;
  p.glass.BrokenGlassGO.clear();
  testing::internal::CaptureStderr();
  p.glass.BreakIt();
  // The second call must neither break the pane nor repeat the message.
  p.glass.BreakIt();
  p.e.frames(1);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(findGameObject("Pane"));
  EXPECT_NE(log.find("Pane: a glass pane with no shard sets"), std::string::npos) << log;
  // Searches again from one character past the first match; finding nothing means that the message
  // came once.
  EXPECT_EQ(log.find("shard sets", log.find("shard sets") + 1), std::string::npos) << "said once";
}

TEST(GlassBreaker, BreaksAtLeastAtTheBreakVelocityAndKeepsSixTenthsOfItsSpeed) {
  // One speed just below the limit and one exactly on it, which must already break the glass.
  for (const float relative : {1.99f, 2.0f}) {
    Pane p;
    GameObject& ball = createGameObject("Ball");
    auto& rb = ball.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    auto& breaker = ball.addComponent<GlassBreaker>();
    p.e.frames(1);
    rb.setVelocity({10, 0, 0});
    // Called by hand in the order of a physics step: the update sees the ball at 10, then the
    // collision arrives. The 6 expected is 0.6 of that 10, not of the relative speed, and holds
    // even when the pane stays whole.
    breaker.FixedUpdate();
    Collision hit;
    hit.gameObject = &p.pane;
    hit.relativeVelocity = Vector3(relative, 0, 0);
    breaker.OnCollisionEnter(hit);
    EXPECT_NEAR(rb.velocity().x, 6.0f, 1e-4f);
    p.e.frames(1);
    EXPECT_EQ(findGameObject("Pane") == nullptr, relative >= 2.0f) << relative;
  }
}

TEST(Laser, TheBeamStopsAtTheFirstColliderAndIsDrawnToIt) {
  test::Engine e;
  GameObject& wall = createGameObject("wall");
  // With a box one unit deep, the near face is at 5 - 0.5 = 4.5, where the beam has to end.
  wall.transform().setPosition({0, 0, 5});
  wall.addComponent<BoxCollider>();
  GameObject& gun = createGameObject("gun");
  gun.addComponent<LineRenderer>();
  auto& laser = gun.addComponent<Laser>();
  e.frames(2);
  ASSERT_TRUE(laser.hitSomething);
  EXPECT_NEAR(laser.hitPoint.z, 4.5f, 1e-3f);
  const auto& points = gun.getComponent<LineRenderer>()->points;
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(points[1].z, 4.5f, 1e-3f);
  // Facing -z there is no collider, so hitSomething goes back to false and hitPoint becomes the
  // end of the full beam, maxLength away.
  gun.transform().setEulerAngles({0, 180, 0});
  e.frames(1);
  EXPECT_FALSE(laser.hitSomething);
  EXPECT_NEAR(laser.hitPoint.z, -laser.maxLength, 1e-3f);
}

TEST(ThunderToggle, ReplaysEveryDelayOrGoesAwayOnce) {
  for (const bool onlyDeactivate : {true, false}) {
    test::Engine e;
    GameObject& thunder = createGameObject("thunder");
    // Kept inactive until the delay and the flag are set, so that it is switched on with both in
    // place.
    thunder.setActive(false);
    thunder.addComponent<ParticleSystem>();
    auto& t = thunder.addComponent<EnableDisableThunderParticles>();
    t.delay = 1.0f;
    t.OnlyDeactivate = onlyDeactivate;
    thunder.setActive(true);
    // Two and a half delays, enough for the toggle to act more than once. Afterwards the object
    // can still be found with OnlyDeactivate set and is gone without it.
    seconds(e, 2.5);
    EXPECT_EQ(findGameObject("thunder") != nullptr, onlyDeactivate);
  }
}

}  // namespace
