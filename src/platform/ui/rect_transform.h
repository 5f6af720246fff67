#pragma once
// RectTransform: the layout of an interface element inside its parent's rectangle, in canvas
// units (the canvas scales them to pixels): anchors as fractions of the parent, a pivot as a
// fraction of the element, a size added to the anchored span and an offset of the pivot.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/render/draw_list.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 anchoredPosition{0.0f, 0.0f};

  // The rectangle in canvas units inside a parent rectangle.
  Rect rectIn(const Rect& parent) const;
  // The rectangle in canvas units (nested RectTransforms up to the canvas).
  Rect rect() const;
  // The rectangle in screen pixels, origin bottom left.
  Rect screenRect() const;
  // Where the pivot is on the screen, in pixels; setting it moves the element there (an icon that
  // follows the finger).
  Vector2 screenPosition() const;
  void setScreenPosition(Vector2 pixels);
  Canvas* canvas() const;

  static void Register(TypeBuilder<RectTransform>& t);
};

}  // namespace engine
