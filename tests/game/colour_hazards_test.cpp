// The colour-changing hazards: what sets each one off, the fade to its colour, the swap to the
// physical character and the moment of the break, on one fixture scene that holds them all.
#include <gtest/gtest.h>

#include <functional>

#include "hazards/colour/ac_controller.h"
#include "hazards/colour/bath_tub_trigger.h"
#include "hazards/colour/bone_fire.h"
#include "hazards/colour/claw_trigger.h"
#include "hazards/colour/dentist_controller.h"
#include "hazards/colour/drill_controller.h"
#include "hazards/colour/electric_chair_controller.h"
#include "hazards/colour/injection_controller.h"
#include "hazards/colour/metal_detector_trigger.h"
#include "hazards/colour/scientist_controller.h"
#include "hazards/colour/washing_machine_controller.h"
#include "hazards/contact/head_collision_break.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/store.h"
#include "toys/texture_offset_controller.h"

using namespace engine;

namespace {

// A fresh runtime with the fixture scene and an empty store in memory for each test. Members are
// destroyed in reverse order, so the runtime goes before the store; keep the store declared first.
struct HazardLab {
  std::unique_ptr<Store> store = Store::inMemory();
  Runtime rt;
  HazardLab() {
    // The store is made current before the scene loads, so whatever reads it while waking up finds
    // this one. The destructor clears it again before the store is freed.
    Store::setCurrent(store.get());
    rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/colour_hazards.json");
    // The belt's scroller works on its renderer's material, so that material gets a texture before
    // the first frame runs.
    findGameObject("Belt")->getComponent<Renderer>()->sharedMaterials()[0]->mainTexture = Texture::white();
    rt.frame();
  }
  ~HazardLab() { Store::setCurrent(nullptr); }
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest frame; without it a product just under a whole number would
    // lose one. These are frames, not game time: with a time scale of 0 they run while the
    // hazards' waits stand still.
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) rt.frame();
  }
  // One part that has hit the ground is enough. Inactive children are searched too.
  bool broken() {
    for (headCollisionBreak* h : findGameObject("Doll")->getComponentsInChildren<headCollisionBreak>(true)) {
      if (h->hasHitGround) return true;
    }
    return false;
  }
  // The index is not checked. The rows go up to 28, so the fixture's body needs at least 29
  // materials.
  Material& material(size_t i) {
    return *findGameObject("Doll/Model/Body")->getComponent<SkinnedMeshRenderer>()->materials()[i];
  }
};

// Both pointers are used unchecked, so the name has to be in the fixture and carry a collider.
Collider& colliderOf(const char* name) { return *findGameObject(name)->getComponent<Collider>(); }

// Returns the contact as a function instead of making it: the rows are built before any scene
// exists, so the objects are looked up only when the function runs. The names are kept as
// pointers, which is fine for string literals.
template <typename Hazard>
std::function<void()> enters(const char* hazard, const char* who) {
  return [=] { findGameObject(hazard)->getComponent<Hazard>()->OnTriggerEnter(colliderOf(who)); };
}

// The same for hazards that react to a collision. Only the object and collider that hit are filled
// in, so a hazard that reads more of the collision needs more set here.
template <typename Hazard>
std::function<void()> hits(const char* hazard, const char* who) {
  return [=] {
    Collision c;
    c.gameObject = findGameObject(who);
    c.collider = &colliderOf(who);
    findGameObject(hazard)->getComponent<Hazard>()->OnCollisionEnter(c);
  };
}

// One hazard and its timetable. Times count from the contact, so breakAt includes the wait before
// the fade.
struct HazardCase {
  const char* name;
  std::function<void()> wrong;  // a contact that must change nothing
  std::function<void()> fire;
  double breakAt;  // seconds after contact; negative: never breaks
  size_t material;
  Color target;
  double fadeStart;  // seconds after contact before the colour moves
};

std::ostream& operator<<(std::ostream& os, const HazardCase& c) { return os << c.name; }

class ColourHazard : public testing::TestWithParam<HazardCase> {};

