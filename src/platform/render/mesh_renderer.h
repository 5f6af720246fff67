#pragma once
// MeshRenderer: draws its object's MeshFilter mesh with its materials; with none given, a
// model's mesh brings its own.
#include "platform/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  void Awake() override;
  void submit(DrawList& list) override;
  static void Register(TypeBuilder<MeshRenderer>& t) { t.inherit<Renderer>(); }

 private:
  void adoptModelMaterials(bool overrideOwn);
};

}  // namespace engine
