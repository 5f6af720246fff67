#pragma once
// ContactShadow: a soft dark patch on the surface under an object. The light's own shadow falls
// behind what it lights, out of the front camera's sight; this patch grounds the doll and the props
// where they stand, and under a doll that is carried it shows where the doll will land. When drawn,
// it looks straight down from its target (its own object when unset) for the nearest solid surface
// that belongs to another object than the target's, lies flat on it, and grows larger and fainter
// with the height until `fadeHeight`.
#include <memory>

#include "platform/core/object.h"
#include "platform/render/renderer.h"

namespace engine {

class GameObject;

class ContactShadow : public Renderer {
 public:
  Ref<GameObject> target;
  float radius = 0.4f;      // metres, the patch's radius when the target touches the surface
  float strength = 0.4f;    // darkness at contact, 0 (none) to 1 (black at the centre)
  float fadeHeight = 2.5f;  // metres above the surface at which the patch has faded out
  float lift = 0.1f;        // metres above the target's position the downward look starts

  ContactShadow();
  void submit(DrawList& list) override;
  MeshBounds bounds() const override;
  static void Register(TypeBuilder<ContactShadow>& t);

 private:
  // Where the patch lies and how it looks; false when nothing lies below within fadeHeight.
  bool place(Matrix4& model, float& alpha) const;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
