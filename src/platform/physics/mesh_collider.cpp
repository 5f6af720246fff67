/*
 * Holds a triangle mesh and hands it to the physics world. New data is checked in full before
 * anything is stored, so a refused mesh leaves the old one in place. A change of vertices alone
 * first tries a quick update, and otherwise the shape is rebuilt.
 */
#include "platform/physics/mesh_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"

namespace engine {

void MeshCollider::setMesh(const std::vector<Vector3>& vertices, const std::vector<unsigned>& indices) {
  for (const Vector3& v : vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
      log::warning("a mesh with non-finite vertices on '" + gameObject().name() + "' is refused");
      return;
    }
  }
  if (indices.size() % 3 != 0) {
    log::warning("a mesh whose index count is not a multiple of three on '" + gameObject().name() + "' is refused");
    return;
  }
  for (unsigned i : indices) {
    if (i >= vertices.size()) {
      log::warning("a mesh with an index past its vertices on '" + gameObject().name() + "' is refused");
      return;
    }
  }
  const bool sameTriangles = indices == indices_ && vertices.size() == vertices_.size();
  // Stored before the world is asked, because meshVerticesMoved reads the new vertices back
  // through shape().
  vertices_ = vertices;
  if (sameTriangles) {
    if (auto* w = PhysicsWorld::of(*this); w && w->meshVerticesMoved(*this)) return;
  }
  indices_ = indices;
  shapeChanged();
}

ShapeDesc MeshCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Mesh;
  // The description points at the members and copies nothing, so it must not outlive this collider
  // or a change of its mesh.
  d.vertices = &vertices_;
  d.indices = &indices_;
  return d;
}

void MeshCollider::Register(TypeBuilder<MeshCollider>& t) { t.inherit<Collider>(); }

void MeshCollider::copyStateFrom(const Component& original) {
  const auto& o = static_cast<const MeshCollider&>(original);
  vertices_ = o.vertices_;
  indices_ = o.indices_;
}

ENGINE_COMPONENT(MeshCollider)

}  // namespace engine
