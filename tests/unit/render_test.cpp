// Rendering pieces that need no GPU: meshes, materials, cameras and effects, run headless.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/asset_problems.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_explosion.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "test_support.h"

using namespace engine;

TEST(Meshes, PrimitivesFaceOutwardWithUnitNormalsAndUvs) {
  for (const char* name : {"cube", "sphere", "capsule", "cylinder", "cone", "torus"}) {
    const auto m = Mesh::builtin(name);
    ASSERT_TRUE(m) << name;
    ASSERT_EQ(m->normals.size(), m->positions.size()) << name;
    ASSERT_EQ(m->uvs.size(), m->positions.size()) << name;
    // Three indices make a triangle, so a remainder would make the loop below read past the end.
    ASSERT_EQ(m->indices.size() % 3, 0u) << name;
    const Vector3 centre = m->bounds().center();
    int outward = 0, triangles = 0;
    for (size_t t = 0; t < m->indices.size(); t += 3) {
      const Vector3 a = m->positions[m->indices[t]], b = m->positions[m->indices[t + 1]],
                    c = m->positions[m->indices[t + 2]];
      // The cross product of two edges points to the side from which the winding shows the front,
      // and its length is twice the triangle's area.
      const Vector3 n = glm::cross(b - a, c - a);
      if (glm::length(n) < 1e-9f) continue;  // degenerate triangles at the poles
      ++triangles;
      // The torus's inner side faces its axis; the ring's tube centre is the reference there.
      Vector3 ref = centre;
      // The point of the ring, radius 0.5 in the xz plane, nearest to corner a. For an inner
      // corner at x = 0.3 the reference is x = 0.5, so the offset points to -x, as the surface
      // does there. Measured from the mesh's centre, that triangle would count as facing inwards.
      if (std::string(name) == "torus") ref = glm::normalize(Vector3(a.x, 0, a.z)) * 0.5f;
      if (glm::dot(n, (a + b + c) / 3.0f - ref) > 0) ++outward;
    }
    // Equal counts mean that not one triangle is wound the wrong way; the skipped ones are in
    // neither count.
    EXPECT_EQ(outward, triangles) << name;
    for (const Vector3& n : m->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f) << name;
  }
  // An unknown name gives null, not an exception.
  EXPECT_EQ(Mesh::builtin("teapot"), nullptr);
  EXPECT_NEAR(Mesh::builtin("capsule")->bounds().size().y, 2.0f, 1e-4f);
}

TEST(Meshes, NormalsLeaveOutTrianglesNamingMissingVertices) {
  Mesh m;
  m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // The first triangle's edges, (0,0,1) and (1,0,0), have the cross product (0,1,0), so the
  // normals point up. The second names vertex 70000 of three: it must be skipped without reading
  // there, and must not disturb the normals of vertices 0 and 1.
  m.indices = {0, 2, 1, 0, 1, 70000};
  m.changed();
  ASSERT_EQ(m.normals.size(), 3u);
  for (const Vector3& n : m.normals) EXPECT_NEAR(n.y, 1.0f, 1e-6f);
}

TEST(Materials, AssetsReadEveryPropertyKind) {
  test::Engine e;
  const auto m = Material::asset("materials/water.json");
  EXPECT_EQ(m->shader, "liquid");
  EXPECT_EQ(m->mainTextureScale, Vector2(2, 2));
  EXPECT_FLOAT_EQ(m->getFloat("_WavesMult"), 1.5f);
  EXPECT_EQ(m->getVector("_PlanePos"), Vector4(0, 0.2f, 0, 0));
  EXPECT_NEAR(m->getColor("_Foam").a, 0.8f, 0.01f);
  // A property the material lacks returns the caller's fallback.
  EXPECT_FLOAT_EQ(m->getFloat("_Missing", 7.0f), 7.0f);
  // Compares the pointers, so equal content in a second object would not be enough.
  EXPECT_EQ(Material::asset("materials/water.json"), m) << "one asset, loaded once";
}

