// The blast sweep and its users (bombs, the electric hazards, the toaster's cook, the saw and
// the radius bomb), on one fixture of loose body parts at known distances from the origin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "app/lint.h"
#include "hazards/contact/head_collision_break.h"
#include "hazards/electric/electric_socket.h"
#include "hazards/electric/electric_tower.h"
#include "hazards/electric/saw.h"
#include "hazards/explosives/contact_bomb.h"
#include "hazards/explosives/nuke_bomb.h"
#include "hazards/explosives/radius_bomb.h"
#include "hazards/machines/toaster.h"
#include "hazards/machines/toaster_in_contact.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "test_support.h"

using namespace engine;

namespace {

// The parts that carry headCollisionBreak. broken() reads the component unchecked, so an object
// without one, such as Limb, must not be listed.
const char* const kParts[] = {"Part0", "Part1", "Part2", "Part3", "Part4", "Far", "Coloured"};

struct BlastLab {
  test::Engine e;
  BlastLab() {
    e.rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/blasts.json");
    e.frames(1);
  }
  // Returns a set, so results compare by content whatever order a sweep visits the parts in.
  std::set<std::string> broken() {
    std::set<std::string> out;
    for (const char* p : kParts) {
      if (findGameObject(p)->getComponent<headCollisionBreak>()->hasHitGround) out.insert(p);
    }
    return out;
  }
  // One physics step, so each body's velocity is what the forces added before it gave.
  void step() { e.rt.frame(Time::fixedDeltaTime()); }
  Vector3 velocity(const char* part) { return findGameObject(part)->getComponent<Rigidbody>()->velocity(); }
};

// Both lookups are dereferenced unchecked, so the object and its component must exist in the
// loaded scene.
template <typename T>
T& on(const char* object) {
  return *findGameObject(object)->getComponent<T>();
}

// Builds a contact by hand for passing straight to a handler, so the tests need no real collision.
// Just the object, its collider and its body are filled in.
Collision touchBy(const char* who) {
  Collision c;
  c.gameObject = findGameObject(who);
  c.collider = c.gameObject->getComponent<Collider>();
  c.rigidbody = c.gameObject->getComponent<Rigidbody>();
  return c;
}

struct SweepCase {
  const char* name;
  // Run after the lab has loaded its scene. The table is built before any scene exists, so the
  // lambdas look their objects up when called.
  std::function<void()> blow;
  std::set<std::string> broken;
  float acceleration;  // given to Part1, 0.5 m out along +x; 0: not pushed
};

// Lets a failing case print its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const SweepCase& c) { return os << c.name; }

class BlastSweep : public testing::TestWithParam<SweepCase> {};

TEST_P(BlastSweep, BreaksThePartsInReachAndThrowsThemOutwards) {
  const SweepCase& c = GetParam();
  BlastLab lab;
  c.blow();
  // Read before the physics step: parts break during the call itself, while the push shows in the
  // velocity after one step.
  EXPECT_EQ(lab.broken(), c.broken);
  lab.step();
  const Vector3 v = lab.velocity("Part1");
  // One step turns an acceleration a into a speed of a times the step length. The tolerance is one
  // percent of that, plus a small constant that keeps the case with no push from demanding an
  // exact zero.
  EXPECT_NEAR(v.x, c.acceleration * Time::fixedDeltaTime(), 0.01f * c.acceleration * Time::fixedDeltaTime() + 1e-4f);
  EXPECT_NEAR(v.y, 0.0f, 1e-3f);
  const Vector3 centre = lab.velocity("Part0");
  // Part0 lies at the blast centre, where the outward direction has zero length; normalising it
  // would give NaN and spoil the body's velocity.
  EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(centre.z));
  EXPECT_EQ(centre, Vector3(0.0f)) << "a part at the blast centre is broken, not pushed";
  EXPECT_EQ(lab.velocity("Coloured"), Vector3(0.0f)) << "a coloured part is neither broken nor pushed";
  // Limb starts without the component, and a sweep must not add one.
  EXPECT_FALSE(findGameObject("Limb")->getComponent<headCollisionBreak>());
}

// Part1 is half a metre out, so these two are within one metre. The set below is what the full
// search radius reaches, and it still leaves out Far.
const std::set<std::string> kNear{"Part0", "Part1"};
const std::set<std::string> kInFifty{"Part0", "Part1", "Part2", "Part3", "Part4"};

