// The camera rig: the followers' thresholds and clamps, the field of view chosen for the
// screen height, the invisible walls at the edges of the view, and what a follower without a
// target or a camera does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/lint.h"
#include "camera/boundary_wall.h"
#include "camera/camera_follow.h"
#include "camera/change_cam_fov.h"
#include "camera/ragdoll_follow.h"
#include "camera/ragdoll_follow_xy.h"
#include "camera/ragdoll_follow_y.h"
#include "platform/render/camera.h"
#include "test_support.h"

using namespace engine;

namespace {

// One row of the clamp tests: the follower's limits, then where the camera and the target start
// and where the camera must stand after one full step. A clampHeight of 0 sets no ceiling. The two
// x limits are off only when both are 0; as soon as one differs from 0, the other applies too,
// even at 0.
struct FollowCase {
  float clampHeight, clampXPos, clampXneg, plusY;
  Vector3 camera, target, expected;
};

class CameraFollowClamps : public testing::TestWithParam<FollowCase> {};

// Calls follow() directly instead of running frames, so the test picks the step length itself and
// nothing but the clamps decides the result.
TEST_P(CameraFollowClamps, ASnappingStepLandsOnTheClampedAim) {
  const FollowCase& c = GetParam();
  test::Engine e;
  GameObject& cam = createGameObject("cam");
  // The follower drives the camera on its own object, so the Camera has to be there.
  cam.addComponent<Camera>();
  cam.transform().setPosition(c.camera);
  GameObject& target = createGameObject("target");
  target.transform().setPosition(c.target);
  auto& f = cam.addComponent<cameraFollow>();
  f.target = &target;
  f.clampHeight = c.clampHeight;
  f.clampXPos = c.clampXPos;
  f.clampXneg = c.clampXneg;
  f.plusY = c.plusY;
  f.follow(1.0f);  // followSpeed 5 x 1 s: clamped to a full step
  const Vector3 p = cam.transform().position();
  EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
  EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
}

// Row 1 aims at the target plus plusY: 3 + 1 = 4. In row 2 the target's height of 9 is cut to 5;
// in row 3 a target at -3 lies below the camera, which stays at 2. With limits 0 and -3 the
// camera's x may lie between -3 and 0, so a target at 2 gives 0 and one at -7 gives -3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraFollowClamps,
    testing::Values(FollowCase{0, 0, 0, 1, {0, 0, -10}, {2, 3, 0}, {2, 4, -10}},        // no limits; z kept
                    FollowCase{5, 0, 0, 0, {0, 2, -10}, {0, 9, 0}, {0, 5, -10}},        // rises to clampHeight
                    FollowCase{5, 0, 0, 0, {0, 2, -10}, {0, -3, 0}, {0, 2, -10}},       // never goes down
                    FollowCase{0, 0, -3, 0, {0, 0, -10}, {2, 0, 0}, {0, 0, -10}},       // one limit: both apply
                    FollowCase{0, 0, -3, 0, {0, 0, -10}, {-7, 0, 0}, {-3, 0, -10}},     //
                    FollowCase{0, 4, -4, 0, {0, 0, -10}, {3, 0, 0}, {3, 0, -10}},       // inside the limits
                    FollowCase{0, 0, 0, 0, {0, 0, -10}, {100, 0, 0}, {100, 0, -10}}));  // both 0: off

TEST(CameraFollow, EasesBySpeedTimesStep) {
  test::Engine e;
  GameObject& cam = createGameObject("cam");
  cam.addComponent<Camera>();
  GameObject& target = createGameObject("target");
  // The new camera stands at the origin, so the target is 10 units away and a tenth of the way is
  // exactly 1.
  target.transform().setPosition({10, 0, 0});
  auto& f = cam.addComponent<cameraFollow>();
  f.target = &target;
  f.follow(0.02f);
  EXPECT_NEAR(cam.transform().position().x, 1.0f, 1e-4f) << "5 x 0.02 = a tenth of the way";
}

// One row for the followers that have thresholds. The speed is written into followSpeed, so each
// row fixes its own share of the way for one frame.
struct SimpleCase {
  const char* type;
  Vector3 offset;  // target minus camera
  float speed;
  Vector3 expectedMove;  // after one frame of 1/60 s
};

// Google Test prints the parameter through this operator when a case fails; without it the report
// would show the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const SimpleCase& c) { return os << c.type; }

class SimpleFollowers : public testing::TestWithParam<SimpleCase> {};

