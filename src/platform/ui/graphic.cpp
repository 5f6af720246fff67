/*
 * Gives interface elements their screen rectangle, taken from the RectTransform beside them, and
 * the colour they draw in.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Rect Graphic::screenRect() const {
  // Without a RectTransform the result is a default Rect.
  const RectTransform* rt = rectTransform();
  return rt ? rt->screenRect() : Rect{};
}

// Channels multiply, alpha included, so a tint can also fade the graphic.
Color Graphic::drawColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

void Graphic::Register(TypeBuilder<Graphic>& t) {
  t.field("color", &Graphic::color, "colour the graphic is drawn in (its tint)");
  t.field("raycastTarget", &Graphic::raycastTarget, "the graphic catches pointer presses (false: they pass through)");
}

ENGINE_COMPONENT(Graphic)

}  // namespace engine
