#include "platform/ui/event_system.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {
// The hit test runs at every physics step of a drag over every element of every canvas: whether
// a component is an interface graphic is asked once per type, not cast for each component.
Graphic* asGraphic(Component& c) {
  static std::unordered_map<std::type_index, bool> graphicTypes;
  const std::type_index type(typeid(c));
  auto it = graphicTypes.find(type);
  if (it == graphicTypes.end()) it = graphicTypes.emplace(type, dynamic_cast<Graphic*>(&c) != nullptr).first;
  return it->second ? static_cast<Graphic*>(&c) : nullptr;
}

void collect(const GameObject& g, Vector2 p, std::vector<Graphic*>& out) {
  if (!g.activeInHierarchy()) return;
  for (const auto& c : g.components()) {
    Graphic* graphic = asGraphic(*c);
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