TEST_P(SimpleFollowers, MoveOnlyPastTheirThresholdAndOnlyOnTheirAxes) {
  const SimpleCase& c = GetParam();
  test::Engine e;
  GameObject& cam = createGameObject("cam");
  cam.addComponent<Camera>();
  GameObject& target = createGameObject("target");
  // The camera starts at the origin, so the target's position is the offset itself, and the
  // camera's position after the frame is its move.
  target.transform().setPosition(c.offset);
  const std::string type = c.type;
  // The three followers are separate types, so the row names its type as text and the matching
  // component is added here. Any other name ends up as RagdollFollowY, so a new follower needs its
  // own branch.
  if (type == "ragdollFollow") {
    auto& f = cam.addComponent<ragdollFollow>();
    f.target = &target;
    f.followSpeed = c.speed;
  } else if (type == "ragdollFollowXy") {
    auto& f = cam.addComponent<ragdollFollowXy>();
    f.target = &target;
    f.followSpeed = c.speed;
  } else {
    auto& f = cam.addComponent<RagdollFollowY>();
    f.target = &target;
    f.followSpeed = c.speed;
  }
  // Here the engine's frame drives the follower, so the row also covers the component's own update
  // with a step of 1/60 s.
  e.frames(1);
  const Vector3 p = cam.transform().position();
  EXPECT_NEAR(p.x, c.expectedMove.x, 1e-4f);
  EXPECT_NEAR(p.y, c.expectedMove.y, 1e-4f);
  EXPECT_NEAR(p.z, c.expectedMove.z, 1e-4f);
}

// The part of the offset covered in one frame at speed 5, about 0.083.
const float kShare = 5.0f / 60.0f;

// Once past its threshold an axis moves by a share of the whole offset, not of the excess: 0.6 x
// 5/60 = 0.05. Axes are judged one by one: ragdollFollowXy moves x at 1 but leaves y at 2.9, then
// leaves x at 0.4 but moves y at 4. RagdollFollowY ignores x and z even at 5. A speed of 100 gives
// 100/60, which is cut to 1, so the camera lands on the target instead of passing it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleFollowers,
    testing::Values(SimpleCase{"ragdollFollow", {0.5f, 2, 2}, 5, {0, 0, 0}},  // exactly at the threshold: still
                    SimpleCase{"ragdollFollow", {0.6f, 2, 2}, 5, {0.6f * kShare, 0, 0}},
                    SimpleCase{"ragdollFollow", {3, 0, 0}, 100, {3, 0, 0}},  // speed x frame above 1 snaps
                    SimpleCase{"ragdollFollowXy", {1, 2.9f, 0}, 5, {kShare, 0, 0}},
                    SimpleCase{"ragdollFollowXy", {0.4f, 4, 0}, 5, {0, 4 * kShare, 0}},
                    SimpleCase{"RagdollFollowY", {5, 0.01f, 5}, 2, {0, 0, 0}},
                    SimpleCase{"RagdollFollowY", {5, 1, 5}, 2, {0, 2.0f / 60.0f, 0}}));

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  // The search goes on one character after the last match, so overlapping matches count as well.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(Followers, WithoutATargetOrACameraTheySayOnceAndStayPut) {
  test::Engine e;
  GameObject& cam = createGameObject("Rig");
  cam.addComponent<Camera>();
  cam.addComponent<ragdollFollowXy>();
  cam.addComponent<cameraFollow>();
  GameObject& bare = createGameObject("Bare");
  GameObject& target = createGameObject("target");
  target.transform().setPosition({5, 5, 0});
  // This one has a target but no camera, the reverse of the two followers on Rig, so each kind of
  // missing piece is met separately.
  bare.addComponent<RagdollFollowY>().target = &target;
  testing::internal::CaptureStderr();
  // Thirty frames, so a message repeated every frame would be counted 30 times instead of once.
  e.frames(30);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(occurrences(log, "Rig: Target is not set."), 2) << log;  // one from each follower
  EXPECT_EQ(occurrences(log, "Bare: a camera follower on an object without a camera"), 1) << log;
  // The target stands at (5, 5, 0), so a follower that still moved would have left the origin.
  EXPECT_EQ(bare.transform().position(), Vector3(0.0f));
  EXPECT_EQ(cam.transform().position(), Vector3(0.0f));
}

