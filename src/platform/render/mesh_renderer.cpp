/*
 * Submits the mesh of the MeshFilter on the same object, borrowing the filter's model materials
 * when the renderer has none. Awake() adopts them first, and submit() tries again while the list
 * is empty, which covers a model mesh named later. Without a filter or a mesh nothing is drawn.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"

namespace engine {

// A stand-in shows as the stand-in whatever materials the data gave.
void MeshRenderer::Awake() { adoptModelMaterials(true); }

void MeshRenderer::adoptModelMaterials(bool overrideOwn) {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter || filter->modelMaterials().empty()) return;
  if (sharedMaterials().empty() || (overrideOwn && filter->standIn())) setSharedMaterials(filter->modelMaterials());
}

void MeshRenderer::submit(DrawList& list) {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter) return;
  if (sharedMaterials().empty()) adoptModelMaterials(false);
  const std::shared_ptr<Mesh> mesh = filter->mesh();
  if (mesh) submitMesh(list, *mesh, transform().localToWorldMatrix());
}

ENGINE_COMPONENT(MeshRenderer)

}  // namespace engine
