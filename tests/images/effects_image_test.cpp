// Effects checked by pixel rules on offscreen frames: lines, particles and the mesh explosion.
#include "image_support.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_explosion.h"
#include "platform/render/particle_system.h"

using namespace engine;
using imagetest::ImageTest;
using imagetest::kHeight;
using imagetest::kWidth;

namespace {
// The tolerance applies to each channel on its own. With the default of 60, a pixel counts as pure
// red when r is at least 195 and g and b are at most 60.
int countNear(const imagetest::Shot& s, int r, int g, int b, int tolerance = 60) {
  int n = 0;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) n += s.at(x, y).near(r, g, b, tolerance) ? 1 : 0;
  }
  return n;
}
}  // namespace

TEST_F(ImageTest, LineRendererDrawsARibbonThroughItsPoints) {
  camera();
  GameObject& g = createGameObject("Line");
  auto& line = g.addComponent<LineRenderer>();
  line.points = {{-1, -1, 4}, {0, 1, 4}, {1, -1, 4}};
  line.setWidth(0.1f);
  line.setColor(Color(0, 1, 0, 1));
  const auto shot = shoot("line");
  // The probe sits just under the top point at y = 1, so it lands inside the ribbon, which is 0.1
  // wide, and not on its edge. The second probe is the midpoint of the first segment: halfway from
  // (-1, -1) to (0, 1) is (-0.5, 0).
  const Vector3 apex = Camera::main()->worldToScreenPoint({0, 0.97f, 4});
  const Vector3 mid = Camera::main()->worldToScreenPoint({-0.5f, 0, 4});
  EXPECT_TRUE(shot.at(static_cast<int>(apex.x), static_cast<int>(apex.y)).near(0, 255, 0));
  EXPECT_TRUE(shot.at(static_cast<int>(mid.x), static_cast<int>(mid.y)).near(0, 255, 0));
  EXPECT_TRUE(shot.at(kWidth / 2, kHeight / 2 - 30).near(0, 0, 0)) << "inside the V there is no line";
}

TEST_F(ImageTest, ParticlesTurnFromTheirStartToTheirEndColour) {
  camera();
  GameObject& g = createGameObject("Sparks");
  g.transform().setPosition({0, 0, 6});
  auto& ps = g.addComponent<ParticleSystem>();
  ps.shape = ParticleShape::Sphere;
  ps.startSpeed = 1.0f;
  ps.startSize = 0.3f;
  ps.startLifetime = 1.0f;
  ps.rateOverTime = 0;
  // One burst at time zero and no steady rate give all 200 particles the same age, so the whole
  // cloud has one colour at a time and can be counted by it.
  ps.bursts = {{0.0f, 200}};
  ps.startColor = Color(1, 0, 0, 1);
  ps.endColor = Color(0, 0, 1, 1);
  ps.play();
  const int early = countNear(shoot("particles_early"), 255, 0, 0);
  // Each shoot runs a frame of its own, so 46 frames have passed by the late picture. Three
  // quarters of the way from red to blue is 0.25 * 255 = 64 red and 0.75 * 255 = 191 blue, the
  // colour counted below.
  for (int i = 0; i < 44; ++i) rt.frame();
  const auto late = shoot("particles_late");
  EXPECT_GT(early, 200) << "a red cloud at first";
  EXPECT_EQ(countNear(late, 255, 0, 0), 0);
  EXPECT_GT(countNear(late, 64, 0, 191), 200) << "three quarters of the way to blue";
}

