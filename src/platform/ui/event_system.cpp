#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {
// Whether a walk down from the canvas's object enters `g`: every object on the way is active.
bool reached(const GameObject& g, const GameObject& canvas) {
  for (const GameObject* o = &g;; o = o->parent()) {
    if (!o->activeInHierarchy()) return false;
    if (o == &canvas) return true;
  }
}
}  // namespace

namespace EventSystem {

// Each canvas's graphics in the order of a walk of its hierarchy; one in an inactive object (or
// under one) is passed over, as the walk would not enter it.
std::vector<Graphic*> raycastAll(Vector2 screenPoint) {
  std::vector<Graphic*> hits;
  for (Canvas* c : Canvas::all()) {
    for (Graphic* graphic : c->graphicsInTree()) {
      if (!graphic->enabled() || !graphic->raycastTarget || !reached(graphic->gameObject(), c->gameObject())) continue;
      // An element scaled to nothing (a pop-in before it starts) has nothing to touch.
      const Rect r = graphic->screenRect();
      if (r.width > 0.0f && r.height > 0.0f && r.contains(screenPoint)) hits.push_back(graphic);
    }
  }
  std::reverse(hits.begin(), hits.end());  // drawn last is in front
  return hits;
}

bool isPointerOverUI() { return !raycastAll(Runtime::current().input().pointerPosition()).empty(); }

}  // namespace EventSystem
}  // namespace engine