TEST(ChangeCamFOV, RemapClampsAndEqualHeightsAreAStep) {
  struct Case {
    float value, fromMin, fromMax, expected;
  };
  // 1500 is halfway from 1000 to 2000, so it gives 60 + 0.5 x 10 = 65; values outside the range
  // stop at 60 or 70. Equal heights leave a range of zero width, where a plain remap would divide
  // by zero: below the height the result is 60, at or above it 70. A reversed range still works:
  // (1500 - 2000) / (1000 - 2000) is 0.5 again.
  for (const Case& c : {Case{1500, 1000, 2000, 65}, Case{800, 1000, 2000, 60}, Case{2400, 1000, 2000, 70},
                        Case{1000, 1000, 2000, 60}, Case{900, 1000, 1000, 60}, Case{1000, 1000, 1000, 70},
                        Case{1600, 1000, 1000, 70}, Case{1500, 2000, 1000, 65}}) {
    const float got = ChangeCamFOV::Remap(c.value, c.fromMin, c.fromMax, 60, 70);
    EXPECT_TRUE(std::isfinite(got));
    EXPECT_NEAR(got, c.expected, 1e-4f) << c.value << " in " << c.fromMin << ".." << c.fromMax;
  }
}

TEST(ChangeCamFOV, FollowsTheScreenWhenItsHeightChanges) {
  test::Engine e;
  // The height is set before the component wakes, since the first check expects a field of view
  // already fitted to it: 1500 is halfway between the two heights.
  e.rt.input().setScreenSize(800, 1500);
  GameObject& cam = createGameObject("cam");
  cam.setActive(false);  // as a scene sets the fields before the component wakes
  auto& camera = cam.addComponent<Camera>();
  auto& fov = cam.addComponent<ChangeCamFOV>();
  fov.minHeight = 1000;
  fov.maxHeight = 2000;
  fov.minFieldOfView = 60;
  fov.maxFieldOfView = 70;
  cam.setActive(true);
  EXPECT_NEAR(camera.fieldOfView, 65.0f, 1e-4f) << "set when the component wakes";
  e.frames(1);
  EXPECT_NEAR(camera.fieldOfView, 65.0f, 1e-4f);
  e.rt.input().setScreenSize(800, 2400);
  e.frames(1);
  EXPECT_NEAR(camera.fieldOfView, 70.0f, 1e-4f) << "a resized window gets its own field of view";
  // The field of view is clamped, but the remembered height is not: it keeps the real 2400, above
  // maxHeight.
  EXPECT_FLOAT_EQ(fov.screenSize, 2400.0f);
}

TEST(BoundaryWall, WallsStandAtTheEdgesOfAnOffCentreView) {
  test::Engine e;
  GameObject& cam = createGameObject("cam");
  cam.setTag("MainCamera");
  cam.transform().setPosition({4, 1, -10});
  cam.addComponent<Camera>().fieldOfView = 60;
  GameObject& doll = createGameObject("doll");
  doll.setTag("ragdoll");
  // Half the view's height at distance 10 with a vertical field of view of 60 degrees: 10 x tan(30
  // degrees), about 5.77. The width follows from the 540 x 960 screen, about 3.25. Around a camera
  // at (4, 1) this puts the right wall at x 7.25, the left one at 0.75 and the top one at y 6.77.
  const float halfHeight = 10.0f * std::tan(3.14159265f / 6.0f);
  const float halfWidth = halfHeight * 540.0f / 960.0f;
  struct Case {
    const char* tag;
    Vector3 expected;
  };
  std::vector<std::pair<GameObject*, Vector3>> walls;
  // All four start at (3, 7, 0). A side wall changes only its x and the top wall only its y, so
  // the other coordinates must come through unchanged, and a wall with another tag does not move
  // at all.
  for (const Case& c : {Case{"rightWall", {4 + halfWidth, 7, 0}}, Case{"leftWall", {4 - halfWidth, 7, 0}},
                        Case{"topWall", {3, 1 + halfHeight, 0}}, Case{"Untagged", {3, 7, 0}}}) {
    GameObject& w = createGameObject(c.tag);
    w.setTag(c.tag);
    w.transform().setPosition({3, 7, 0});
    w.addComponent<boundaryWall>();
    walls.emplace_back(&w, c.expected);
  }
  e.frames(1);
  for (const auto& [wall, expected] : walls) {
    const Vector3 p = wall->transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-3f) << wall->name();
    EXPECT_NEAR(p.y, expected.y, 1e-3f) << wall->name();
    EXPECT_NEAR(p.z, expected.z, 1e-3f) << wall->name();
  }
  // The distance is measured along z, from the camera at -10 to the doll at 0. The straight line
  // to the doll, which is also off by 4 and 1, would be about 10.8 and put the walls too far out.
  EXPECT_NEAR(walls[0].first->getComponent<boundaryWall>()->distanceToMeasure, 10.0f, 1e-4f);
}

