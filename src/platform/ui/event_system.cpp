#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {
void collect(const GameObject& g, Vector2 p, std::vector<Graphic*>& out) {
  if (!g.activeInHierarchy()) return;
  for (const auto& c : g.components()) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (!graphic || !graphic->enabled() || !graphic->raycastTarget) continue;
    // An element scaled to nothing (a pop-in before it starts) has nothing to touch.
    const Rect r = graphic->screenRect();
    if (r.width > 0.0f && r.height > 0.0f && r.contains(p)) out.push_back(graphic);
  }
  for (const auto& child : g.children()) collect(*child, p, out);
}
}  // namespace

namespace EventSystem {

std::vector<Graphic*> raycastAll(Vector2 screenPoint) {
  std::vector<Graphic*> hits;
  for (Canvas* c : Canvas::all()) collect(c->gameObject(), screenPoint, hits);
  std::reverse(hits.begin(), hits.end());  // drawn last is in front
  return hits;
}

bool isPointerOverUI() { return !raycastAll(Runtime::current().input().pointerPosition()).empty(); }

}  // namespace EventSystem
}  // namespace engine