TEST_P(ColourHazard, WrongContactsDoNothingTheRightOneFadesAndBreaksOnTime) {
  const HazardCase& c = GetParam();
  HazardLab lab;
  const Color start = lab.material(c.material).color;
  const Color other = lab.material(c.material == 0 ? 1 : 0).color;
  // The AC has no wrong contact because a press sets it off; an empty function would throw if
  // called.
  if (c.wrong) {
    c.wrong();
    lab.seconds(0.5);
    EXPECT_EQ(lab.material(c.material).color, start) << "a wrong contact starts no fade";
  }
  c.fire();
  c.fire();  // a second contact changes nothing
  // Only the claw waits: its colour is checked at 1.9 s, and the last 0.1 s brings the test to the
  // start of the fade.
  if (c.fadeStart > 0.0) {
    lab.seconds(c.fadeStart - 0.1);
    EXPECT_EQ(lab.material(c.material).color, start) << "the fade waits";
    lab.seconds(0.1);
  }
  lab.seconds(0.5);
  const Color mid = lab.material(c.material).color;
  EXPECT_NE(mid, start) << "the fade runs";
  // Compares the distance left to the target colour, over all four channels, with 0.4 of the
  // distance at the start. For white fading to red that is about 0.57 of 1.41, and the tolerance
  // allows roughly 0.22 to 0.92.
  EXPECT_NEAR(
      glm::length(glm::vec4(mid.r, mid.g, mid.b, mid.a) - glm::vec4(c.target.r, c.target.g, c.target.b, c.target.a)),
      glm::length(glm::vec4(start.r, start.g, start.b, start.a) -
                  glm::vec4(c.target.r, c.target.g, c.target.b, c.target.a)) *
          0.4f,
      0.35f)
      << "about 60% of the way after 30 frames";
  // For the rows that recolour material 14 or 28, material 0 must have kept its colour.
  if (c.material != 0) {
    EXPECT_EQ(lab.material(0).color, other) << "only the one material is recoloured";
  }
  const double elapsed = c.fadeStart + 0.5;
  // The dentist's row runs to 4.5 s in all, longer than the slowest break, the claw's at 3.5 s.
  if (c.breakAt < 0.0) {
    lab.seconds(4.0);
    EXPECT_FALSE(lab.broken()) << "this hazard breaks nothing itself";
    return;
  }
  // Checks 0.05 s before and after the break. For the claw 2.5 s have passed, so 0.95 s more leads
  // to 3.45 s, still whole, and another 0.1 s to 3.55 s, broken.
  if (c.breakAt - elapsed > 0.05) {
    lab.seconds(c.breakAt - elapsed - 0.05);
    EXPECT_FALSE(lab.broken()) << "not before " << c.breakAt << " s";
    lab.seconds(0.1);
  } else {
    lab.seconds(c.breakAt - elapsed + 0.05);
  }
  EXPECT_TRUE(lab.broken()) << "by " << c.breakAt << " s";
}

const Color kRed{1, 0, 0, 1};

// The same collider is right for one hazard and wrong for another: Breaker sets off the bath but
// not the claw, Probe the other way round. The names become part of the test names, so they must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Family, ColourHazard,
    testing::Values(HazardCase{"AC", nullptr, [] { findGameObject("AC")->getComponent<ACController>()->OnMouseDown(); },
                               1.0, 0, Color(0, 0.5f, 1, 1), 0.0},
                    HazardCase{"Bath", enters<BathTubTrigger>("Bath", "Probe"),
                               enters<BathTubTrigger>("Bath", "Breaker"), 2.0, 0, kRed, 0.0},
                    HazardCase{"Bonfire", enters<BoneFire>("Bonfire", "Breaker"), enters<BoneFire>("Bonfire", "Log"),
                               1.5, 0, kRed, 0.0},
                    HazardCase{"Claw", enters<ClawTrigger>("Claw", "Breaker"), enters<ClawTrigger>("Claw", "Probe"),
                               3.5, 0, kRed, 2.0},
                    HazardCase{"Drill", enters<DrillController>("Drill", "Probe"),
                               enters<DrillController>("Drill", "Breaker"), 0.8, 0, kRed, 0.0},
                    HazardCase{"Chair", enters<ElectricChairController>("Chair", "Breaker"),
                               enters<ElectricChairController>("Chair", "spike"), 1.5, 0, kRed, 0.0},
                    HazardCase{"Injection", enters<InjectionController>("Injection", "Probe"),
                               enters<InjectionController>("Injection", "Breaker"), 1.0, 14, kRed, 0.0},
                    HazardCase{"Detector", enters<MetalDetectorTrigger>("Detector", "Breaker"),
                               enters<MetalDetectorTrigger>("Detector", "Probe"), 1.5, 0, kRed, 0.0},
                    HazardCase{"Lab", hits<ScientistController>("Lab", "Probe"),
                               hits<ScientistController>("Lab", "Breaker"), 2.0, 0, Color(0, 1, 0, 1), 0.0},
                    HazardCase{"Dentist", enters<DentistController>("Dentist", "Probe"),
                               enters<DentistController>("Dentist", "Breaker"), -1.0, 28, kRed, 0.0}),
    [](const testing::TestParamInfo<HazardCase>& p) { return std::string(p.param.name); });

