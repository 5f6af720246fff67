#pragma once
// ParticleSystem: billboards emitted at a rate and in bursts from a cone, sphere or box, each
// living its lifetime under gravity, its colour and size eased over its life, in world or local
// space. Each billboard is a soft round glow, a round disc or a plain square, blended over the
// scene or added to it (fire, sparks). The system runs on game time and draws in one call.
#include <memory>
#include <random>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace engine {

enum class ParticleShape { Cone, Sphere, Box };
enum class SimulationSpace { Local, World };
enum class ParticleBlend { Alpha, Additive };
enum class ParticleSprite { Soft, Disc, Square };

// A colour a particle takes at a fraction of its life (0 born, 1 gone).
struct ParticleColorKey {
  float time = 0.0f;
  Color color;
  static void Fields(StructBuilder<ParticleColorKey>& s) {
    s.field("time", &ParticleColorKey::time, "age of the particle the key applies at, 0..1 of its life");
    s.field("color", &ParticleColorKey::color, "colour at that age");
  }
};

struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
  static void Fields(StructBuilder<ParticleBurst>& s) {
    s.field("time", &ParticleBurst::time, "time of the burst within the cycle, seconds");
    s.field("count", &ParticleBurst::count, "particles the burst emits");
  }
};

class ParticleSystem : public Renderer {
 public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;  // starts playing when its object becomes active
  float startLifetime = 2.0f;
  float startSpeed = 3.0f;
  float speedVariation = 0.0f;  // 0..1: each particle's speed is cut by up to this fraction
  float startSize = 0.2f;
  float sizeVariation = 0.0f;  // 0..1: each particle's size is cut by up to this fraction
  Color startColor{1, 1, 1, 1};
  float gravityModifier = 0.0f;
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25.0f;  // cone half angle, degrees, around the object's +z
  float radius = 0.5f;  // cone base and sphere
  Vector3 boxSize{1.0f};
  SimulationSpace simulationSpace = SimulationSpace::Local;
  Color endColor{1, 1, 1, 0};  // colour at the end of a particle's life
  float endSize = 1.0f;        // size at the end of its life, as a multiple of its start size
  // When given, a particle's colour is its start colour times these keys, blended between the
  // two around its age (sorted by time; before the first and after the last, the nearest), and
  // `endColor` is not used.
  std::vector<ParticleColorKey> colorOverLifetime;
  ParticleBlend blendMode = ParticleBlend::Alpha;
  // What each billboard shows when the material has no texture of its own.
  ParticleSprite sprite = ParticleSprite::Soft;
  int maxParticles = 1000;
  // A data file asking for more is refused: each particle is drawn every frame.
  static constexpr int kMaxParticles = 100000;

  ParticleSystem();

  void play();
  void stop();  // no more emission; particles alive finish their lives
  void clear();
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void Update() override;
  void submit(DrawList& list) override;
  static void Register(TypeBuilder<ParticleSystem>& t);

  // The colour of a particle at a fraction `t` of its life.
  Color colorAt(float t) const;
  // The white texture with the sprite's shape in its alpha.
  static std::shared_ptr<Texture> spriteTexture(ParticleSprite sprite);

 private:
  struct Particle {
    Vector3 position, velocity;
    float age, lifetime, size;
  };
  int loadedMaxParticles() const { return maxParticles; }
  void loadMaxParticles(int count);
  void spawn();
  float range(float a, float b);
  Vector3 unitSphere();
  std::mt19937 rng_;  // its own stream, so effects never shift the game's random numbers
  std::vector<Particle> particles_;
  std::shared_ptr<Mesh> quads_ = std::make_shared<Mesh>();
  std::shared_ptr<Material> drawn_;  // the material as drawn: the shared one with the sprite filled in
  bool playing_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  size_t nextBurst_ = 0;
};

}  // namespace engine