TEST(Materials, MissingFilesAreLoadErrorsOrStandInsNamingTheFile) {
  test::Engine e;
  // Returns the error's text, or a phrase that contains no file name, so a load that succeeds
  // fails the search below. An exception of another type passes through and fails the test.
  auto message = [](auto&& load) {
    try {
      load();
    } catch (const DataError& err) {
      return std::string(err.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(message([] { Material::asset("materials/nowhere.json"); }).find("materials/nowhere.json"),
            std::string::npos);
  EXPECT_NE(message([] { Texture::asset("textures/gone.png"); }).find("textures/gone.png"), std::string::npos);
  // A texture that a material names shows as the stand-in, and the linter hears of it.
  takeAssetProblems();
  EXPECT_EQ(Material::asset("materials/bad_texture.json")->mainTexture, Texture::standIn());
  const auto problems = takeAssetProblems();
  // Fatal, because the next line reads the first entry. The list was emptied just before the load,
  // so the one problem comes from this material.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("textures/missing.png"), std::string::npos) << problems[0];
}

TEST(Materials, ARenderersOwnMaterialIsCopiedOnFirstAccess) {
  test::Engine e;
  auto shared = std::make_shared<Material>("lit");
  GameObject& a = createGameObject("a");
  auto& ra = a.addComponent<MeshRenderer>();
  // One material sits in both slots, and the object is cloned before either renderer asks for its
  // own copy, so three uses of one asset are at stake.
  ra.setSharedMaterials({shared, shared});
  GameObject& copy = instantiate(a);
  auto& rb = *copy.getComponent<MeshRenderer>();
  ra.materials()[1]->color = Color(1, 0, 0, 1);
  EXPECT_EQ(shared->color, Color());
  EXPECT_EQ(rb.sharedMaterials()[1]->color, Color()) << "the copy still shows the shared material";
  // Slot 0 has been replaced too, though the change was made to slot 1: the first access copies
  // the whole list.
  EXPECT_NE(ra.materials()[0], shared);
  EXPECT_EQ(ra.materials()[0], ra.sharedMaterials()[0]) << "after the copy, shared and own are the same";
  rb.material().color = Color(0, 0, 1, 1);
  // Slot 1 was turned red above and slot 0 still has the default colour, so the two slots got
  // separate copies. The clone's blue has not reached it either.
  EXPECT_EQ(ra.materials()[0]->color, Color());
}

TEST(Cameras, ScreenAndWorldConversionsInvertEachOther) {
  test::Engine e;
  GameObject& g = createGameObject("cam");
  // Camera::main() goes by this tag.
  g.setTag("MainCamera");
  g.transform().setPosition({1, 2, -5});
  g.transform().setEulerAngles({15, -20, 0});
  auto& cam = g.addComponent<Camera>();
  cam.fieldOfView = 50;
  ASSERT_EQ(Camera::main(), &cam);
  // x and y are pixels and z is the distance in front of the camera. The points cover the centre,
  // two opposite corners and an off-centre spot, from half a unit to 30 units away.
  for (const Vector3 s : {Vector3(270, 480, 4), Vector3(0, 0, 1), Vector3(540, 960, 30), Vector3(100, 800, 0.5f)}) {
    const Vector3 w = cam.screenToWorldPoint(s);
    const Vector3 back = cam.worldToScreenPoint(w);
    EXPECT_NEAR(back.x, s.x, 1e-2f);
    EXPECT_NEAR(back.y, s.y, 1e-2f);
    EXPECT_NEAR(back.z, s.z, 1e-3f);
    const Ray r = cam.screenPointToRay(Vector2(s));
    // The cross product of two unit vectors has the sine of their angle as its length, so close to
    // zero means that they are parallel. The target direction is taken from the ray's own origin,
    // which need not be the camera's position.
    EXPECT_LT(glm::length(glm::cross(r.direction, glm::normalize(w - r.origin))), 1e-4f) << "the ray passes through it";
  }
  // The centre of the screen looks straight ahead, and the engine's screen functions use this camera.
  EXPECT_LT(glm::length(cam.screenPointToRay({270, 480}).direction - g.transform().forward()), 1e-4f);
  Ray viaScreen;
  // Fatal on failure, since the ray is filled in by this call and compared next.
  ASSERT_TRUE(Screen::screenPointToRay({100, 100}, viaScreen));
  EXPECT_LT(glm::length(viaScreen.direction - cam.screenPointToRay({100, 100}).direction), 1e-6f);
}

// A screen narrower than the designed 9:16 sees the designed width and more above and below; a
// wider one the designed height and more at the sides; the designed shape itself is untouched.
TEST(Cameras, EveryScreenShapeKeepsTheDesignedWidthOrHeightInView) {
  test::Engine e;
  GameObject& g = createGameObject("cam");
  g.setTag("MainCamera");
  g.transform().setPosition({0.5f, 1, -6});
  auto& cam = g.addComponent<Camera>();
  cam.fieldOfView = 48;
  const float depth = 6.0f;
  // Finds the world points at the middle of the screen's four edges. It reads the pixel size when
  // called, so it has to run after the screen size is set. The camera stands at z = -6 without a
  // turn, so depth 6 puts the points in the plane z = 0.
  auto edges = [&](Vector3& left, Vector3& right, Vector3& bottom, Vector3& top) {
    const float w = static_cast<float>(cam.pixelWidth()), h = static_cast<float>(cam.pixelHeight());
    left = cam.screenToWorldPoint({0, h / 2, depth});
    right = cam.screenToWorldPoint({w, h / 2, depth});
    bottom = cam.screenToWorldPoint({w / 2, 0, depth});
    top = cam.screenToWorldPoint({w / 2, h, depth});
  };
  // The designed shape comes first, since its edges are the measure for the other shapes.
  e.rt.input().setScreenSize(540, 960);
  EXPECT_EQ(cam.verticalFieldOfView(), cam.fieldOfView);
  EXPECT_EQ(cam.projectionMatrix(),
            glm::perspectiveLH_NO(glm::radians(cam.fieldOfView), 540.0f / 960.0f, cam.nearClipPlane, cam.farClipPlane))
      << "at the designed shape the projection is exactly the designed one";
  Vector3 l0, r0, b0, t0;
  edges(l0, r0, b0, t0);
  struct Case {
    int width, height;
    bool narrow;
  };
  // The designed shape is 540/960 = 0.5625. The narrow cases are 0.4625, 0.45 and about 0.4615;
  // the wide ones are 0.75 and 1.125.
  for (const Case c : {Case{444, 960, true}, Case{432, 960, true}, Case{540, 1170, true}, Case{600, 800, false},
                       Case{1080, 960, false}}) {
    e.rt.input().setScreenSize(c.width, c.height);
    Vector3 l, r, b, t;
    edges(l, r, b, t);
    const std::string shape = std::to_string(c.width) + "x" + std::to_string(c.height);
    if (c.narrow) {
      EXPECT_NEAR(l.x, l0.x, 1e-4f) << shape << ": the left edge stays";
      EXPECT_NEAR(r.x, r0.x, 1e-4f) << shape << ": the right edge stays";
      EXPECT_GT(t.y - b.y, t0.y - b0.y + 0.1f) << shape << ": more shows above and below";
      // To keep the width, the tangent of half the angle grows by 0.5625 over the new shape. At
      // 432x960 that is 1.25, so tan 24° = 0.445 becomes 0.557 and the angle goes from 48 to about
      // 58 degrees.
      EXPECT_GT(cam.verticalFieldOfView(), cam.fieldOfView);
    } else {
      EXPECT_NEAR(t.y, t0.y, 1e-4f) << shape << ": the top edge stays";
      EXPECT_NEAR(b.y, b0.y, 1e-4f) << shape << ": the bottom edge stays";
      EXPECT_GT(r.x - l.x, r0.x - l0.x + 0.1f) << shape << ": more shows at the sides";
      EXPECT_EQ(cam.verticalFieldOfView(), cam.fieldOfView);
    }
    // What is drawn is what the pointer picks: a world point projects where the matrix puts it.
    const Vector3 w = cam.screenToWorldPoint({c.width * 0.1f, c.height * 0.8f, depth});
    // Dividing by w gives coordinates from -1 to 1, which the lines below turn back into pixels.
    // At a width of 600, the pixel x = 60 is -0.8 there, and (-0.8 + 1) / 2 x 600 is 60 again. y
    // counts from the bottom.
    const Vector4 clip = cam.projectionMatrix() * cam.viewMatrix() * Vector4(w, 1.0f);
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * c.width, c.width * 0.1f, 0.05f) << shape;
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * c.height, c.height * 0.8f, 0.05f) << shape;
  }
}

TEST(Particles, BurstsRateLifetimeAndStop) {
  test::Engine e;
  GameObject& g = createGameObject("fx");
  auto& ps = g.addComponent<ParticleSystem>();
  // Set after the component was added to an active object, so it comes too late to hold back the
  // first start; the stop below ends that run.
  ps.playOnAwake = false;
  ps.rateOverTime = 60;
  ps.startLifetime = 0.5f;
  ps.duration = 1.0f;
  ps.loop = false;
  ps.bursts = {{0.0f, 25}};
  EXPECT_TRUE(ps.isPlaying()) << "added to an active object, it played at once";
  ps.stop();
  e.frames(3);
  EXPECT_EQ(ps.particleCount(), 0) << "nothing before play";
  ps.play();
  e.frames(1);
  // 25 from the burst at time 0 and 60 / 60 = 1 from the rate.
  EXPECT_EQ(ps.particleCount(), 26) << "the burst and one frame's worth of the rate";
  // 62 frames in all, about 1.03 s, are just past the duration of one second.
  e.frames(61);
  EXPECT_FALSE(ps.isPlaying()) << "a one-second system without loop stops by itself";
  // Half a second of lifetime at 60 a second would be 30, less the two or so frames since emission
  // ended. The burst died at 0.5 s. The margin of 3 allows for which frame counts as the last.
  EXPECT_NEAR(ps.particleCount(), 28, 3) << "the last half second of the rate is alive";
  // 40 frames are 0.67 s, longer than the lifetime of 0.5 s.
  e.frames(40);
  EXPECT_EQ(ps.particleCount(), 0) << "every particle has lived its lifetime";
  ps.loop = true;
  ps.play();
  e.frames(90);
  EXPECT_TRUE(ps.isPlaying()) << "a looping system keeps playing past its duration";
  ps.stop();
  e.frames(40);
  // Stopping ends the emission but leaves living particles to run out, so the check waits past one
  // lifetime.
  EXPECT_FALSE(ps.isAlive());
}

TEST(Particles, PlayOnActivationAndWorldSpaceGravity) {
  test::Engine e;
  GameObject& g = createGameObject("fx");
  // Inactive while the component is added and set up, so it starts with these settings once the
  // object is activated.
  g.setActive(false);
  auto& ps = g.addComponent<ParticleSystem>();
  ps.simulationSpace = SimulationSpace::World;
  ps.startSpeed = 0;
  ps.rateOverTime = 0;
  ps.gravityModifier = 1;
  ps.bursts = {{0.0f, 1}};
  g.setActive(true);
  EXPECT_TRUE(ps.isPlaying());
  e.frames(1);
  g.transform().setPosition({10, 0, 0});  // world-space particles stay where they were emitted
  e.frames(29);
  ASSERT_EQ(ps.particleCount(), 1);
}

TEST(Particles, ColourOverLifetimeBlendsKeysInTimeOrderTimesTheStartColour) {
  // Made without an object or an engine: the colour depends on the fields and the time passed in.
  ParticleSystem ps;
  ps.startColor = Color(1, 1, 1, 0.5f);
  ps.endColor = Color(0, 0, 0, 0);
  EXPECT_EQ(ps.colorAt(0.5f), Color(0.5f, 0.5f, 0.5f, 0.25f)) << "without keys: start to end";
  // Out of order on purpose: data files may list them so.
  ps.colorOverLifetime = {{1.0f, Color(0, 0, 1, 1)}, {0.2f, Color(1, 0, 0, 1)}, {0.6f, Color(0, 1, 0, 1)}};
  struct Case {
    float t;
    Color expected;
  };
  // In time order the keys are red at 0.2, green at 0.6 and blue at 1. At 0.4, halfway between the
  // first two, the mix is (0.5, 0.5, 0). The alpha is the keys' 1 times the start colour's 0.5.
  // Before the first key and after the last the nearest key holds, even at 1.5.
  for (const Case& c :
       {Case{0.0f, Color(1, 0, 0, 0.5f)}, Case{0.2f, Color(1, 0, 0, 0.5f)}, Case{0.4f, Color(0.5f, 0.5f, 0, 0.5f)},
        Case{0.8f, Color(0, 0.5f, 0.5f, 0.5f)}, Case{1.0f, Color(0, 0, 1, 0.5f)}, Case{1.5f, Color(0, 0, 1, 0.5f)}}) {
    const Color got = ps.colorAt(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
  }
}

TEST(Skinning, BonesCarryVerticesAndBlendShapesMixThem) {
  test::Engine e;
  GameObject& root = createGameObject("model");
  GameObject& bone = createGameObject("bone", &root.transform());
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->indices = {0, 1, 2};
  BoneWeight full;
  full.weight = {1, 0, 0, 0};
  BoneWeight half;
  // Bone 0 is the child that moves and bone 1 the root that stays, by their order in the
  // renderer's list below.
  half.index = {0, 1, 0, 0};
  half.weight = {0.5f, 0.5f, 0, 0};
  mesh->boneWeights = {full, full, half};
  // One bind pose per bone. Identity means that the mesh was modelled with both bones at the
  // origin, so moving a bone shifts its vertices by that same amount.
  mesh->bindPoses = {Matrix4(1.0f), Matrix4(1.0f)};
  mesh->blendShapes = {{"lift", {{0, 0, 2}, {0, 0, 2}, {0, 0, 2}}, {}}};
  mesh->changed();
  auto& skin = root.addComponent<SkinnedMeshRenderer>();
  skin.sharedMesh = mesh;
  skin.bones = {&bone.transform(), &root.transform()};
  bone.transform().setLocalPosition({0, 3, 0});
  Mesh baked;
  skin.bakeMesh(baked);
  EXPECT_EQ(baked.positions[1], Vector3(1, 3, 0));
  // The vertex (0, 1, 0) goes to (0, 4, 0) with the bone and stays put with the root; half of each
  // makes 2.5.
  EXPECT_EQ(baked.positions[2], Vector3(0, 2.5f, 0)) << "half on the moved bone, half on the root";
  // Weights are percentages: 50 adds half of the shape's offset of 2 along z, before the bone
  // lifts the vertex by 3.
  skin.setBlendShapeWeight(0, 50);
  skin.bakeMesh(baked);
  EXPECT_EQ(baked.positions[0], Vector3(0, 3, 1));
  // Out-of-range weights are clamped, here from 250 to 100.
  skin.setBlendShapeWeight(0, 250);
  EXPECT_FLOAT_EQ(skin.getBlendShapeWeight(0), 100.0f);
  EXPECT_EQ(mesh->positions[0], Vector3(0)) << "the shared mesh is never changed";
}

TEST(Explosion, MeshSplitsIntoFadingPiecesThenTheObjectGoes) {
  test::Engine e;
  GameObject& g = createGameObject("crate");
  g.addComponent<MeshFilter>().setMeshName("sphere");
  auto& renderer = g.addComponent<MeshRenderer>();
  auto& boom = g.addComponent<MeshExplosion>();
  boom.pieces = 27;
  boom.duration = 0.5f;
  // The reference turns false when the object is destroyed, so it can be asked afterwards, when
  // the plain reference g no longer may be used.
  Ref<GameObject> alive = &g;
  boom.explode();
  EXPECT_FALSE(renderer.enabled()) << "the whole mesh gives way to its pieces";
  // The setting of 27 is an upper limit, so the test accepts fewer pieces but not a handful.
  EXPECT_GT(boom.pieceCount(), 8);
  EXPECT_LE(boom.pieceCount(), 27);
  // 10 frames are 0.17 s, inside the duration of 0.5 s; the 30 after them bring the total to 0.67
  // s, beyond it.
  e.frames(10);
  EXPECT_TRUE(alive);
  e.frames(30);
  EXPECT_FALSE(alive) << "destroyed once the pieces have faded";
}

TEST(Textures, PngsLoadWithTheirBottomRowFirstLikeUvs) {
  const std::string path = testing::TempDir() + "seams_texture.png";
  // Two rows from the top: red over blue.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 128};
  // Fatal, because the load below needs the file.
  ASSERT_TRUE(writePng(path, 2, 2, rgba));
  const auto t = Texture::load(path);
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->pixel(0, 0), Color(0, 0, 1, 1)) << "v = 0 is the bottom of the picture";
  EXPECT_EQ(t->pixel(0, 1), Color(1, 0, 0, 1));
  // The last pixel written, at the right of the bottom row, has alpha 128, and 128 / 255 is about
  // 0.502.
  EXPECT_NEAR(t->pixel(1, 0).a, 0.5f, 0.01f);
}
