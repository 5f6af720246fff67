#pragma once
// MeshFilter: the mesh its object's renderer draws. In data, a builtin by name with optional
// sizes: {"type": "MeshFilter", "mesh": "capsule", "radius": 0.2, "height": 1.0}, or a node of
// a model: {"type": "MeshFilter", "mesh": "models/furniture.glb#Crate"}, drawn in the object's
// own space (the node's transform is not applied) with the model's materials unless the
// renderer names its own. A model or node that cannot be found draws as a magenta checker cube.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  // The mesh, built on first use from the builtin name and sizes.
  std::shared_ptr<Mesh> mesh() const;
  void setMesh(std::shared_ptr<Mesh> m);
  // A procedural mesh this filter alone uses: edit it and call changed().
  Mesh& ownMesh();

  const std::string& meshName() const { return meshName_; }
  void setMeshName(const std::string& name);
  // Below 1: the builtin's own count. Above kMaxSegments: DataError (the mesh would not fit).
  static constexpr int kMaxSegments = 256;
  int segments() const { return segments_; }
  void setSegments(int segments);

  // The materials of a model's mesh, one per sub-mesh; empty for builtins.
  const std::vector<std::shared_ptr<Material>>& modelMaterials() const { return modelMaterials_; }
  // True when the mesh named in data could not be loaded and the stand-in cube is drawn.
  bool standIn() const { return standIn_; }

  void copyStateFrom(const Component& original) override;
  static void Register(TypeBuilder<MeshFilter>& t);

 private:
  void build() const;
  std::string meshName_;
  float radius_ = -1.0f, height_ = -1.0f, tube_ = -1.0f;
  Vector3 size_{-1.0f};
  int segments_ = -1;
  mutable std::shared_ptr<Mesh> mesh_;
  mutable bool dirty_ = false;
  bool fromModel_ = false;
  bool standIn_ = false;
  std::vector<std::shared_ptr<Material>> modelMaterials_;
};

}  // namespace engine