TEST(ColourHazards, TheSwapShowsThePhysicalCharacterAndTheSideEffectsFollow) {
  HazardLab lab;
  enters<BathTubTrigger>("Bath", "Breaker")();
  // The bath breaks at 2.0 s, so the two checks at 1.9 and 2.1 s close in on the swap.
  lab.seconds(1.9);
  EXPECT_TRUE(findGameObject("Double")) << "the double shows until the swap";
  lab.seconds(0.2);
  EXPECT_FALSE(findGameObject("Double")) << "the double is gone at the break";
  // The physical doll must stand at the top of the scene, where no parent's movement carries it
  // along.
  EXPECT_EQ(findGameObject("Doll")->transform().parent(), nullptr);

  auto* belt = findGameObject("Belt")->getComponent<TextureOffsetController>();
  enters<MetalDetectorTrigger>("Detector", "Probe")();
  lab.seconds(0.45);
  EXPECT_TRUE(belt->enabled());
  lab.seconds(0.1);
  EXPECT_FALSE(belt->enabled()) << "the belt stops half a second in";

  hits<ScientistController>("Lab", "Breaker")();
  lab.seconds(2.1);
  EXPECT_FALSE(findGameObject("Scientist")) << "the scientist's body goes away after the break";
}

TEST(ColourHazards, WaitsAreGameTimeSoAPausedGameKeepsTheDollWhole) {
  HazardLab lab;
  enters<BathTubTrigger>("Bath", "Breaker")();
  Time::setTimeScale(0.0f);
  // Three seconds of frames are more than the bath's 2 s, so a wait in real time would have broken
  // the doll by now.
  lab.seconds(3.0);
  EXPECT_FALSE(lab.broken()) << "the settings window is open";
  Time::setTimeScale(1.0f);
  // No part of the wait passed during the pause, so the full 2 s are still to come.
  lab.seconds(2.1);
  EXPECT_TRUE(lab.broken());
}

TEST(ColourHazards, TheWashingMachineSpinsReleasesAndHandsOnToTheFan) {
  HazardLab lab;
  enters<WashingMachineController>("Washer", "Breaker")();
  EXPECT_FALSE(findGameObject("Magnet")) << "only its player sets it off";
  enters<WashingMachineController>("Washer", "Probe")();
  EXPECT_TRUE(findGameObject("Magnet"));
  const Color start = lab.material(0).color;
  lab.seconds(2.2);
  // Red has no green, so the green lost, divided by the green at the start, is the share of the
  // fade done. Steps of 0.005 need 120 frames, or 2 s, to reach 0.6, which fits in the 2.2 s run.
  const float share = (start.g - lab.material(0).color.g) / start.g;
  EXPECT_NEAR(share, 0.6f, 0.05f) << "0.005 a frame stops about 0.6 of the way to red";
  EXPECT_FALSE(findGameObject("Fan"));
  // This makes 3.5 s since the contact, after the spin has ended.
  lab.seconds(1.3);
  EXPECT_FALSE(findGameObject("Magnet"));
  EXPECT_TRUE(findGameObject("Fan")) << "the fan takes over after the spin";
  EXPECT_FALSE(lab.broken());
}

TEST(ColourHazards, ARecolourIndexPastTheRenderersMaterialsIsNamedAndTheBreakStillComes) {
  HazardLab lab;
  testing::internal::CaptureStderr();
  findGameObject("SmallInjection")->getComponent<InjectionController>()->OnTriggerEnter(colliderOf("Breaker"));
  lab.seconds(0.1);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("SmallInjection: the character's renderer has no material 14"), std::string::npos) << log;
  EXPECT_TRUE(lab.broken());
}

// The claw carries the doll by whichever part reached it first: a foot, whose leg the physics
// moves, rides up with the claw as the hips do instead of falling with the leg.
TEST(ColourHazards, TheClawLiftsTheDollByThePartItGrips) {
  for (const char* part : {"Doll/Puppet/mixamorig:Hips",
                           "Doll/Puppet/mixamorig:Hips/mixamorig:LeftUpLeg/mixamorig:LeftLeg/mixamorig:LeftFoot"}) {
    SCOPED_TRACE(part);
    // A new lab for each part, so the second grip starts from an untouched doll.
    HazardLab lab;
    GameObject& head = createGameObject("Claw Head");
    head.transform().setPosition({0, 1.5f, 0});
    auto* claw = findGameObject("Claw")->getComponent<ClawTrigger>();
    // The test moves the head itself, so the lift is known exactly instead of coming from an
    // animation.
    claw->claw = &head.addComponent<Animator>();
    claw->player = findGameObject("Doll");
    GameObject* gripped = findGameObject(part);
    ASSERT_NE(gripped, nullptr);
    const float before = gripped->transform().position().y;
    claw->OnTriggerEnter(*gripped->getComponent<Collider>());
    // A kinematic body is no longer moved by the physics, so the leg cannot pull the gripped part
    // down.
    EXPECT_TRUE(gripped->getComponent<Rigidbody>()->isKinematic());
    // The head rises from 1.5 to 2.5 in 60 even steps, each set before its frame so the claw can
    // carry the part along in that frame. The part must gain the same 1.0.
    for (int i = 1; i <= 60; ++i) {
      head.transform().setPosition({0, 1.5f + i / 60.0f, 0});
      lab.rt.frame();
    }
    EXPECT_NEAR(gripped->transform().position().y, before + 1.0f, 0.05f) << "the gripped part rises with the claw";
  }
}

}  // namespace