TEST_F(ImageTest, AParticleIsARoundSoftGlowThatBlendsOrAdds) {
  camera(Color(0, 0, 0.5f, 1));
  GameObject& g = createGameObject("Glow");
  g.transform().setPosition({0, 0, 6});
  auto& ps = g.addComponent<ParticleSystem>();
  ps.shape = ParticleShape::Sphere;
  ps.radius = 0.0f;  // born at the centre, and staying there
  ps.startSpeed = 0.0f;
  ps.startSize = 2.0f;
  ps.startLifetime = 100.0f;
  ps.rateOverTime = 0;
  // Equal start and end colours and the long lifetime keep age from changing the particle, so the
  // three pictures differ only by blend mode and sprite.
  ps.startColor = ps.endColor = Color(1, 0, 0, 1);
  ps.play();
  // With no rate and no bursts set, this call supplies the single particle that is measured.
  ps.emit(1);
  const Vector3 centre = Camera::main()->worldToScreenPoint({0, 0, 6});
  // A size of 2 means a radius of 1 world unit. Projecting a point one unit to the side gives that
  // radius in pixels, so the offsets passed to at() are fractions of the radius: 0 is the centre
  // and 1 the rim.
  const float radius = Camera::main()->worldToScreenPoint({1, 0, 6}).x - centre.x;
  auto at = [&](const imagetest::Shot& s, float dx, float dy) {
    return s.at(static_cast<int>(centre.x + dx * radius), static_cast<int>(centre.y + dy * radius));
  };
  const auto soft = shoot("particle_soft");
  EXPECT_GT(at(soft, 0, 0).r, 235) << at(soft, 0, 0);
  EXPECT_LT(at(soft, 0, 0).b, 20) << "over the sky it covers what is behind";
  // It falls off smoothly towards the rim, alike in every direction ...
  const int half = at(soft, 0.5f, 0).r;
  EXPECT_GT(half, 80);
  EXPECT_LT(half, 215);
  EXPECT_NEAR(at(soft, 0, -0.5f).r, half, 12);
  // The diagonal offset has length 0.35 * 1.414 = 0.495, practically the same distance as the two
  // probes at 0.5, so a round falloff must give the same red.
  EXPECT_NEAR(at(soft, -0.35f, 0.35f).r, half, 12);
  EXPECT_LT(at(soft, 0.85f, 0).r, 40);
  // ... and the corners of its square show the background: it is round.
  EXPECT_TRUE(at(soft, 0.8f, 0.8f).near(0, 0, 128, 6)) << at(soft, 0.8f, 0.8f);
  // At (0.8, 0.8) the distance is 1.13 radii: outside the circle, yet inside the square the sprite
  // is drawn on. The expected 128 is the background's blue of 0.5.
  EXPECT_TRUE(at(soft, -0.8f, -0.8f).near(0, 0, 128, 6)) << at(soft, -0.8f, -0.8f);

  // Added, it brightens what is behind instead of covering it.
  ps.blendMode = ParticleBlend::Additive;
  const auto added = shoot("particle_additive");
  EXPECT_GT(at(added, 0, 0).r, 235);
  // The particle has no blue, so adding it leaves the background's 128 in place, where alpha
  // blending took it below 20.
  EXPECT_NEAR(at(added, 0, 0).b, 128, 8) << at(added, 0, 0);

  // A disc is round too, with a solid inside and a narrow soft rim.
  ps.blendMode = ParticleBlend::Alpha;
  ps.sprite = ParticleSprite::Disc;
  const auto disc = shoot("particle_disc");
  EXPECT_TRUE(at(disc, 0.6f, 0).near(255, 0, 0, 10)) << at(disc, 0.6f, 0);
  EXPECT_TRUE(at(disc, 0.75f, 0.75f).near(0, 0, 128, 6)) << at(disc, 0.75f, 0.75f);
}

TEST_F(ImageTest, MeshExplosionPiecesFlyApartAndFade) {
  camera();
  MeshRenderer& ball = primitive("sphere", {0, 0, 5}, Color(1, 1, 0, 1));
  auto& boom = ball.gameObject().addComponent<MeshExplosion>();
  // Without gravity the pieces move only by the explosion itself, so those found outside the
  // outline were not simply falling.
  boom.gravityModifier = 0;
  boom.duration = 1.0f;
  const int whole = countNear(shoot("explosion_before"), 255, 255, 0);
  boom.explode();
  for (int i = 0; i < 20; ++i) rt.frame();
  const auto flying = shoot("explosion_flying");
  const Vector3 rim = Camera::main()->worldToScreenPoint({0.5f, 0, 5});
  // The ball is straight ahead of the camera, so its rim's distance from the middle column is its
  // radius in pixels.
  const float radius = rim.x - static_cast<float>(kWidth) / 2.0f;
  int outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float d = glm::length(Vector2(static_cast<float>(x - kWidth / 2), static_cast<float>(y - kHeight / 2)));
      const auto p = flying.at(x, y);
      // Takes dim yellow as well as full yellow, because fading pieces darken towards the black
      // background. The factor 1.3 leaves a margin around the sphere's own outline.
      if (d > radius * 1.3f && p.r > 40 && p.g > 40 && p.b < 30) ++outside;
    }
  }
  EXPECT_GT(whole, 100);
  EXPECT_GT(outside, 50) << "pieces have left the sphere's outline";
  // With the 20 frames and the picture before, this makes 66 frames since explode(), and shoot
  // adds one more, against a duration of one second.
  for (int i = 0; i < 45; ++i) rt.frame();
  EXPECT_EQ(countNear(shoot("explosion_done"), 255, 255, 0), 0) << "faded out and gone";
}
