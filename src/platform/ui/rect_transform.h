#pragma once
// RectTransform: the layout of an interface element inside its parent's rectangle, in canvas
// units (the canvas scales them to pixels): anchors as fractions of the parent, a pivot as a
// fraction of the element, a size added to the anchored span and an offset of the pivot. The
// object's scale (x and y) shrinks or grows the element and its children about its pivot, as
// press feedback and pop-in tweens do; layout ignores it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/render/draw_list.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 anchoredPosition{0.0f, 0.0f};

  // The rectangle in canvas units inside a parent rectangle.
  Rect rectIn(const Rect& parent) const;
  // The laid-out rectangle in canvas units (nested RectTransforms up to the canvas), unscaled.
  Rect rect() const;
  // Where the element is drawn and takes pointer rays: the laid-out rectangle scaled by this
  // object's and its ancestors' scale, in screen pixels, origin bottom left.
  Rect screenRect() const;
  // The product of this object's and its ancestors' scale below the canvas (x and y).
  Vector2 scaleInCanvas() const;
  // Where the pivot is on the screen, in pixels; setting it moves the element there (an icon that
  // follows the finger).
  Vector2 screenPosition() const;
  void setScreenPosition(Vector2 pixels);
  Canvas* canvas() const;

  static void Register(TypeBuilder<RectTransform>& t);
};

}  // namespace engine