// The two bomb rows differ by entry point: a touch breaks parts within one metre, while blast()
// called directly breaks all in the search radius. The radius bomb is the one row that breaks
// Coloured and pushes nothing.
INSTANTIATE_TEST_SUITE_P(
    Users, BlastSweep,
    testing::Values(
        SweepCase{"bombBreaksOnlyWithinOneMetre", [] { on<bomb>("Bomb").OnCollisionEnter(touchBy("Part1")); }, kNear,
                  10000.0f},
        SweepCase{"bombBlastReachesTheWholeSearchRadius", [] { on<bomb>("Bomb").blast(); }, kInFifty, 10000.0f},
        SweepCase{"nukeReachesAHundredMetres",
                  [] { on<nukeBomb>("Nuke").OnCollisionEnter(touchBy("Part1")); },
                  {"Part0", "Part1", "Part2", "Part3", "Part4", "Far"},
                  5000.0f},
        SweepCase{"socketBreaksWithinOneMetre", [] { on<electricSocket>("Socket").electricute(); }, kNear, 1.0f},
        SweepCase{"towerBreaksWithinOneMetre", [] { on<electricTower>("Tower").electricute(); }, kNear, 1.0f},
        SweepCase{"toasterCooksTheWholeSearchRadius", [] { on<toaster>("Toaster").cookRagdoll(); }, kInFifty, 8.0f},
        SweepCase{"radiusBombKillsWithinItsRadiusAndPushesNothing",
                  [] { on<Bomb>("RadiusBomb").OnCollisionEnter(touchBy("Part1")); },
                  {"Part0", "Part1", "Coloured"},
                  0.0f}),
    [](const testing::TestParamInfo<SweepCase>& i) { return std::string(i.param.name); });

TEST(Bombs, ThePlainBombShowsItsBlastAndGoesTheOthersStayArmed) {
  BlastLab lab;
  on<bomb>("Bomb").OnCollisionEnter(touchBy("Crate"));
  EXPECT_TRUE(findGameObject("Group/Bomb")) << "a touch not tagged ragdoll does not blow";
  EXPECT_TRUE(on<bomb>("Bomb").bombsCollection) << "but the group is looked up";
  on<bomb>("Bomb").OnCollisionEnter(touchBy("Part1"));
  // No frame runs in between, so the object must be gone by the time the handler returns.
  EXPECT_FALSE(findGameObject("Group/Bomb")) << "the bomb's object goes";
  EXPECT_TRUE(findGameObject("Flash")) << "its blast is shown";
  EXPECT_EQ(findGameObject("Flash")->transform().position(), Vector3(0.0f));
}

TEST(Bombs, ASecondTouchOfTheNukeChangesNothing) {
  BlastLab lab;
  on<nukeBomb>("Nuke").OnCollisionEnter(touchBy("Part3"));
  // The nuke's object stays and just its renderer is switched off, unlike the plain bomb, so a
  // second touch can still arrive.
  EXPECT_FALSE(on<MeshRenderer>("Nuke").enabled());
  // Cleared by hand so that a second blast would give itself away by setting the flag again.
  findGameObject("Part3")->getComponent<headCollisionBreak>()->hasHitGround = false;
  on<nukeBomb>("Nuke").OnCollisionEnter(touchBy("Part3"));
  EXPECT_FALSE(findGameObject("Part3")->getComponent<headCollisionBreak>()->hasHitGround);
  EXPECT_TRUE(findGameObject("Flash"));
}

TEST(Bombs, TheRadiusBombCopiesItsEffectThatThenGoesAndTheBombIsDestroyed) {
  BlastLab lab;
  // Taken before the blast, because the bomb that holds the reference is destroyed by it.
  GameObject& flash = *on<Bomb>("RadiusBomb").explosionEffect;
  on<Bomb>("RadiusBomb").OnCollisionEnter(touchBy("Part1"));
  EXPECT_EQ(spawnedCount(flash), 1);
  // The bomb's destruction is expected within one frame, while the copied effect lives on for its
  // own time.
  lab.e.frames(1);
  EXPECT_FALSE(findGameObject("RadiusBomb"));
  // Lifetime in frames at 60 a second, with two to spare; a lifetime of 2 s would make 122 frames.
  lab.e.frames(static_cast<int>(Bomb::kEffectLifetime * 60.0f) + 2);
  EXPECT_EQ(spawnedCount(flash), 0) << "the copy of the effect does not pile up";
}

TEST(Bombs, BadDataWarnsAndSpawnsNothing) {
  BlastLab lab;
  auto& radius = on<Bomb>("RadiusBomb");
  radius.explosionEffect = nullptr;
  radius.explosionRadius = -1.0f;
  // Called directly, without a touch. With a radius of -1 here and 0 below, even Part0 at the
  // centre must stay whole.
  radius.Explode();
  auto& b = on<bomb>("Bomb");
  b.searchRadius = 0.0f;
  b.blastBomb();
  EXPECT_TRUE(lab.broken().empty());
}

