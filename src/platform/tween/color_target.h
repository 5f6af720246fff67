#pragma once
// ColorTarget: what Color and Fade tweens animate. A component that shows a colour (a mesh
// renderer's material, an interface image, a text) implements it next to Component:
//
//   class MeshRenderer : public engine::Component, public engine::ColorTarget { ... };
//
// Tweens find the first component of their object that is a ColorTarget.
#include "platform/core/math.h"

namespace engine {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color color() const = 0;
  virtual void setColor(const Color& c) = 0;
};

}  // namespace engine
