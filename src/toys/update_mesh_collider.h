#pragma once
// UpdateMeshCollider: keeps a mesh collider on the shape of an animated skinned mesh by baking
// the deformed mesh into it every frame.
#include <memory>

#include "platform/engine.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

class UpdateMeshCollider : public engine::Component {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  engine::Ref<engine::MeshCollider> meshCollider;
  std::shared_ptr<engine::Mesh> bakedMesh;

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<UpdateMeshCollider>& t);
};
