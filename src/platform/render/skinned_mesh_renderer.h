#pragma once
// SkinnedMeshRenderer: a mesh deformed by bones (up to four weights a vertex, each bone's bind
// pose taking the mesh into the bone's space) and by blend shapes weighted 0..100. In data the
// mesh is a builtin name or a model's skinned node ("models/doll.glb#Doll"), whose joints bind
// by name to the objects found under `rootBone` unless `bones` are given; with no materials
// given it is drawn with the model's.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class Transform;

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;  // shared by copies; bones deform a per-renderer copy
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;

  void setBlendShapeWeight(int index, float weight);  // 0..100
  float getBlendShapeWeight(int index) const;

  // The deformed mesh in this renderer's space, as it is drawn this frame.
  void bakeMesh(Mesh& out);

  const std::string& meshName() const { return meshName_; }
  void setMeshName(const std::string& name);

  void Awake() override;
  void submit(DrawList& list) override;
  void copyStateFrom(const Component& original) override;
  static void Register(TypeBuilder<SkinnedMeshRenderer>& t);

 private:
  void resolveBuiltin();
  void bindBonesByName();
  void adoptModelMaterials();
  std::string meshName_;
  std::string builtin_;  // a builtin mesh named in data, used until a mesh is given
  std::vector<std::shared_ptr<Material>> modelMaterials_;
  bool standIn_ = false;
  std::vector<float> weights_;
  std::shared_ptr<Mesh> baked_ = std::make_shared<Mesh>();
};

}  // namespace engine
