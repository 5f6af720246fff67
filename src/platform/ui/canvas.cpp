#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

float Canvas::scaleFactor() const {
  const InputState& in = Runtime::current().input();
  const float w = static_cast<float>(std::max(1, in.screenWidth())),
              h = static_cast<float>(std::max(1, in.screenHeight()));
  const float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
  return std::exp2(lw + (lh - lw) * clamp01(matchWidthOrHeight));
}

Rect Canvas::rect() const {
  const InputState& in = Runtime::current().input();
  const float s = scaleFactor();
  return {0, 0, static_cast<float>(in.screenWidth()) / s, static_cast<float>(in.screenHeight()) / s};
}

std::vector<Canvas*> Canvas::all() {
  std::vector<Canvas*> out;
  for (Canvas* c : findObjectsOfType<Canvas>(false)) {
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

namespace {
void drawTree(const GameObject& g, UiDrawList& list, float scale) {
  if (!g.activeInHierarchy()) return;
  for (const auto& c : g.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(c.get());
    if (!graphic || !graphic->enabled()) continue;
    // Scaled elements draw their text, corners and outlines scaled with them.
    const RectTransform* rt = graphic->rectTransform();
    const Vector2 s = rt ? glm::abs(rt->scaleInCanvas()) : Vector2(1.0f);
    const float k = std::min(s.x, s.y);
    if (k <= 1e-4f) continue;
    graphic->draw(list, graphic->screenRect(), scale * k);
  }
  for (const auto& child : g.children()) drawTree(*child, list, scale);
}
}  // namespace

void Canvas::draw(UiDrawList& list) const { drawTree(gameObject(), list, scaleFactor()); }

void Canvas::Register(TypeBuilder<Canvas>& t) {
  t.field("referenceResolution", &Canvas::referenceResolution);
  t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  t.field("sortingOrder", &Canvas::sortingOrder);
}

ENGINE_COMPONENT(Canvas)

}  // namespace engine
