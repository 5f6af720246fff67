#pragma once
// MeshRenderer: draws its object's MeshFilter mesh with its materials.
#include "platform/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  void submit(DrawList& list) override;
  static void Register(TypeBuilder<MeshRenderer>& t) { t.inherit<Renderer>(); }
};

}  // namespace engine
