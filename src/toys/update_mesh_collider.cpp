#include "toys/update_mesh_collider.h"

void UpdateMeshCollider::Start() {
  bakedMesh = std::make_shared<engine::Mesh>();
  // Baked at once, so that the collider has its shape before the first physics step.
  Update();
}

void UpdateMeshCollider::Update() {
  if (!skinnedMeshRenderer || !meshCollider || !bakedMesh) return;
  skinnedMeshRenderer->bakeMesh(*bakedMesh);
  meshCollider->setMesh(bakedMesh->positions,
                        std::vector<unsigned>(bakedMesh->indices.begin(), bakedMesh->indices.end()));
}

void UpdateMeshCollider::Register(engine::TypeBuilder<UpdateMeshCollider>& t) {
  t.field("skinnedMeshRenderer", &UpdateMeshCollider::skinnedMeshRenderer,
          "the animated mesh whose pose the collider takes");
  t.field("meshCollider", &UpdateMeshCollider::meshCollider, "the collider refitted to it every frame");
}

ENGINE_COMPONENT(UpdateMeshCollider)
