#pragma once
#include <vector>

#include "platform/physics/collider.h"

namespace engine {

// A triangle mesh in the object's local space, for scenery and surfaces that change shape. On a
// rigid body it follows the body and pushes what it meets, but adds nothing to the body's mass
// and passes on no push to it.
class MeshCollider : public Collider {
 public:
  // Replaces the mesh; takes effect at once. Indices come in threes; bad triangles are refused.
  void setMesh(const std::vector<Vector3>& vertices, const std::vector<unsigned>& indices);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<unsigned>& indices() const { return indices_; }

  ShapeDesc shape() const override;
  void copyStateFrom(const Component& original) override;
  static void Register(TypeBuilder<MeshCollider>& t);

 private:
  std::vector<Vector3> vertices_;
  std::vector<unsigned> indices_;
};

}  // namespace engine
