#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace engine {

Rect RectTransform::rectIn(const Rect& parent) const {
  const Vector2 pmin = parent.min(), psize(parent.width, parent.height);
  const Vector2 amin = pmin + anchorMin * psize, amax = pmin + anchorMax * psize;
  const Vector2 size = (amax - amin) + sizeDelta;
  const Vector2 pivotAt = amin + (amax - amin) * pivot + anchoredPosition;
  const Vector2 mn = pivotAt - size * pivot;
  return {mn.x, mn.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  const GameObject* parent = gameObject().parent();
  if (getComponent<Canvas>()) return getComponent<Canvas>()->rect();
  if (!parent) return rectIn({0, 0, 0, 0});
  if (const Canvas* c = parent->getComponent<Canvas>()) return rectIn(c->rect());
  if (const RectTransform* p = parent->getComponent<RectTransform>()) return rectIn(p->rect());
  if (const Canvas* c = canvas()) return rectIn(c->rect());
  return rectIn({0, 0, 0, 0});
}

Rect RectTransform::screenRect() const {
  const Canvas* c = canvas();
  const float s = c ? c->scaleFactor() : 1.0f;
  const Rect r = rect();
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vector2 RectTransform::screenPosition() const {
  const Rect r = screenRect();
  return Vector2(r.x, r.y) + Vector2(r.width, r.height) * pivot;
}

void RectTransform::setScreenPosition(Vector2 pixels) {
  const Canvas* c = canvas();
  const float s = c && c->scaleFactor() > 0.0f ? c->scaleFactor() : 1.0f;
  anchoredPosition += (pixels - screenPosition()) / s;
}

Canvas* RectTransform::canvas() const { return getComponentInParent<Canvas>(); }

void RectTransform::Register(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin);
  t.field("anchorMax", &RectTransform::anchorMax);
  t.field("pivot", &RectTransform::pivot);
  t.field("sizeDelta", &RectTransform::sizeDelta);
  t.field("anchoredPosition", &RectTransform::anchoredPosition);
}

ENGINE_COMPONENT(RectTransform)

}  // namespace engine
