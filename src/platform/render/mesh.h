#pragma once
// Mesh: triangle lists with normals, UVs, optional bone weights and blend shapes. The GPU copy
// is made by the renderer when the mesh is first drawn and refreshed whenever it changes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct BoneWeight {
  std::array<int, 4> index{0, 0, 0, 0};
  std::array<float, 4> weight{0.0f, 0.0f, 0.0f, 0.0f};
};

struct BlendShape {
  std::string name;
  std::vector<Vector3> deltaPositions;  // one per vertex
  std::vector<Vector3> deltaNormals;    // empty or one per vertex
};

struct MeshBounds {
  Vector3 min{0.0f};
  Vector3 max{0.0f};
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
};

class Mesh {
 public:
  Mesh();
  ~Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;           // empty or one per vertex; multiplied with the material colour
  std::vector<std::uint32_t> indices;  // triangles
  std::vector<BoneWeight> boneWeights;
  std::vector<Matrix4> bindPoses;
  std::vector<std::string> boneNames;  // empty, or the name of each bind pose's bone (a model's skin)
  std::vector<BlendShape> blendShapes;
  // Index ranges drawn with one material each; empty: the whole list is one.
  struct SubMesh {
    std::uint32_t first = 0, count = 0;
  };
  std::vector<SubMesh> submeshes;
  int submeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
  SubMesh submesh(int index) const;

  // Call after editing the arrays: refreshes the bounds and the GPU copy.
  void changed();
  void recalculateNormals();
  const MeshBounds& bounds() const { return bounds_; }
  // Changes with every edit; no two meshes, nor one mesh at two times, share a version, so a mesh
  // and its version name its contents even when a later mesh takes the address of a freed one.
  std::uint64_t version() const { return version_; }
  int vertexCount() const { return static_cast<int>(positions.size()); }

  // --- primitives: unit sized, centred on the origin, y up ---
  static std::shared_ptr<Mesh> cube(Vector3 size = Vector3(1.0f));
  static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
  static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  static std::shared_ptr<Mesh> cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
  static std::shared_ptr<Mesh> plane(float size = 10.0f, int subdivisions = 10);  // facing +y
  static std::shared_ptr<Mesh> quad(float size = 1.0f);                           // facing -z
  static std::shared_ptr<Mesh> torus(float radius = 0.5f, float tube = 0.2f, int segments = 32, int sides = 12);
  // A builtin by name ("cube", "sphere" ...), shared between users; null for unknown names.
  static std::shared_ptr<Mesh> builtin(const std::string& name);

  // Renderer-owned GPU handles.
  struct Gpu {
    unsigned vao = 0, vbo = 0, ibo = 0;
    std::uint64_t version = 0;
    int indexCount = 0;
    std::uint64_t context = 0;  // the GL context the handles belong to
    bool slotted = false;       // each vertex carries its sub-mesh (no vertex is in two)
  };
  mutable Gpu gpu;

 private:
  static std::uint64_t nextVersion();
  MeshBounds bounds_;
  std::uint64_t version_ = nextVersion();
};

// The renderer frees GPU handles of meshes and textures through this while a context lives.
using GpuReleaseFn = void (*)(std::uint64_t context, unsigned vao, unsigned vbo, unsigned ibo, unsigned texture);
void setGpuRelease(GpuReleaseFn fn);
void releaseGpu(std::uint64_t context, unsigned vao, unsigned vbo, unsigned ibo, unsigned texture);

}  // namespace engine
