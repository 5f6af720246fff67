/*
 * Rebuilds a ribbon that faces the camera on each submit: two vertices per point, half the width
 * to either side, and two triangles per stretch between neighbours. The vertices are already in
 * world space, so the mesh is submitted with an identity matrix. ribbon_ is reused between calls,
 * which is why its arrays are cleared first.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace engine {

void LineRenderer::setPosition(int index, const Vector3& p) {
  if (index < 0) return;
  // Growing fills the gap with p too: setting index 4 on a line of two points makes points 2, 3
  // and 4 all equal to p.
  if (index >= positionCount()) points.resize(static_cast<size_t>(index) + 1, p);
  points[static_cast<size_t>(index)] = p;
}

void LineRenderer::submit(DrawList& list) {
  // A single point has no direction, and n - 1 below would be zero as a divisor.
  if (points.size() < 2) return;
  if (sharedMaterials().empty()) setSharedMaterial(std::make_shared<Material>("unlit"));
  const Matrix4 toWorld = useWorldSpace ? Matrix4(1.0f) : transform().localToWorldMatrix();
  const Vector3 eye = list.camera ? list.camera->transform().position() : Vector3(0, 0, -10);
  Mesh& m = *ribbon_;
  m.positions.clear();
  m.normals.clear();
  m.uvs.clear();
  m.colors.clear();
  m.indices.clear();
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector3 p = Vector3(toWorld * Vector4(points[i], 1.0f));
    const Vector3 prev = Vector3(toWorld * Vector4(points[i == 0 ? 0 : i - 1], 1.0f));
    const Vector3 next = Vector3(toWorld * Vector4(points[i + 1 < n ? i + 1 : i], 1.0f));
    const Vector3 along = glm::length(next - prev) > 1e-6f ? glm::normalize(next - prev) : kRight;
    const Vector3 view = glm::length(eye - p) > 1e-6f ? glm::normalize(eye - p) : -kForward;
    // Where the line runs straight at the eye the cross product vanishes, and kUp avoids
    // normalizing a zero vector.
    Vector3 side = glm::cross(along, view);
    side = glm::length(side) > 1e-6f ? glm::normalize(side) : kUp;
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    const float half = lerpFloat(startWidth, endWidth, t) * 0.5f;
    const Color c = Color::lerp(startColor, endColor, t);
    for (float s : {-1.0f, 1.0f}) {
      m.positions.push_back(p + side * half * s);
      m.normals.push_back(view);
      m.uvs.push_back({t, s < 0 ? 0.0f : 1.0f});
      m.colors.push_back(c);
    }
    if (i + 1 < n) {
      // Point i owns vertices 2i and 2i + 1, so the stretch from point 1 to point 2 gives the
      // triangles 2, 3, 4 and 3, 5, 4.
      const auto k = static_cast<std::uint32_t>(i * 2);
      m.indices.insert(m.indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
    }
  }
  m.changed();
  submitMesh(list, m, Matrix4(1.0f), Color(), true);
}

void LineRenderer::Register(TypeBuilder<LineRenderer>& t) {
  t.inherit<Renderer>();
  t.field("points", &LineRenderer::points, "the line's points in order, metres");
  t.field("startWidth", &LineRenderer::startWidth, "width at the first point, metres");
  t.field("endWidth", &LineRenderer::endWidth, "width at the last point, metres");
  t.field("startColor", &LineRenderer::startColor, "colour at the first point");
  t.field("endColor", &LineRenderer::endColor, "colour at the last point");
  t.field("useWorldSpace", &LineRenderer::useWorldSpace, "points are in world space; false: in the object's space");
}

ENGINE_COMPONENT(LineRenderer)

}  // namespace engine
