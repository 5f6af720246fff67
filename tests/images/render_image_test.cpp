// Scene rendering checked by pixel rules on offscreen frames.
#include "image_support.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "toys/liquid.h"

using namespace engine;
using imagetest::ImageTest;
using imagetest::kHeight;
using imagetest::kWidth;

TEST_F(ImageTest, RedUnlitCubeFillsTheCentreAndLeavesTheCornerClear) {
  camera(Color(0, 0, 1, 1));
  primitive("cube", {0, 0, 3}, Color(1, 0, 0, 1));
  const auto shot = shoot("red_cube");
  EXPECT_TRUE(shot.at(kWidth / 2, kHeight / 2).near(255, 0, 0)) << shot.at(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(shot.at(2, 2).near(0, 0, 255)) << shot.at(2, 2);
  EXPECT_TRUE(shot.at(kWidth - 3, kHeight - 3).near(0, 0, 255));
}

TEST_F(ImageTest, LitSphereFacesTheLightAndShadowsTheWallBehindIt) {
  camera();
  const Vector3 toward(0.4f, -0.4f, 1.0f);  // the light shines away from the camera, down and right
  GameObject& sun = createGameObject("Sun");
  sun.transform().lookAt(toward);
  sun.addComponent<Light>().shadowStrength = 1.0f;
  RenderSettings::setAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));
  primitive("sphere", {0, 0, 3}, Color(1, 1, 1, 1), "lit");
  MeshRenderer& wall = primitive("cube", {0, 0, 5}, Color(1, 1, 1, 1), "lit");
  wall.transform().setLocalScale({12, 12, 0.1f});
  // An interface element and a second frame: what one frame's passes leave behind must not spoil
  // the next frame's shadow.
  GameObject& canvas = createGameObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& badge = createGameObject("Badge", &canvas.transform());
  auto& corner = badge.addComponent<RectTransform>();
  corner.anchorMin = corner.anchorMax = corner.pivot = {0, 0};
  badge.addComponent<Image>().color = Color(1, 0, 0, 1);
  shoot("lit_sphere_first");
  const auto shot = shoot("lit_sphere");
  RenderSettings::setAmbientLight(Color(0.42f, 0.44f, 0.5f, 1));
  auto pixel = [&](Vector3 world) {
    const Vector3 s = Camera::main()->worldToScreenPoint(world);
    return shot.at(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  // The sphere's upper left faces the light; its lower right turns away.
  const auto front = pixel({-0.2f, 0.2f, 2.6f}), back = pixel({0.3f, -0.3f, 2.7f});
  EXPECT_GT(front.r, back.r + 40) << front << " " << back;
  // The shadow falls where the light's ray through the sphere's centre meets the wall.
  const Vector3 shadowAt = Vector3(0, 0, 3) + toward * 1.95f;
  const auto shade = pixel(shadowAt), open = pixel({-1.5f, -0.78f, 4.95f});
  EXPECT_GT(open.r, shade.r + 60) << "wall in the open " << open << ", in the shadow " << shade;
  // The reduced setting: a smaller map still shadows; none turns the shadow off.
  RenderSettings::setAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));
  RenderSettings::setShadowMapSize(512);
  const auto small = shoot("lit_sphere_512");
  RenderSettings::setShadowMapSize(0);
  const auto none = shoot("lit_sphere_no_shadow");
  RenderSettings::setShadowMapSize(1024);
  RenderSettings::setAmbientLight(Color(0.42f, 0.44f, 0.5f, 1));
  auto at = [&](const imagetest::Shot& s, Vector3 world) {
    const Vector3 p = Camera::main()->worldToScreenPoint(world);
    return s.at(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_GT(at(small, {-1.5f, -0.78f, 4.95f}).r, at(small, shadowAt).r + 60);
  EXPECT_NEAR(at(none, shadowAt).r, at(none, {-1.5f, -0.78f, 4.95f}).r, 8);
}

TEST_F(ImageTest, WritingOneRenderersMaterialLeavesItsTwinUnchanged) {
  camera();
  auto shared = std::make_shared<Material>("unlit");
  shared->color = Color(0, 1, 0, 1);
  MeshRenderer& left = primitive("cube", {-0.8f, 0, 4}, Color());
  MeshRenderer& right = primitive("cube", {0.8f, 0, 4}, Color());
  left.setSharedMaterial(shared);
  right.setSharedMaterial(shared);
  left.material().color = Color(1, 0, 0, 1);
  const auto shot = shoot("twin_materials");
  const Vector3 l = Camera::main()->worldToScreenPoint({-0.8f, 0, 4});
  const Vector3 r = Camera::main()->worldToScreenPoint({0.8f, 0, 4});
  EXPECT_TRUE(shot.at(static_cast<int>(l.x), static_cast<int>(l.y)).near(255, 0, 0));
  EXPECT_TRUE(shot.at(static_cast<int>(r.x), static_cast<int>(r.y)).near(0, 255, 0));
  EXPECT_EQ(shared->color, Color(0, 1, 0, 1));
  EXPECT_EQ(right.sharedMaterial(), shared);
}

TEST_F(ImageTest, TextureOffsetShiftsTheSampledColour) {
  camera();
  // Left half red, right half blue; nearest sampling keeps the halves crisp.
  auto tex = std::make_shared<Texture>(2, 1);
  tex->setPixel(0, 0, Color(1, 0, 0, 1));
  tex->setPixel(1, 0, Color(0, 0, 1, 1));
  tex->smooth = false;
  tex->changed();
  MeshRenderer& quad = primitive("quad", {0, 0, 1}, Color(1, 1, 1, 1));
  quad.transform().setLocalScale({4, 4, 1});
  quad.material().mainTexture = tex;
  const int x = kWidth / 4, y = kHeight / 2;  // on the quad's left half
  EXPECT_TRUE(shoot("offset_0").at(x, y).near(255, 0, 0));
  quad.material().mainTextureOffset = {0.5f, 0.0f};
  EXPECT_TRUE(shoot("offset_half").at(x, y).near(0, 0, 255));
}

TEST_F(ImageTest, CamerasDrawInDepthOrder) {
  Camera& back = camera(Color(0, 0, 1, 1));
  back.depth = 0;
  primitive("cube", {0, 0, 3}, Color(1, 0, 0, 1));
  GameObject& overlay = createGameObject("Overlay Camera");
  Camera& front = overlay.addComponent<Camera>();
  front.depth = 1;
  front.clearFlags = CameraClear::Depth;
  overlay.transform().setPosition({100, 0, 0});
  primitive("sphere", {100, 0, 2}, Color(0, 1, 0, 1));
  const auto shot = shoot("two_cameras");
  EXPECT_TRUE(shot.at(kWidth / 2, kHeight / 2).near(0, 255, 0)) << "the deeper camera draws last, over the first";
  EXPECT_TRUE(shot.at(2, 2).near(0, 0, 255)) << "a depth-only clear keeps the first camera's pixels";
}

TEST_F(ImageTest, LiquidIsCutAtItsPlane) {
  camera(Color(0, 0, 0, 1)).transform().setPosition({0, 1.2f, 0});
  Camera::main()->transform().lookAt({0, 0, 3});
  MeshRenderer& jar = primitive("sphere", {0, 0, 3}, Color(0.1f, 0.4f, 1, 1), "liquid");
  jar.transform().setLocalScale(Vector3(2.0f));
  Material& water = jar.material();
  water.setVector("_Plane", {0, 1, 0, 0});
  water.setFloat("_WavesMult", 0);
  water.setColor("_Foam", Color(1, 1, 1, 0));
  auto pixel = [&](const imagetest::Shot& s, Vector3 world) {
    const Vector3 p = Camera::main()->worldToScreenPoint(world);
    return s.at(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const auto half = shoot("liquid_half");
  const auto top = pixel(half, {0, 0.85f, 2.2f}), side = pixel(half, {0, -0.6f, 2.2f});
  EXPECT_LT(top.r + top.g + top.b, 30) << "above the plane the sphere is cut away: " << top;
  EXPECT_GT(side.b, 60) << "below it the liquid shows: " << side;
  EXPECT_GT(pixel(half, {0, 0, 3}).b, 60) << "the surface shows through the cut";
  water.setVector("_Plane", {0, 1, 0, -2});
  const auto full = shoot("liquid_full");
  EXPECT_GT(pixel(full, {0, 0.85f, 2.2f}).b, 60) << "a plane above the mesh leaves it whole";
}

namespace {
// Pixels that are neither the background nor the shape: the blend along an anti-aliased edge.
int between(const imagetest::Shot& s) {
  int n = 0;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const int r = s.at(x, y).r;
      n += r > 30 && r < 225 ? 1 : 0;
    }
  }
  return n;
}
}  // namespace

TEST_F(ImageTest, EdgesAreAntiAliasedAndTheSceneFillsTheWindowAtAnyScale) {
  camera();
  MeshRenderer& cube = primitive("cube", {0, 0, 3}, Color(1, 1, 1, 1));
  cube.transform().setRotation(Quaternion(glm::radians(Vector3(0, 0, 20))));
  const auto smooth = shoot("edges_multisampled");
  // A cube tilted against the pixel grid has about a pixel of blend along each of its four edges.
  EXPECT_GT(between(smooth), 150);
  EXPECT_TRUE(smooth.at(kWidth / 2, kHeight / 2).near(255, 255, 255));

  RenderSettings::setAntiAliasing(1);
  const auto hard = shoot("edges_aliased");
  EXPECT_EQ(between(hard), 0) << "one sample a pixel: every pixel is the cube or the background";

  // A quarter of the pixels, scaled up: the cube stays where it was and the corners stay clear.
  RenderSettings::setRenderScale(0.5f);
  const auto scaled = shoot("edges_half_scale");
  RenderSettings::setRenderScale(1.0f);
  RenderSettings::setAntiAliasing(4);
  EXPECT_TRUE(scaled.at(kWidth / 2, kHeight / 2).near(255, 255, 255));
  EXPECT_TRUE(scaled.at(2, 2).near(0, 0, 0));
  EXPECT_TRUE(scaled.at(kWidth - 3, kHeight - 3).near(0, 0, 0));
  const Vector3 corner = Camera::main()->worldToScreenPoint(cube.transform().transformPoint({0.5f, 0.5f, -0.5f}));
  EXPECT_TRUE(scaled.at(static_cast<int>(corner.x) - 4, static_cast<int>(corner.y) - 4).near(255, 255, 255, 40));
  EXPECT_TRUE(scaled.at(static_cast<int>(corner.x) + 4, static_cast<int>(corner.y) + 4).near(0, 0, 0, 40));
}

TEST_F(ImageTest, AGradientSkyRunsFromTheBottomColourToTheTop) {
  Camera& cam = camera(Color(1, 0.5f, 0, 1));
  cam.clearFlags = CameraClear::Gradient;
  cam.backgroundTopColor = Color(0, 0.5f, 1, 1);
  primitive("cube", {0, 0, 3}, Color(0, 1, 0, 1));
  const auto shot = shoot("gradient_sky");
  EXPECT_TRUE(shot.at(4, 1).near(255, 128, 0, 8)) << shot.at(4, 1);
  EXPECT_TRUE(shot.at(4, kHeight - 2).near(0, 128, 255, 8)) << shot.at(4, kHeight - 2);
  EXPECT_TRUE(shot.at(4, kHeight / 2).near(128, 128, 128, 12)) << shot.at(4, kHeight / 2);
  int previous = 256;
  for (int y = 0; y < kHeight; y += kHeight / 16) {
    const auto p = shot.at(kWidth - 4, y);
    EXPECT_LE(p.r, previous) << "red fades going up, at row " << y;
    previous = p.r;
  }
  EXPECT_TRUE(shot.at(kWidth / 2, kHeight / 2).near(0, 255, 0)) << "the scene draws over the sky";
}

TEST_F(ImageTest, ALiquidsSurfaceLeansWhenItsContainerIsPushedSideways) {
  camera(Color(0, 0, 0, 1));
  MeshRenderer& tank = primitive("cube", {0, 0, 4}, Color(0.1f, 0.4f, 1, 1), "liquid");
  tank.transform().setLocalScale({1.2f, 1.2f, 0.3f});
  tank.material().setFloat("_WavesMult", 0);
  auto& liquid = tank.gameObject().addComponent<Liquid>();
  // The top of the liquid at a world x on the tank's face, in screen rows.
  auto surface = [&](const imagetest::Shot& s, float x) {
    const Vector3 bottom = Camera::main()->worldToScreenPoint(tank.transform().position() + Vector3(x, -0.55f, -0.15f));
    int row = static_cast<int>(bottom.y);
    while (row + 1 < kHeight && s.at(static_cast<int>(bottom.x), row + 1).b > 60) ++row;
    return row;
  };
  shoot("liquid_rest");
  const auto rest = shoot("liquid_rest");
  EXPECT_LE(std::abs(surface(rest, -0.5f) - surface(rest, 0.5f)), 1) << "level at rest";
  // Pushed to the right and stopped short, the liquid leans one way and then the other.
  int leaning = 0;
  for (int i = 1; i <= 24; ++i) {
    tank.transform().setPosition({0.04f * std::min(i, 10), 0, 4});
    const auto pushed = shoot("liquid_pushed");
    leaning = std::max(leaning, std::abs(surface(pushed, -0.5f) - surface(pushed, 0.5f)));
  }
  EXPECT_GT(leaning, 4) << "pixel rows between the surface's two ends, slosh " << liquid.wobbleAmt.x;
}

TEST_F(ImageTest, AModelDrawsWithItsEmbeddedTextureTheRightWayRoundAndAMissingOneAsTheChecker) {
  Camera& cam = camera();
  GameObject& sun = createGameObject("Sun");
  sun.addComponent<Light>().shadows = LightShadows::None;
  GameObject& box = createGameObject("Box");
  box.transform().setPosition({0, 0, 4});
  box.addComponent<MeshFilter>().setMeshName("models/fixture.glb#Box");
  box.addComponent<MeshRenderer>();
  // The quad facing the camera carries the 2x2 texture: blue at the image's bottom left, white at
  // its bottom right (tinted orange there by the vertex colour).
  auto at = [&](Vector3 local) {
    const Vector3 p = cam.worldToScreenPoint(box.transform().localToWorldMatrix() * Vector4(local, 1));
    return std::pair<int, int>(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const auto shot = shoot("model_box");
  const auto [lx, ly] = at({-0.8f, -0.8f, -0.5f});
  const auto [rx, ry] = at({0.8f, -0.8f, -0.5f});
  const imagetest::Pixel left = shot.at(lx, ly), right = shot.at(rx, ry);
  EXPECT_GT(left.b, left.r + 40) << left;
  EXPECT_GT(left.b, left.g + 40) << left;
  EXPECT_GT(right.r, right.g + 20) << right;
  EXPECT_GT(right.g, right.b + 20) << right;

  box.setActive(false);
  GameObject& lost = createGameObject("Lost");
  lost.transform().setPosition({0, 0, 3});
  lost.addComponent<MeshFilter>().setMeshName("models/nowhere.glb#Box");
  lost.addComponent<MeshRenderer>();
  const auto checker = shoot("model_missing");
  int magenta = 0, black = 0;
  for (int y = kHeight / 2 - 20; y < kHeight / 2 + 20; ++y) {
    for (int x = kWidth / 2 - 20; x < kWidth / 2 + 20; ++x) {
      magenta += checker.at(x, y).near(255, 0, 255);
      black += checker.at(x, y).near(0, 0, 0);
    }
  }
  EXPECT_GT(magenta, 300);
  EXPECT_GT(black, 300);
  EXPECT_EQ(magenta + black, 1600);
}

// The shadow map keeps what stands still from frame to frame and redraws only what moves: a
// caster that starts to move after standing still, or one switched off, must take its old shadow
// with it, and one that moves every frame must still cast one.
TEST_F(ImageTest, ShadowsFollowCastersThatMoveAfterStandingStill) {
  camera();
  const Vector3 toward(0.4f, -0.4f, 1.0f);
  GameObject& sun = createGameObject("Sun");
  sun.transform().lookAt(toward);
  sun.addComponent<Light>().shadowStrength = 1.0f;
  RenderSettings::setAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));
  MeshRenderer& ball = primitive("sphere", {0, 0, 3}, Color(1, 1, 1, 1), "lit");
  MeshRenderer& wall = primitive("cube", {0, 0, 5}, Color(1, 1, 1, 1), "lit");
  wall.transform().setLocalScale({12, 12, 0.1f});
  auto shadowOf = [&](Vector3 centre) { return centre + toward * 1.95f; };
  auto red = [&](const imagetest::Shot& s, Vector3 world) {
    const Vector3 p = Camera::main()->worldToScreenPoint(world);
    return s.at(static_cast<int>(p.x), static_cast<int>(p.y)).r;
  };
  const Vector3 first(0, 0, 3), second(-1.0f, 0.6f, 3), open(-1.5f, -0.78f, 4.95f);
  for (int i = 0; i < 12; ++i) rt.frame();
  const auto still = shoot("shadow_still");
  EXPECT_GT(red(still, open), red(still, shadowOf(first)) + 60);

  struct Case {
    const char* name;
    Vector3 before;  // where the ball stands in the twelve frames before the shot
    bool moving;     // it moves a little in each of them
    Vector3 at;      // where it is in the frame shot
    bool shown;
  };
  const Case cases[] = {
      {"shadow_moving", first, true, first, true},
      {"shadow_moved", first, false, second, true},
      {"shadow_switched_off", second, false, second, false},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 12; ++i) {
      ball.transform().setPosition(c.before + Vector3(c.moving ? 0.01f * static_cast<float>(12 - i) : 0.0f, 0, 0));
      rt.frame();
    }
    ball.transform().setPosition(c.at);
    ball.setEnabled(c.shown);
    const auto shot = shoot(c.name);
    const int lit = red(shot, open);
    if (c.shown) {
      EXPECT_GT(lit, red(shot, shadowOf(c.at)) + 60) << c.name << ": a shadow where the ball is";
    } else {
      EXPECT_NEAR(red(shot, shadowOf(c.at)), lit, 12) << c.name << ": no shadow of a ball switched off";
    }
    if (c.before != c.at) {
      EXPECT_NEAR(red(shot, shadowOf(c.before)), lit, 12) << c.name << ": no shadow left where it stood";
    }
  }
  RenderSettings::setAmbientLight(Color(0.42f, 0.44f, 0.5f, 1));
}

