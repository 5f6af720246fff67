// The marionette, the second character: its rig's own bone names, its puppet on its model, and
// the hand-pulling drag controller taking it by "hand.l".
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "character/force_point1.h"
#include "character/select_nearest_joint.h"
#include "platform/core/runtime.h"
#include "platform/core/screen.h"
#include "platform/physics/rigidbody.h"
#include "platform/puppet/puppet.h"
#include "platform/render/camera.h"
#include "platform/storage/store.h"

using namespace engine;

namespace {

// Runs a marionette scene through the whole runtime and checks the doll by its scene paths. Each
// test builds its own MarionetteLevel, which writes this text to a temporary file, loads it and
// then steps frames. The first test compares the puppet's muscles with the bones they follow. The
// second sends pointer input at the hand's place on the screen, so the picker chooses the body and
// the drag controller moves the arm.
const char* kScene = R"({"objects": [
  {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
   "components": [{"type": "Camera", "fieldOfView": 50}]},
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
  {"id": "doll", "prefab": "marionette", "name": "Marionette", "children": [
    {"name": "Drag", "components": [
      {"type": "selectNearestJoint", "searchRadius": 1.2},
      {"type": "forcePoint1", "mainCamera": {"ref": "cam", "component": "Camera"}, "cameraDistanceFromx": 10,
       "springForce": 60, "puppetMaster": {"ref": "doll", "path": "Puppet", "component": "Puppet"}}]}]}]})";

struct MarionetteLevel {
  // Declared before the runtime, so it is destroyed after it; the destructor has already withdrawn
  // it as the current store by then.
  std::unique_ptr<Store> store = Store::inMemory();
  std::string path = testing::TempDir() + "/marionette_" + std::to_string(getpid()) + ".json";
  Runtime rt{RuntimeOptions{}};
  MarionetteLevel() {
    Store::setCurrent(store.get());
    // The temporary stream closes at the end of this statement, so the whole scene is on disk
    // before it is loaded.
    std::ofstream(path) << kScene;
    rt.loadSceneNow(path);
  }
  ~MarionetteLevel() {
    Store::setCurrent(nullptr);
    std::remove(path.c_str());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
};

}  // namespace

TEST(Marionette, ItsPuppetAndModelCarryTheRigsOwnNamesMuscleForMuscle) {
  MarionetteLevel l;
  l.frames(2);
  Puppet& puppet = *findGameObject("Marionette/Puppet")->getComponent<Puppet>();
  ASSERT_EQ(puppet.muscles.size(), 16u);
  for (const auto& m : puppet.muscles) {
    ASSERT_TRUE(m.body && m.target);
    EXPECT_EQ(m.body->gameObject().name(), m.target->gameObject().name()) << "each body follows its own bone";
    EXPECT_EQ(m.body->gameObject().name().find("mixamorig:"), std::string::npos);
  }
  // The order of the muscles matters too: index 11 is the left hand and 15, the last, the right.
  EXPECT_EQ(puppet.muscles[11].body->gameObject().name(), "hand.l");
  EXPECT_EQ(puppet.muscles[15].body->gameObject().name(), "hand.r");
  EXPECT_TRUE(findGameObject("Marionette/Puppet/hips/spine/chest/upper_arm.l/forearm.l/hand.l"));
}

TEST(Marionette, TakenByAHandItIsPulledByThatArm) {
  MarionetteLevel l;
  l.frames(20);
  GameObject& hand = *findGameObject("Marionette/Puppet/hips/spine/chest/upper_arm.l/forearm.l/hand.l");
  // Two steps up from hand.l: forearm.l, then upper_arm.l.
  GameObject& arm = hand.transform().parent()->parent()->gameObject();
  const Vector3 from = arm.transform().position();
  Vector3 at;
  Screen::worldToScreenPoint(hand.transform().position(), at);
  l.rt.input().pointerDown(Vector2(at));
  // The press needs a frame of its own, while the pointer is still on the hand; the move comes
  // after it.
  l.frames(1);
  l.rt.input().pointerMove(Vector2(at) + Vector2(0, 150));
  l.frames(40);
  auto& picker = *findGameObject("Marionette/Drag")->getComponent<selectNearestJoint>();
  ASSERT_TRUE(picker.closestCollider);
  EXPECT_EQ(&picker.closestCollider->gameObject(), &hand);
  EXPECT_GT(arm.transform().position().y - from.y, 0.2f) << "the upper arm is pulled up towards the finger";
}
