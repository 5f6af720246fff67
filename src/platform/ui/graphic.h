#pragma once
// Graphic: an interface element that draws in its RectTransform and can take pointer rays.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/render/draw_list.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Rect screenRect() const;
  // The colour drawn: the colour times a tint (buttons set the tint when pressed).
  Color drawColor() const;
  void setTint(const Color& c) { tint_ = c; }

  // Adds the element's triangles in screen pixels; `scale` is canvas units to pixels.
  virtual void draw(UiDrawList& list, const Rect& pixels, float scale) const = 0;

  static void Register(TypeBuilder<Graphic>& t);

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace engine
