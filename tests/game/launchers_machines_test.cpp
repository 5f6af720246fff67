// The launchers' cadence and shots, the copies they leave and their lifetimes, and the staged
// machines' steps in order: the ship cannon, the traffic, the floor button, the knife board and
// the mixer, on one fixture scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hazards/launchers/ball_thrower.h"
#include "hazards/launchers/cannon_controller.h"
#include "hazards/launchers/shell_shot.h"
#include "hazards/launchers/ship_cannon_controller.h"
#include "hazards/machines/button_press.h"
#include "hazards/machines/initiate_car.h"
#include "hazards/machines/knife_controller.h"
#include "hazards/machines/mixer_controller.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "test_support.h"
#include "toys/magnet_force.h"

using namespace engine;

namespace {

// Loading the scene and running one frame here means the objects have had their first update
// before a test body starts, which is why the traffic test can already count one car. Times in the
// tests run from after that frame.
struct MachineLab {
  test::Engine e;
  MachineLab() {
    e.rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/machines.json");
    e.frames(1);
  }
  // The added half makes the cast round to the nearest frame: 2.9 seconds become 174 frames. These
  // are frames at 60 per second, so the time scale doesn't change how many run.
  void seconds(double s) { e.frames(static_cast<int>(s * 60.0 + 0.5)); }
};

// Both lookups are dereferenced unchecked, so a name missing from the scene, or an object without
// the component, crashes the test instead of failing an expectation.
template <typename T>
T& on(const char* object) {
  return *findGameObject(object)->getComponent<T>();
}

Collider& colliderOf(const char* name) { return *findGameObject(name)->getComponent<Collider>(); }

// Builds a contact by hand so that a handler can be called without simulating a hit. The object
// and its collider are filled in; the other fields keep their defaults.
Collision touchBy(const char* who) {
  Collision c;
  c.gameObject = findGameObject(who);
  c.collider = c.gameObject->getComponent<Collider>();
  return c;
}

struct PitchCase {
  float timeScale;
  double first;     // seconds of frames until the first pitch
  double interval;  // seconds of frames between pitches
};

class Pitching : public testing::TestWithParam<PitchCase> {};

TEST_P(Pitching, FirstPitchAfterPointNineSecondsThenEveryIntervalOfGameTime) {
  const PitchCase& c = GetParam();
  MachineLab lab;
  Time::setTimeScale(c.timeScale);
  auto& ball = *on<BallThrower>("Thrower").ball;
  Transform& thrower = findGameObject("Thrower")->transform();
  // The ball is the thrower's own body: a pitch sets it moving, and each later pitch first puts
  // it back where it started.
  std::vector<double> pitches;
  float lastZ = 0.0f;
  // Twelve seconds are enough for the slower case, whose pitches fall at 1.8, 6.3 and 10.8
  // seconds: exactly the three that the assertion below asks for.
  for (int f = 1; f <= 60 * 12; ++f) {
    lab.e.rt.frame();
    const float z = thrower.position().z;
    // The ball flies towards negative z, so the first pitch shows as z dropping below zero. After
    // that z keeps falling until a new pitch puts the ball back, which shows as a rise of more
    // than 0.05 within one frame.
    if ((pitches.empty() && z < 0.0f) || z > lastZ + 0.05f) pitches.push_back(f / 60.0);
    lastZ = z;
  }
  // Restored before the assertion, which can leave the test early and would skip a reset placed
  // after it.
  Time::setTimeScale(1.0f);
  ASSERT_GE(pitches.size(), 3u);
  EXPECT_NEAR(pitches[0], c.first, 0.05);
  for (size_t i = 1; i < pitches.size(); ++i) EXPECT_NEAR(pitches[i] - pitches[i - 1], c.interval, 0.05) << i;
  EXPECT_LT(ball.velocity().z, 0.0f) << "the ball leaves backwards";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, Pitching, testing::Values(PitchCase{1.0f, 0.9, 2.25}, PitchCase{0.5f, 1.8, 4.5}));

TEST(Launchers, ABallThatRolledIsPitchedTheWayTheFirstOneWent) {
  MachineLab lab;
  auto& ball = *on<BallThrower>("Thrower").ball;
  Transform& thrower = findGameObject("Thrower")->transform();
  // One second is just past the first pitch at 0.9. The 2.25 seconds run later end at 3.25, after
  // the second pitch at 3.15 and well before the third at 5.4.
  lab.seconds(1.0);
  const Vector3 first = glm::normalize(ball.velocity());
  // In flight the ball has rolled a quarter turn: its own forward axis now points sideways.
  thrower.setEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
  // With the ball stopped, the direction measured below can come from nothing but the second
  // pitch.
  ball.setVelocity(Vector3(0.0f));
  lab.seconds(2.25);
  EXPECT_NEAR(glm::dot(glm::normalize(ball.velocity()), first), 1.0f, 1e-3f) << "the second pitch leaves the same way";
  EXPECT_NEAR(glm::dot(thrower.forward(), Vector3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-3f) << "turned back as it started";
}

TEST(Launchers, TheCannonFiresOneShellAtTheSameSpeedWhateverItsMassAndTheShellGoes) {
  MachineLab lab;
  GameObject& shell = *on<CannonController>("Cannon").bomb;
  on<CannonController>("Cannon").OnTriggerEnter(colliderOf("Crate"));
  EXPECT_EQ(spawnedCount(shell), 0) << "only the character sets it off";
  // The character enters twice, yet one clone is expected: a cannon that has fired ignores further
  // entries.
  on<CannonController>("Cannon").OnTriggerEnter(colliderOf("Doll"));
  on<CannonController>("Cannon").OnTriggerEnter(colliderOf("Doll"));
  on<CannonController>("HeavyCannon").OnTriggerEnter(colliderOf("Doll"));
  // No expectation follows for this cannon; the call just has to return without crashing.
  on<CannonController>("EmptyCannon").OnTriggerEnter(colliderOf("Doll"));
  ASSERT_EQ(spawnedCount(shell), 1);
  GameObject& heavy = *on<CannonController>("HeavyCannon").bomb;
  ASSERT_EQ(spawnedCount(heavy), 1);
  // No frame has run since the shots, so the shells still stand exactly at the spawn point and the
  // positions can be compared for equality. Both must leave at 10 along z although their masses
  // differ.
  for (Rigidbody* rb : {findGameObject("Shell(Clone)")->getComponent<Rigidbody>(),
                        findGameObject("HeavyShell(Clone)")->getComponent<Rigidbody>()}) {
    EXPECT_NEAR(rb->velocity().z, 10.0f, 1e-3f);
    EXPECT_EQ(rb->transform().position(), Vector3(10.0f, 0.0f, 0.0f));
  }
  lab.seconds(hazards::kShellLifetime + 0.1);
  EXPECT_EQ(spawnedCount(shell), 0);
}

TEST(Launchers, TheShipCannonFreesItsPartsInOrderAndIgnoresAFourthTap) {
  MachineLab lab;
  auto& ship = on<ShipCannonController>("ShipCannon");
  // A part counts as freed once its body is no longer kinematic. The taps free part 1, then part
  // 2, then part 0.
  auto freed = [&](int i) { return !ship.shipParts[static_cast<size_t>(i)]->isKinematic(); };
  ship.OnMouseDown();
  EXPECT_TRUE(ship.animatedCannon[0]->activeSelf());
  lab.seconds(0.5);
  EXPECT_TRUE(freed(1));
  EXPECT_TRUE(ship.shipParts[1]->getComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(freed(2));
  ship.OnMouseDown();
  lab.seconds(0.5);
  EXPECT_TRUE(freed(2) && ship.animatedCannon[1]->activeSelf());
  EXPECT_FALSE(freed(0));
  ship.OnMouseDown();
  // The shell exists as soon as the tap returns, while the part is checked half a second later.
  EXPECT_EQ(spawnedCount(*ship.bomb), 1) << "the third tap fires a real shell";
  lab.seconds(0.5);
  EXPECT_TRUE(freed(0));
  EXPECT_FALSE(findGameObject("Ship/Deck"));
  ship.OnMouseDown();
  EXPECT_EQ(ship.fireCounter, 3);
  EXPECT_EQ(spawnedCount(*ship.bomb), 1);
}

TEST(Launchers, TrafficComesEveryIntervalAndTheRoadNeverFillsUp) {
  MachineLab lab;
  GameObject& car = *on<initiateCar>("Traffic").objectToInstantiate;
  EXPECT_EQ(spawnedCount(car), 1) << "the first car comes at once";
  // 2.9 and then 0.2 seconds bracket the second car's arrival at about three seconds.
  lab.seconds(2.9);
  EXPECT_EQ(spawnedCount(car), 1);
  lab.seconds(0.2);
  EXPECT_EQ(spawnedCount(car), 2);
  // The count is sampled once a second for two minutes, and the highest sample is held against the
  // limit, so a brief crowd between the ends of the run is noticed too.
  int most = 0;
  for (int i = 0; i < 120; ++i) {
    lab.seconds(1.0);
    most = std::max(most, spawnedCount(car));
  }
  EXPECT_LE(most, initiateCar::kCarsAlive);
  EXPECT_GE(spawnedCount(car), 4) << "still coming two minutes in";
}

TEST(Machines, TheFloorButtonSinksInHalfASecondAndStartsItsOwnEvents) {
  MachineLab lab;
  auto& button = on<buttonPress>("Button");
  button.OnCollisionEnter(touchBy("Crate"));
  EXPECT_FALSE(button.isButtonAlreadyPressed);
  button.OnCollisionEnter(touchBy("Doll"));
  // No frame has run since the touch, so the events start with the press and not when the button
  // has finished sinking.
  EXPECT_TRUE(findGameObject("Lamp"));
  lab.seconds(0.25);
  // Halfway through the half second the button is halfway down, at 0.9 on its way to 0.8. The
  // later check wants exact equality, so the move must end on the target itself.
  EXPECT_NEAR(button.transform().position().y, 0.9f, 0.02f);
  lab.seconds(0.3);
  EXPECT_EQ(button.transform().position(), Vector3(60.0f, 0.8f, 0.0f));
  auto& stuck = on<buttonPress>("StuckButton");
  stuck.OnCollisionEnter(touchBy("Doll"));
  lab.e.frames(1);
  EXPECT_EQ(stuck.transform().position(), Vector3(61.0f, 0.8f, 0.0f)) << "no speed: it lands at once";
}

TEST(Machines, TheKnifeMovesAfterASecondAndEndsExactlyAtItsTarget) {
  MachineLab lab;
  on<KnifeController>("BrokenKnife").OnMouseDown();
  on<KnifeController>("Knife").OnMouseDown();
  // The three waits add up to 0.95, 1.3 and 1.8 seconds: still at rest, on the move, and arrived.
  lab.seconds(0.95);
  EXPECT_EQ(findGameObject("KnifeA")->transform().position(), Vector3(70.0f, 0.0f, 0.0f));
  lab.seconds(0.35);
  EXPECT_TRUE(on<KnifeController>("Knife").isMoving);
  lab.seconds(0.5);
  EXPECT_FALSE(on<KnifeController>("Knife").isMoving);
  EXPECT_EQ(findGameObject("KnifeA")->transform().position(), Vector3(75.0f, 2.0f, 0.0f));
  EXPECT_FALSE(on<KnifeController>("BrokenKnife").isMoving);
}

TEST(Machines, TheMixerPullsForHalfASecondAndStopsTheDrag) {
  MachineLab lab;
  auto& mixer = on<MixerController>("Mixer");
  mixer.OnTriggerEnter(colliderOf("Crate"));
  EXPECT_FALSE(mixer.isOnce);
  mixer.OnTriggerEnter(colliderOf("Doll"));
  EXPECT_TRUE(mixer.magnetForce->enabled());
  EXPECT_FALSE(findGameObject("ForcePoint"));
  // Checks at 0.45 and 0.55 seconds bracket the moment the pull is switched off.
  lab.seconds(0.45);
  EXPECT_TRUE(mixer.magnetForce->enabled());
  lab.seconds(0.1);
  EXPECT_FALSE(mixer.magnetForce->enabled());
}

}  // namespace
