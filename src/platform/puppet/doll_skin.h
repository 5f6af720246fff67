#pragma once
// DollSkin: dresses the character's model as a rag doll. When the doll is created it builds one
// skinned mesh of cloth-coloured capsules, boxes and spheres, each part bound to the bone it
// belongs to, with stitched seams at the joints and button eyes, drawn with one material per
// part (32 of them: hazards recolour single parts by index). The mesh is built once and shared
// by every doll.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace engine {

class Transform;

class DollSkin : public Component {
 public:
  Ref<Transform> model;  // the object whose descendants are the "mixamorig:" bones

  void Awake() override;

  // The materials' names, in material-index order.
  static const std::vector<std::string>& partNames();

  static void Register(TypeBuilder<DollSkin>& t);
};

}  // namespace engine
