#pragma once
// MeshExplosion: the object's mesh splits into pieces that fly apart, tumble and fade; the
// object's own renderer is hidden meanwhile, and the object is destroyed at the end when asked.
#include <memory>
#include <random>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class MeshExplosion : public Renderer {
 public:
  int pieces = 24;      // about how many pieces the mesh breaks into
  float force = 4.0f;   // outward speed, metres a second
  float spin = 360.0f;  // tumbling, degrees a second
  float gravityModifier = 1.0f;
  float duration = 1.5f;  // seconds until the pieces have faded
  bool destroyWhenDone = true;
  bool explodeOnStart = false;

  void explode();
  bool exploding() const { return exploding_; }
  bool finished() const { return finished_; }
  int pieceCount() const { return static_cast<int>(pieces_.size()); }

  MeshExplosion();
  void Start() override;
  void Update() override;
  void submit(DrawList& list) override;
  static void Register(TypeBuilder<MeshExplosion>& t);

 private:
  struct Piece {
    std::vector<Vector3> positions, normals;  // relative to the piece's centre
    std::vector<std::uint32_t> indices;
    Vector3 centre, velocity, axis;
    float angle = 0;
  };
  void split(const Mesh& mesh, const Matrix4& toWorld);
  std::vector<Piece> pieces_;
  std::shared_ptr<Mesh> shards_ = std::make_shared<Mesh>();
  std::mt19937 rng_;
  float age_ = 0.0f;
  bool exploding_ = false;
  bool finished_ = false;
};

}  // namespace engine