namespace {
// Quads of `side` in a row along x, facing the camera, one sub-mesh each. Apart, every quad has
// vertices of its own; otherwise neighbours share the vertices of the edge between them.
std::shared_ptr<Mesh> quadRow(int count, float side, bool apart) {
  auto m = std::make_shared<Mesh>();
  const float left = -side * static_cast<float>(count) * 0.5f;
  for (int q = 0; q < count; ++q) {
    const auto base = static_cast<std::uint32_t>(m->positions.size());
    const float x0 = left + side * static_cast<float>(q), x1 = x0 + side;
    const bool fresh = apart || q == 0;
    if (fresh) m->positions.insert(m->positions.end(), {{x0, -side / 2, 0}, {x0, side / 2, 0}});
    m->positions.insert(m->positions.end(), {{x1, -side / 2, 0}, {x1, side / 2, 0}});
    // The corners: bottom left, top left, bottom right, top right.
    const std::uint32_t bl = fresh ? base : base - 2, tl = bl + 1, br = fresh ? base + 2 : base, tr = br + 1;
    m->submeshes.push_back({static_cast<std::uint32_t>(m->indices.size()), 6});
    m->indices.insert(m->indices.end(), {bl, tl, tr, bl, tr, br});
  }
  m->normals.assign(m->positions.size(), -kForward);
  m->changed();
  return m;
}
}  // namespace

