#include "platform/render/mesh_renderer.h"

#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"

namespace engine {

void MeshRenderer::submit(DrawList& list) {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter) return;
  const std::shared_ptr<Mesh> mesh = filter->mesh();
  if (mesh) submitMesh(list, *mesh, transform().localToWorldMatrix());
}

ENGINE_COMPONENT(MeshRenderer)

}  // namespace engine
