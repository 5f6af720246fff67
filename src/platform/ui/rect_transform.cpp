/*
 * Resolves anchors, pivot and size into rectangles, first in unscaled canvas units and then in
 * screen pixels. The laid-out rectangle comes from recursing up the parents to a canvas, with the
 * anchor arithmetic done once per level. The screen rectangle then applies the scales of the
 * element and its ancestors, and last the canvas factor. Moving an element on the screen works
 * backwards from that result and changes anchoredPosition alone. Nothing is cached, so each query
 * walks the hierarchy again.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace engine {

// With joined anchors at 0.5, a centred pivot, a sizeDelta of 100 by 100 and no offset, a parent
// of {0, 0, 200, 100} puts the pivot at (100, 50) and gives {50, 0, 100, 100}. With anchors 0 and
// 1, a sizeDelta of -20 by -20 gives 180 by 80.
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
  // A canvas on the same object comes first: its rectangle is taken as it is, and the anchors are
  // ignored.
  if (getComponent<Canvas>()) return getComponent<Canvas>()->rect();
  if (!parent) return rectIn({0, 0, 0, 0});
  if (const Canvas* c = parent->getComponent<Canvas>()) return rectIn(c->rect());
  if (const RectTransform* p = parent->getComponent<RectTransform>()) return rectIn(p->rect());
  // The parent has no layout of its own, so the element is laid out against the whole canvas.
  if (const Canvas* c = canvas()) return rectIn(c->rect());
  return rectIn({0, 0, 0, 0});
}

namespace {
// Scales a point about `pivot`; pivots are laid-out (unscaled) canvas points, so the scales of
// an element and its ancestors compose from the element outwards.
Vector2 scaleAbout(Vector2 p, Vector2 pivot, Vector2 s) { return pivot + (p - pivot) * s; }

Vector2 scaleOf(const GameObject& g) {
  const Vector3& s = g.transform().localScale();
  return {s.x, s.y};
}
}  // namespace

Rect RectTransform::screenRect() const {
  const Canvas* c = canvas();
  const float s = c ? c->scaleFactor() : 1.0f;
  const Rect r = rect();
  Vector2 mn = r.min(), mx = r.max();
  // The walk goes from the element outwards and stops before the canvas object, whose scale is
  // left out. A span of 0 to 100 at scale 0.5 about 50 becomes 25 to 75; a parent at scale 2 about
  // 50 then makes it 0 to 100.
  for (const GameObject* g = &gameObject(); g && !g->getComponent<Canvas>(); g = g->parent()) {
    const RectTransform* rt = g->getComponent<RectTransform>();
    if (!rt) continue;
    const Vector2 scale = scaleOf(*g);
    if (scale == Vector2(1.0f)) continue;
    const Rect own = rt->rect();
    const Vector2 about = own.min() + Vector2(own.width, own.height) * rt->pivot;
    mn = scaleAbout(mn, about, scale);
    mx = scaleAbout(mx, about, scale);
  }
  // A negative scale swaps the two corners, so they are sorted again to keep width and height from
  // going negative.
  const Vector2 lo = glm::min(mn, mx) * s, hi = glm::max(mn, mx) * s;
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::scaleInCanvas() const {
  Vector2 total(1.0f);
  for (const GameObject* g = &gameObject(); g && !g->getComponent<Canvas>(); g = g->parent()) total *= scaleOf(*g);
  return total;
}

Vector2 RectTransform::screenPosition() const {
  const Rect r = screenRect();
  return Vector2(r.x, r.y) + Vector2(r.width, r.height) * pivot;
}

// The pixel distance is turned back into canvas units: with a canvas factor of 2 and ancestors
// scaled by 1.5, a move of 30 pixels adds 10 to anchoredPosition.
void RectTransform::setScreenPosition(Vector2 pixels) {
  const Canvas* c = canvas();
  const float s = c && c->scaleFactor() > 0.0f ? c->scaleFactor() : 1.0f;
  // The pivot moves by the ancestors' scale times the offset; its own scale leaves it in place.
  Vector2 outer(1.0f);
  if (const GameObject* p = gameObject().parent(); p && !getComponent<Canvas>()) {
    if (const RectTransform* prt = p->getComponent<RectTransform>(); prt && !p->getComponent<Canvas>())
      outer = prt->scaleInCanvas();
  }
  // The lower bound keeps the division below finite when an ancestor is scaled to zero.
  outer = glm::max(glm::abs(outer), Vector2(1e-6f));
  anchoredPosition += (pixels - screenPosition()) / (s * outer);
}

Canvas* RectTransform::canvas() const { return getComponentInParent<Canvas>(); }

void RectTransform::Register(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin, "lower-left anchor as a share of the parent's rectangle, 0..1 each");
  t.field("anchorMax", &RectTransform::anchorMax, "upper-right anchor as a share of the parent's rectangle, 0..1 each");
  t.field("pivot", &RectTransform::pivot,
          "the point the rectangle is placed and scaled about, as a share of its size, 0..1 each");
  t.field("sizeDelta", &RectTransform::sizeDelta,
          "size beyond the anchors' span, canvas units (the size itself with joined anchors)");
  t.field("anchoredPosition", &RectTransform::anchoredPosition, "offset of the pivot from the anchors, canvas units");
}

ENGINE_COMPONENT(RectTransform)

}  // namespace engine
