#pragma once
// Graphic: an interface element that draws in its RectTransform and can take pointer rays.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/render/draw_list.h"
#include "platform/tween/color_target.h"

namespace engine {

class RectTransform;

// Colour and Fade tweens animate `color` (the tint that buttons set stays apart).
class Graphic : public Component, public ColorTarget {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Rect screenRect() const;
  // The colour drawn: the colour times a tint (buttons set the tint when pressed).
  Color drawColor() const;
  void setTint(const Color& c) { tint_ = c; }

  Color shownColor() const override { return color; }
  void setShownColor(const Color& c) override { color = c; }

  // Adds the element's triangles in screen pixels; `scale` is canvas units to pixels.
  virtual void draw(UiDrawList& list, const Rect& pixels, float scale) const = 0;

  static void Register(TypeBuilder<Graphic>& t);

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace engine