// A mesh drawn with several materials: its sub-meshes cast one shadow draw and, where they differ
// only in colour, share one scene draw; every sub-mesh still shows its own material, renderers
// sharing materials draw together, and one that changes its own copy draws apart.
TEST_F(ImageTest, SubMeshesDrawTogetherYetEachShowsItsOwnMaterial) {
  Camera& cam = camera();
  GameObject& sun = createGameObject("Sun");
  sun.transform().lookAt({0.2f, -0.3f, 1.0f});
  sun.addComponent<Light>();
  const std::vector<Color> colors{Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1)};
  std::vector<std::shared_ptr<Material>> shared;
  for (const Color& c : colors) {
    shared.push_back(std::make_shared<Material>("unlit"));
    shared.back()->color = c;
  }
  auto row = [&](const std::string& name, float y, std::shared_ptr<Mesh> mesh) -> MeshRenderer& {
    GameObject& g = createGameObject(name);
    g.transform().setPosition({0, y, 4});
    g.addComponent<MeshFilter>().setMesh(mesh);
    auto& r = g.addComponent<MeshRenderer>();
    r.setSharedMaterials({shared.begin(), shared.begin() + mesh->submeshCount()});
    return r;
  };
  const auto strip = quadRow(4, 0.4f, true);
  MeshRenderer& top = row("Top", 0.8f, strip);
  MeshRenderer& middle = row("Middle", 0.0f, strip);
  MeshRenderer& joined = row("Shared edges", -0.8f, quadRow(2, 0.4f, false));
  auto pixel = [&](const imagetest::Shot& s, const MeshRenderer& r, int quad, int of) {
    const float x = 0.4f * (static_cast<float>(quad) - static_cast<float>(of - 1) * 0.5f);
    const Vector3 p = cam.worldToScreenPoint(r.transform().position() + Vector3(x, 0, 0));
    return s.at(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  auto expectColor = [&](const imagetest::Shot& s, const MeshRenderer& r, int quad, int of, const Color& c) {
    const imagetest::Pixel p = pixel(s, r, quad, of);
    EXPECT_TRUE(p.near(static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255), 8))
        << r.gameObject().name() << " quad " << quad << ": " << p;
  };

  const auto first = shoot("submeshes_shared");
  for (int q = 0; q < 4; ++q) {
    expectColor(first, top, q, 4, colors[static_cast<size_t>(q)]);
    expectColor(first, middle, q, 4, colors[static_cast<size_t>(q)]);
  }
  // A mesh whose sub-meshes share vertices cannot tell its vertices' materials apart: its
  // sub-meshes draw one by one, each in its own colour.
  expectColor(first, joined, 0, 2, colors[0]);
  expectColor(first, joined, 1, 2, colors[1]);
  // Shadows: the strip (both instances) and the shared-edge pair, one draw each. The scene: the
  // strip's two instances in one draw, the pair in two.
  EXPECT_EQ(Rendering::lastFrame().drawCalls, 2 + 3);

  // The top row's own materials, one of them fading to white: the rows draw apart now.
  top.materials()[1]->color = Color(1, 1, 1, 1);
  const auto faded = shoot("submeshes_own");
  expectColor(faded, top, 1, 4, Color(1, 1, 1, 1));
  expectColor(faded, middle, 1, 4, colors[1]);
  expectColor(faded, top, 2, 4, colors[2]);
  EXPECT_EQ(Rendering::lastFrame().drawCalls, 2 + 4);

  // A lit sub-mesh in the middle of the row splits it: one draw per run of the same shading.
  middle.materials()[2]->shader = "lit";
  const auto lit = shoot("submeshes_lit");
  expectColor(lit, middle, 1, 4, colors[1]);
  expectColor(lit, middle, 3, 4, colors[3]);
  const imagetest::Pixel blue = pixel(lit, middle, 2, 4);
  EXPECT_GT(blue.b, blue.r + 40) << blue;
  EXPECT_EQ(Rendering::lastFrame().drawCalls, 2 + 1 + 3 + 2);
}

