#pragma once
// Canvas: the root of an interface drawn over every camera. Its elements are laid out against
// a reference resolution (720 x 1280) and scaled to the window. By default the canvas expands:
// the whole reference rectangle always fits the screen, and a screen of another shape adds room
// along its longer side (a tall phone more height, a tablet more width), so nothing laid out for
// the reference shape overlaps or leaves the screen. It can instead blend between matching the
// width and matching the height.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/render/draw_list.h"

namespace engine {

class Graphic;

// Expand: the reference fits inside the screen; Shrink: the screen fits inside the reference;
// MatchWidthOrHeight: a blend of the two sides by `matchWidthOrHeight`.
enum class ScreenMatchMode { Expand, Shrink, MatchWidthOrHeight };

class Canvas final : public Component {
 public:
  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;  // every canvas is made through its constructor, which registers it
  Canvas& operator=(const Canvas&) = default;

  Vector2 referenceResolution{720.0f, 1280.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;  // higher draws later, on top

  // Canvas units to pixels for the current screen.
  float scaleFactor() const;
  // The whole canvas in canvas units.
  Rect rect() const;

  // Every active canvas, in drawing order.
  static std::vector<Canvas*> all();
  // Adds this canvas's elements to the list, back to front.
  void draw(UiDrawList& list) const;
  // The graphics of this canvas's hierarchy in the order of a walk from it (an object's before its
  // children's), active or not: kept until an object or component joins, leaves or moves.
  const std::vector<Graphic*>& graphicsInTree() const;

  static void Register(TypeBuilder<Canvas>& t);

 private:
  // A copied canvas gathers its own.
  struct TreeGraphics {
    std::uint64_t version = 0;
    std::vector<Graphic*> list;
    TreeGraphics() = default;
    TreeGraphics(const TreeGraphics&) {}
    TreeGraphics& operator=(const TreeGraphics&) {
      version = 0;
      list.clear();
      return *this;
    }
  };
  mutable TreeGraphics tree_;
};

}  // namespace engine