TEST(Electric, ASocketTouchedFirstByAFarPartShowsItsSparkOnceAndStaysLive) {
  BlastLab lab;
  auto& socket = on<electricSocket>("FarSocket");
  GameObject& spark = *socket.particlePrefab;
  socket.electricute();
  EXPECT_TRUE(lab.broken().empty());
  // Showing the spark and being spent are separate states: a discharge that reaches nobody uses up
  // the spark but leaves the socket live.
  EXPECT_FALSE(socket.isElectricuted);
  EXPECT_EQ(spawnedCount(spark), 1);
  socket.electricute();
  EXPECT_EQ(spawnedCount(spark), 1) << "the spark shows once";
  // Brings the part within the socket's reach. The next call follows without a frame, so the sweep
  // has to see the new position at once.
  findGameObject("Part3")->transform().setPosition({10.3f, 0.0f, 0.0f});
  socket.electricute();
  EXPECT_EQ(lab.broken(), std::set<std::string>{"Part3"});
  EXPECT_TRUE(socket.isElectricuted);
}

TEST(Electric, TheSawCutsOnlyWhileActiveAndPushesEveryHit) {
  BlastLab lab;
  auto& blade = on<saw>("Saw");
  blade.isActive = false;
  blade.OnCollisionEnter(touchBy("Part0"));
  EXPECT_TRUE(lab.broken().empty());
  blade.isActive = true;
  // Limb has no break component, so the saw must neither break nor push it.
  blade.OnCollisionEnter(touchBy("Limb"));
  blade.OnCollisionEnter(touchBy("Part0"));
  // Part0 is already broken by now but must still be pushed. No step runs between the touches, so
  // both pushes add up in the single step below.
  blade.OnCollisionEnter(touchBy("Part0"));
  EXPECT_EQ(lab.broken(), std::set<std::string>{"Part0"});
  lab.step();
  EXPECT_NEAR(lab.velocity("Part0").x, 2.0f * 100.0f * Time::fixedDeltaTime(), 0.05f) << "pushed twice";
  EXPECT_EQ(lab.velocity("Limb"), Vector3(0.0f));
}

TEST(Toaster, TheSlotCooksOnceAfterPointSevenSecondsAndFreesItselfAfterThePop) {
  BlastLab lab;
  auto& slot = on<ToasterInContact>("Toaster/Slot");
  auto& t = on<toaster>("Toaster");
  slot.OnTriggerEnter(*findGameObject("Crate")->getComponent<Collider>());
  EXPECT_FALSE(slot.isEntered) << "only the character goes in";
  slot.OnTriggerEnter(*findGameObject("Part3")->getComponent<Collider>());
  EXPECT_TRUE(slot.isEntered);
  // At 60 frames a second this is about 0.67 s, just short of the 0.7 s delay; the four frames
  // after it bring the total to about 0.73 s.
  lab.e.frames(40);
  EXPECT_TRUE(lab.broken().empty());
  lab.e.frames(4);
  EXPECT_EQ(lab.broken(), kInFifty);
  callMethod(t, "ProcessAfterAnimation");  // as the pop animation calls it
  // Half a second, well over the 0.2 s wait, so the slot is still taken because the cook animation
  // has not been reported complete.
  lab.e.frames(30);
  EXPECT_TRUE(slot.isEntered) << "waits for the cook animation";
  t.CompleteCookAnimation();
  // About 0.17 s after completion, still within the 0.2 s wait; six more frames make it about 0.27
  // s.
  lab.e.frames(10);
  EXPECT_TRUE(slot.isEntered);
  lab.e.frames(6);
  EXPECT_FALSE(slot.isEntered) << "free 0.2 s after the pop";
}

TEST(Lint, NamesALauncherWithoutTemplateABlastWithoutEffectAndABadRadius) {
  // The process id in the name keeps test runs at the same time from sharing a directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("seams_hazard_lint_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "scenes");
  // The temporary stream closes at the end of the statement, so the file is fully written before
  // the lint reads it.
  std::ofstream(dir / "scenes/build.json") << R"({"scenes": ["scenes/bad.json"]})";
  // Three objects with one fault each, and Fine, whose effect refers to the inactive Fx by its id
  // and must pass.
  std::ofstream(dir / "scenes/bad.json") << R"({"objects": [
      {"id": "fx", "name": "Fx", "active": false},
      {"name": "Cannon", "components": [{"type": "CannonController"}]},
      {"name": "Nuke", "components": [{"type": "nukeBomb"}]},
      {"name": "Magnet", "components": [{"type": "magnetForce", "magnetRadius": -2}]},
      {"name": "Fine", "components": [{"type": "Bomb", "explosionEffect": "@fx"}]}]})";
  const seams::LintReport report = seams::lintAssets(dir.string());
  std::filesystem::remove_all(dir);
  // Joined into one text, so the expected messages are found in whatever order they come, and a
  // failure prints the whole report.
  std::string all;
  for (const std::string& p : report.problems) all += p + "\n";
  for (const char* expected :
       {"object 'Cannon': CannonController has no bomb template", "object 'Nuke': nukeBomb has no objectPrefab",
        "object 'Magnet': magnetForce magnetRadius is -2"}) {
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
  }
  // Guards against a lint that complains about every object with such components.
  EXPECT_EQ(all.find("'Fine'"), std::string::npos) << all;
}

}  // namespace
