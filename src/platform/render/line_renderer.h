#pragma once
// LineRenderer: a ribbon through its points, turned to face the main camera.
#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> points;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  bool useWorldSpace = true;  // false: points are in the object's space

  int positionCount() const { return static_cast<int>(points.size()); }
  void setPosition(int index, const Vector3& p);
  void setWidth(float w) { startWidth = endWidth = w; }
  void setColor(const Color& c) { startColor = endColor = c; }

  void submit(DrawList& list) override;
  static void Register(TypeBuilder<LineRenderer>& t);

 private:
  std::shared_ptr<Mesh> ribbon_ = std::make_shared<Mesh>();
};

}  // namespace engine
