/*
 * Emits particles, moves them, and draws them as camera-facing quads in a single mesh. Update
 * advances the emission clock, turns due bursts and the steady rate into emit calls, then ages and
 * moves every living particle and erases the expired. Births from either source go through emit
 * and spawn, which cap the count, so scripts may also call emit while the system is stopped.
 * Positions stay in the object's space or the world's, as simulationSpace says, and submit
 * rebuilds the quads in world space from whatever is alive.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"

ENGINE_ENUM(engine::ParticleShape, {"Cone", engine::ParticleShape::Cone}, {"Sphere", engine::ParticleShape::Sphere},
            {"Box", engine::ParticleShape::Box})
ENGINE_ENUM(engine::SimulationSpace, {"Local", engine::SimulationSpace::Local},
            {"World", engine::SimulationSpace::World})
ENGINE_ENUM(engine::ParticleBlend, {"Alpha", engine::ParticleBlend::Alpha},
            {"Additive", engine::ParticleBlend::Additive})
ENGINE_ENUM(engine::ParticleSprite, {"Soft", engine::ParticleSprite::Soft}, {"Disc", engine::ParticleSprite::Disc},
            {"Square", engine::ParticleSprite::Square})

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
// Each new system takes the next seed, so two systems with equal settings differ, while the same
// order of construction repeats the same random sequences.
std::uint32_t g_seed = 1;
}  // namespace

ParticleSystem::ParticleSystem() : rng_(g_seed++) {}

float ParticleSystem::range(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

// Draws points in a cube until one lies inside the unit ball, then scales it to length 1. Keeping
// the cube's corners would favour diagonal directions, and the lower bound avoids dividing by a
// length near zero.
Vector3 ParticleSystem::unitSphere() {
  for (;;) {
    const Vector3 v(range(-1, 1), range(-1, 1), range(-1, 1));
    const float l = glm::length(v);
    if (l > 1e-3f && l <= 1.0f) return v / l;
  }
}

// Bursts are sorted because Update walks them with one index and stops at the first that is not
// yet due. Calling this while already playing leaves the clock and the emission debt alone; after
// a stop it starts the cycle from zero. Living particles are kept either way.
void ParticleSystem::play() {
  std::stable_sort(bursts.begin(), bursts.end(),
                   [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  if (!playing_) {
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    nextBurst_ = 0;
  }
  playing_ = true;
}

// Ends emission only: Update goes on moving and ageing the living particles until they expire.
void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() { particles_.clear(); }

// A count or room of zero or less spawns nothing. Requests beyond the room are dropped, not
// queued.
void ParticleSystem::emit(int count) {
  const int room = maxParticles - static_cast<int>(particles_.size());
  for (int i = 0; i < std::min(count, room); ++i) spawn();
}

void ParticleSystem::loadMaxParticles(int count) {
  if (count > kMaxParticles)
    throw DataError("maxParticles must be at most " + std::to_string(kMaxParticles) + ", got " + std::to_string(count));
  maxParticles = count;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) play();
}

void ParticleSystem::spawn() {
  // The quality setting lowers the cap further than emit does: with maxParticles 100 and a
  // multiplier of 0.25, births stop at 25 alive.
  if (static_cast<float>(particles_.size()) >= static_cast<float>(maxParticles) * Device::quality().particleMultiplier)
    return;
  Vector3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
  switch (shape) {
    case ParticleShape::Cone: {
      // The square root spreads births evenly over the disc: a quarter of the draws give r below
      // 0.5, and that inner circle holds a quarter of the area. Without it they would crowd the
      // centre.
      const float a = range(0, 6.2831853f), r = std::sqrt(range(0, 1));
      const float spread = std::tan(glm::radians(angle));
      pos = Vector3(std::cos(a), std::sin(a), 0.0f) * radius * r;
      // The tilt grows with the distance from the axis. With angle 45 a particle at the rim leaves
      // at 45 degrees, one at half the radius at about 27, and one at the centre straight along
      // +z.
      dir = glm::normalize(Vector3(std::cos(a) * spread * r, std::sin(a) * spread * r, 1.0f));
      break;
    }
    case ParticleShape::Sphere:
      dir = unitSphere();
      // The cube root does for volume what the square root does for the cone's disc: a draw of
      // 0.125 lands at half the radius, which encloses an eighth of the ball.
      pos = dir * radius * std::cbrt(range(0, 1));
      break;
    case ParticleShape::Box: pos = Vector3(range(-0.5f, 0.5f), range(-0.5f, 0.5f), range(-0.5f, 0.5f)) * boxSize; break;
  }
  // Variation only ever reduces: startSpeed 5 with speedVariation 0.4 gives speeds from 3 to 5.
  const float speed = startSpeed * (1.0f - clamp01(speedVariation) * range(0.0f, 1.0f));
  const float size = startSize * (1.0f - clamp01(sizeVariation) * range(0.0f, 1.0f));
  Particle p{pos, dir * speed, 0.0f, startLifetime, size};
  // World particles are converted once, at birth, so later movement of the object does not carry
  // them along. Local ones are converted at each submit.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform().transformPoint(pos);
    p.velocity = transform().transformDirection(p.velocity);
  }
  particles_.push_back(p);
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  if (playing_) {
    time_ += dt;
    const float share = Device::quality().particleMultiplier;
    // A slow frame can pass several burst times, and all of them fire here. A burst at time 0
    // fires in the first Update after play.
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_) {
      // Rounding up keeps small bursts visible at low quality: 1 particle at a share of 0.25 is
      // still 1, and 10 become 3. The minimum is taken in double, before the cast, so a huge count
      // cannot overflow int.
      const double burst = std::ceil(static_cast<double>(bursts[nextBurst_].count) * share);
      emit(static_cast<int>(std::min<double>(burst, maxParticles)));
    }
    // Never more due than the system can hold: a huge rate must not overflow the count.
    emitDebt_ = std::fmin(std::fmax(emitDebt_ + rateOverTime * share * dt, 0.0f), static_cast<float>(maxParticles));
    // Only whole particles are emitted and the fraction is carried over: 30 per second at 60
    // frames per second adds 0.5 a frame, so one appears every second frame. The debt is paid even
    // when emit finds no room.
    const int n = static_cast<int>(std::min<double>(emitDebt_, maxParticles));
    emitDebt_ -= static_cast<float>(n);
    emit(n);
    if (time_ >= duration) {
      if (loop) {
        // Keeps the overshoot so that cycles do not drift: a duration of 2 reached at 2.03 resumes
        // at 0.03. The lower bound keeps a zero duration from making fmod return NaN.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
        nextBurst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }
  Vector3 gravity(0.0f, kGravity * gravityModifier, 0.0f);
  // Local velocities are in the object's axes, so gravity is turned into them; otherwise a tilted
  // object would tilt the fall.
  if (simulationSpace == SimulationSpace::Local) gravity = transform().inverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Runs after ageing, so a particle whose lifetime is zero disappears in the Update that emitted
  // it.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleSystem::colorAt(float t) const {
  if (colorOverLifetime.empty()) return Color::lerp(startColor, endColor, t);
  auto earlier = [](const ParticleColorKey& a, const ParticleColorKey& b) { return a.time < b.time; };
  // Filled only when the keys are out of order, since play does not sort them; while it is empty,
  // the original list is read without a copy.
  std::vector<ParticleColorKey> sorted;
  if (!std::is_sorted(colorOverLifetime.begin(), colorOverLifetime.end(), earlier)) {
    sorted = colorOverLifetime;
    std::stable_sort(sorted.begin(), sorted.end(), earlier);
  }
  const std::vector<ParticleColorKey>& keys = sorted.empty() ? colorOverLifetime : sorted;
  // The last key's colour holds for any t beyond it, as the first key's does before it.
  Color c = keys.back().color;
  if (t <= keys.front().time) {
    c = keys.front().color;
  } else {
    for (size_t i = 1; i < keys.size(); ++i) {
      if (t > keys[i].time) continue;
      const float span = keys[i].time - keys[i - 1].time;
      // With keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way. Two keys at the same time
      // make a hard step: the first ends the blend before it and the second starts the one after.
      c = Color::lerp(keys[i - 1].color, keys[i].color, span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f);
      break;
    }
  }
  return {startColor.r * c.r, startColor.g * c.g, startColor.b * c.b, startColor.a * c.a};
}

std::shared_ptr<Texture> ParticleSystem::spriteTexture(ParticleSprite sprite) {
  if (sprite == ParticleSprite::Square) return Texture::white();
  // One Soft and one Disc texture, built on first use and then shared by all systems until the
  // program ends.
  static std::shared_ptr<Texture> cache[2];
  std::shared_ptr<Texture>& t = cache[sprite == ParticleSprite::Soft ? 0 : 1];
  if (t) return t;
  constexpr int kSize = 64;
  t = std::make_shared<Texture>(kSize, kSize);
  t->repeat = false;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Texel centres map to -1..1, from -0.984 to 0.984 across 64 texels, so the sprite is
      // symmetric.
      const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float v = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      const float r = std::sqrt(u * u + v * v);
      // A glow that is brightest at the centre and fades smoothly to nothing at the rim, or a
      // disc with an edge a few texels soft so that it stays round when small.
      const float fall = std::max(0.0f, 1.0f - r * r);
      // Soft has alpha 0.5625 at half the radius; Disc is opaque up to 0.9 of the radius and
      // reaches zero at the rim.
      const float a = sprite == ParticleSprite::Soft ? fall * fall : clamp01((1.0f - r) * 10.0f);
      t->setPixel(x, y, Color(1, 1, 1, a));
    }
  }
  t->changed();
  return t;
}

void ParticleSystem::submit(DrawList& list) {
  if (particles_.empty()) return;
  if (sharedMaterials().empty()) setSharedMaterial(std::make_shared<Material>("unlit"));
  // The shared material is copied into a private one at each submit, so its changes carry over
  // while the sprite texture set below never reaches other users of it.
  if (!drawn_) drawn_ = std::make_shared<Material>("unlit");
  const Material* source = sharedMaterial().get();
  *drawn_ = source ? *source : Material("unlit");
  if (!drawn_->mainTexture) drawn_->mainTexture = spriteTexture(sprite);
  const Matrix4 toWorld = simulationSpace == SimulationSpace::Local ? transform().localToWorldMatrix() : Matrix4(1.0f);
  // Without a camera the quads face along the world axes.
  const Transform* cam = list.camera ? &list.camera->transform() : nullptr;
  const Vector3 right = cam ? cam->right() : kRight, up = cam ? cam->up() : kUp;
  Mesh& m = *quads_;
  m.positions.clear();
  m.normals.clear();
  m.uvs.clear();
  m.colors.clear();
  m.indices.clear();
  for (const Particle& p : particles_) {
    const float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
    // Half the edge length: size 2 with endSize 0.5 is 0.75 at mid-life. The object's scale moves
    // the centres of local particles but does not enlarge the quads.
    const float half = p.size * lerpFloat(1.0f, endSize, t) * 0.5f;
    const Color c = colorAt(t);
    const Vector3 centre = Vector3(toWorld * Vector4(p.position, 1.0f));
    // Index of this quad's first corner; the second particle starts at 4 and adds triangles 4 5 6
    // and 4 6 7.
    const auto k = static_cast<std::uint32_t>(m.positions.size());
    const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Vector2& q : corners) {
      m.positions.push_back(centre + (right * q.x + up * q.y) * half);
      m.normals.push_back(cam ? -cam->forward() : -kForward);
      m.uvs.push_back((q + 1.0f) * 0.5f);
      m.colors.push_back(c);
    }
    m.indices.insert(m.indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
  }
  m.changed();
  DrawItem item;
  // The item holds plain pointers to the mesh and material that this system owns, and the next
  // submit overwrites both.
  item.mesh = &m;
  item.material = drawn_.get();
  item.indexCount = static_cast<std::uint32_t>(m.indices.size());
  item.castShadows = false;
  item.receiveShadows = receiveShadows;
  item.doubleSided = true;
  item.blend = true;
  item.additive = blendMode == ParticleBlend::Additive;
  list.add(item);
}

void ParticleSystem::Register(TypeBuilder<ParticleSystem>& t) {
  t.inherit<Renderer>();
  t.field("duration", &ParticleSystem::duration, "length of one cycle of emission, seconds");
  t.field("loop", &ParticleSystem::loop, "emission starts over at the end of each cycle");
  t.field("playOnAwake", &ParticleSystem::playOnAwake, "starts playing when its object becomes active");
  t.field("startLifetime", &ParticleSystem::startLifetime, "how long each particle lives, seconds");
  t.field("startSpeed", &ParticleSystem::startSpeed, "speed of each particle at its birth, metres per second");
  t.field("speedVariation", &ParticleSystem::speedVariation,
          "each particle's speed is cut by up to this fraction, 0..1");
  t.field("startSize", &ParticleSystem::startSize, "size of each particle at its birth, metres");
  t.field("sizeVariation", &ParticleSystem::sizeVariation, "each particle's size is cut by up to this fraction, 0..1");
  t.field("startColor", &ParticleSystem::startColor, "colour of each particle at its birth");
  t.field("gravityModifier", &ParticleSystem::gravityModifier,
          "share of gravity that pulls the particles (0: none, 1: full)");
  t.field("rateOverTime", &ParticleSystem::rateOverTime, "particles emitted per second");
  t.field("bursts", &ParticleSystem::bursts, "extra particles emitted at once at given times of the cycle");
  t.field("shape", &ParticleSystem::shape, "where particles are born: Cone, Sphere or Box");
  t.field("angle", &ParticleSystem::angle, "cone half angle around the object's +z, degrees");
  t.field("radius", &ParticleSystem::radius, "radius of the cone's base or of the sphere, metres");
  t.field("boxSize", &ParticleSystem::boxSize, "edge lengths of the Box shape, metres");
  t.field("simulationSpace", &ParticleSystem::simulationSpace,
          "Local: particles move with the object; World: they stay where they were born");
  t.field("endColor", &ParticleSystem::endColor, "colour at the end of a particle's life");
  t.field("endSize", &ParticleSystem::endSize, "size at the end of its life, as a multiple of its start size");
  t.field("colorOverLifetime", &ParticleSystem::colorOverLifetime,
          "colour keys by age (0..1) that tint the start colour; given, they replace endColor");
  t.field("blendMode", &ParticleSystem::blendMode, "how particles mix with what is behind them: Alpha or Additive");
  t.field("sprite", &ParticleSystem::sprite,
          "what each billboard shows when the material has no texture of its own: Soft, Disc or Square");
  // A property, not a field, so that a loaded value passes through the limit check in
  // loadMaxParticles.
  t.property("maxParticles", &ParticleSystem::loadedMaxParticles, &ParticleSystem::loadMaxParticles,
             "the most particles alive at once");
  t.method("Play", &ParticleSystem::play);
  t.method("Stop", &ParticleSystem::stop);
  t.method("Clear", &ParticleSystem::clear);
  t.method("Emit", &ParticleSystem::emit);
}

ENGINE_COMPONENT(ParticleSystem)

}  // namespace engine
