#pragma once
// Model: a glTF 2.0 file (.glb, or .gltf with its buffers embedded) read into the engine's own
// meshes, materials, node hierarchy and animation clips, converted from glTF's right-handed
// space to the engine's left-handed one (z negated, triangle winding flipped). Scene data
// names its parts as "models/<file>.glb#<Name>": a node's mesh, or a clip. A model is read
// once per asset path and shared by everything that names it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class AnimationClip;
class Material;
class Mesh;

struct ModelNode {
  std::string name;
  int parent = -1;  // index into Model::nodes(); -1 for a node at the top of the file's scene
  std::vector<int> children;
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale{1.0f};
  int mesh = -1;  // index into meshes(); -1: the node draws nothing
};

class Model {
 public:
  // The largest file, and the most vertices, indices and texture pixels a side it accepts.
  static constexpr std::size_t kMaxFileBytes = 64u << 20;
  static constexpr std::size_t kMaxElements = 4u << 20;
  static constexpr int kMaxTextureSide = 4096;
  static constexpr std::size_t kMaxDepth = 128;  // nodes below a top-level node

  // Reads a model file; throws DataError naming `file` when it is missing, malformed or beyond
  // the limits above.
  static std::shared_ptr<const Model> load(const std::string& path);
  // Reads a model from the bytes of a .glb or .gltf file; `file` names it in error messages.
  static std::shared_ptr<const Model> parse(const std::string& bytes, const std::string& file);
  // Reads once per path under the asset directory (e.g. "models/doll.glb") and shares it.
  static std::shared_ptr<const Model> asset(const std::string& relativePath);
  // Starts reading that file on another thread, for the asset() call that wants it later (a
  // scene about to be built names it); asset() then waits for it and reports its problems as
  // its own. Nothing when it is read or being read already, or in the browser (no threads).
  static void preload(const std::string& relativePath);
  // Forgets the shared models of which nothing is in use any more (no mesh, material or clip
  // held outside the model), so that the models of levels left behind do not pile up; returns how
  // many. The engine calls it at the end of a frame that unloaded a scene.
  static int releaseUnused();

  // Splits "models/x.glb#Part" into the file and the part; false when `reference` names no
  // model part (a builtin mesh name, a JSON clip).
  static bool splitReference(const std::string& reference, std::string& file, std::string& part);

  const std::string& file() const { return file_; }
  const std::vector<ModelNode>& nodes() const { return nodes_; }
  const ModelNode* node(const std::string& name) const;
  // The node's path of names from the top of the file ("Chipper/ChipperDrum"): the path of its
  // track in the model's clips, which play on the object that holds the file's top-level nodes.
  std::string pathOf(int node) const;

  const std::vector<std::shared_ptr<Mesh>>& meshes() const { return meshes_; }
  // The mesh of the node called `name` (or, failing that, the mesh of that name), and the
  // materials of its sub-meshes in order; null / empty when there is none.
  std::shared_ptr<Mesh> mesh(const std::string& name) const;
  std::vector<std::shared_ptr<Material>> materials(const std::string& name) const;
  const std::vector<std::shared_ptr<Material>>& allMaterials() const { return materials_; }

  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }
  std::shared_ptr<const AnimationClip> clip(const std::string& name) const;

  // What the model keeps in memory: vertex, index, texture and clip data.
  std::size_t memoryBytes() const;

 private:
  friend class ModelReader;
  int meshIndexOf(const std::string& name) const;

  std::string file_;
  std::vector<ModelNode> nodes_;
  std::vector<std::shared_ptr<Mesh>> meshes_;
  std::vector<std::vector<int>> meshMaterials_;  // per mesh: material index of each sub-mesh, -1 none
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