TEST_F(ImageTest, AWallBehindEverythingElseDrawsLastAndShowsOnlyWhereNothingCoversIt) {
  Camera& cam = camera();
  // One cube mesh, one shading: the wall and the boxes share a draw, the wall first among them.
  MeshRenderer& wall = primitive("cube", {0, 0, 8}, Color(0, 0, 1, 1));
  wall.transform().setLocalScale({20, 20, 0.1f});
  primitive("cube", {0, 0, 3}, Color(1, 0, 0, 1));
  auto at = [&](const imagetest::Shot& s, Vector3 world) {
    const Vector3 p = cam.worldToScreenPoint(world);
    return s.at(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const auto behind = shoot("wall_behind_box");
  EXPECT_TRUE(behind.at(kWidth / 2, kHeight / 2).near(255, 0, 0)) << behind.at(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(behind.at(3, 3).near(0, 0, 255)) << behind.at(3, 3);
  EXPECT_EQ(Rendering::lastFrame().drawCalls, 2);  // the boxes, then the wall on its own

  // A box that reaches into the wall's depth could tie with it: the wall keeps its place, and
  // each shows where it is nearer.
  primitive("cube", {2.2f, 0, 7.6f}, Color(0, 1, 0, 1));
  const auto touching = shoot("wall_touched_by_box");
  EXPECT_TRUE(touching.at(kWidth / 2, kHeight / 2).near(255, 0, 0)) << touching.at(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(at(touching, {2.2f, 0, 7.0f}).near(0, 255, 0)) << at(touching, {2.2f, 0, 7.0f});
  EXPECT_TRUE(touching.at(3, 3).near(0, 0, 255)) << touching.at(3, 3);
  EXPECT_EQ(Rendering::lastFrame().drawCalls, 1);
}
