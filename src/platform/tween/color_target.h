#pragma once
// ColorTarget: what Color and Fade tweens animate. A component that shows a colour (an
// interface image or text) implements it next to Component:
//
//   class Graphic : public engine::Component, public engine::ColorTarget { ... };
//
// Tweens find the first component of their object that is a ColorTarget.
#include "platform/core/math.h"

namespace engine {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color shownColor() const = 0;
  virtual void setShownColor(const Color& c) = 0;
};

}  // namespace engine