TEST(Lint, NamesAFollowerWithoutTargetOrCameraAndAScrollerWithoutTexture) {
  // The process id keeps test processes that run side by side out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("seams_rig_lint_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "models");
  // Box's second material is textured, its first is not: a belt drawn by a model's node scrolls
  // the model's own materials.
  std::filesystem::copy_file(std::string(SEAMS_TEST_ASSETS) + "/models/fixture.glb", dir / "models/fixture.glb");
  std::ofstream(dir / "scenes/build.json") << R"({"scenes": ["scenes/rig.json"]})";
  // Each object holds one situation. Cam points at the belt by its id, which is declared further
  // down in the same file.
  std::ofstream(dir / "scenes/rig.json") << R"({"objects": [
      {"name": "Model Belt", "components": [{"type": "MeshFilter", "mesh": "models/fixture.glb#Box"},
        {"type": "MeshRenderer"}, {"type": "TextureOffsetController", "materialIndex": 1}]},
      {"name": "Plain Model Belt", "components": [{"type": "MeshFilter", "mesh": "models/fixture.glb#Box"},
        {"type": "MeshRenderer"}, {"type": "TextureOffsetController", "materialIndex": 0}]},
      {"name": "Rig", "components": [{"type": "cameraFollow"}]},
      {"name": "Cam", "components": [{"type": "Camera"}, {"type": "ragdollFollow", "target": "@belt"}]},
      {"id": "belt", "name": "Belt", "components": [{"type": "MeshFilter", "mesh": "cube"},
        {"type": "MeshRenderer", "material": "#888888"}, {"type": "TextureOffsetController"}]},
      {"name": "Crop", "components": [{"type": "TextureOffsetControllerCrop"}]}]})";
  const seams::LintReport report = seams::lintAssets(dir.string());
  // The report holds its own text, so the directory can go before the checks and a failed one
  // leaves no files behind.
  std::filesystem::remove_all(dir);
  // The problems are joined into one text, so the checks do not depend on their order.
  std::string all;
  for (const std::string& p : report.problems) all += p + "\n";
  for (const char* expected : {"scenes/rig.json: object 'Rig': cameraFollow names no target",
                               "scenes/rig.json: object 'Rig': cameraFollow is on an object without a camera",
                               "object 'Belt': TextureOffsetController scrolls material 0, which has no texture",
                               "object 'Crop': TextureOffsetControllerCrop has no renderer to scroll",
                               "object 'Plain Model Belt': TextureOffsetController scrolls material 0, which has no "
                               "texture"}) {
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
  }
  EXPECT_EQ(all.find("'Cam'"), std::string::npos) << "a follower with a target and a camera is fine\n" << all;
  // The opening quote matters: without it the name would also be found inside 'Plain Model Belt',
  // which is reported.
  EXPECT_EQ(all.find("'Model Belt'"), std::string::npos) << "the model's textured material scrolls\n" << all;
  // Two problems for Rig and one each for Belt, Crop and Plain Model Belt. The exact count catches
  // any extra report that the text searches would miss.
  EXPECT_EQ(report.problems.size(), 5u) << all;
}

// A scroller on a model's node scrolls the model's own materials, which the renderer takes when it
// wakes: a textured one passes, an untextured one is named.
TEST(Lint, AScrollerOnAModelsNodeIsCheckedAgainstTheModelsMaterials) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("seams_model_lint_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "models");
  std::filesystem::copy_file(std::filesystem::path(SEAMS_TEST_ASSETS) / "models/fixture.glb",
                             dir / "models/fixture.glb");
  std::ofstream(dir / "scenes/build.json") << R"({"scenes": ["scenes/belts.json"]})";
  // The fixture's box: material 0 plain red, material 1 painted with a texture.
  std::ofstream(dir / "scenes/belts.json") << R"({"objects": [
      {"name": "Painted", "components": [{"type": "MeshFilter", "mesh": "models/fixture.glb#Box"},
        {"type": "MeshRenderer"}, {"type": "TextureOffsetController", "materialIndex": 1}]},
      {"name": "Plain", "components": [{"type": "MeshFilter", "mesh": "models/fixture.glb#Box"},
        {"type": "MeshRenderer"}, {"type": "TextureOffsetController", "materialIndex": 0}]}]})";
  // The two objects differ only in materialIndex, and neither names a material of its own, so the
  // different outcome has to come from the model's materials.
  const seams::LintReport report = seams::lintAssets(dir.string());
  std::filesystem::remove_all(dir);
  std::string all;
  for (const std::string& p : report.problems) all += p + "\n";
  EXPECT_NE(all.find("object 'Plain': TextureOffsetController scrolls material 0, which has no texture"),
            std::string::npos)
      << all;
  EXPECT_EQ(all.find("'Painted'"), std::string::npos) << all;
}

}  // namespace
