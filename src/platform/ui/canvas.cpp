#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

ENGINE_ENUM(engine::ScreenMatchMode, {"Expand", engine::ScreenMatchMode::Expand},
            {"Shrink", engine::ScreenMatchMode::Shrink},
            {"MatchWidthOrHeight", engine::ScreenMatchMode::MatchWidthOrHeight})

namespace engine {

float Canvas::scaleFactor() const {
  const InputState& in = Runtime::current().input();
  const float w = static_cast<float>(std::max(1, in.screenWidth())),
              h = static_cast<float>(std::max(1, in.screenHeight()));
  const float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::exp2(std::min(lw, lh));
    case ScreenMatchMode::Shrink: return std::exp2(std::max(lw, lh));
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  return std::exp2(lw + (lh - lw) * clamp01(matchWidthOrHeight));
}

Rect Canvas::rect() const {
  const InputState& in = Runtime::current().input();
  const float s = scaleFactor();
  return {0, 0, static_cast<float>(in.screenWidth()) / s, static_cast<float>(in.screenHeight()) / s};
}

namespace {

// Every canvas alive: the pointer asks which canvases it is over on every physics step of a drag,
// and walking every object of the scenes for them was most of that question's cost.
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Where an object comes in a walk of the loaded scenes (persistent objects first, then each scene's
// roots in order, each object before its children): its scene's rank, then the sibling indices
// from its root down. Empty for an object outside the current runtime's scenes.
std::vector<int> hierarchyPlace(const GameObject& g) {
  Runtime& rt = Runtime::current();
  const Scene* scene = g.scene();
  int rank = -1;
  if (scene == &rt.persistentScene()) rank = 0;
  for (size_t i = 0; rank < 0 && i < rt.scenes().size(); ++i) {
    if (rt.scenes()[i].get() == scene) rank = static_cast<int>(i) + 1;
  }
  if (rank < 0) return {};
  std::vector<int> place;
  for (const Transform* t = &g.transform(); t; t = t->parent()) place.push_back(t->siblingIndex());
  place.push_back(rank);
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

Canvas::Canvas() { registry().push_back(this); }
Canvas::~Canvas() { std::erase(registry(), this); }

namespace {
void gatherGraphics(const GameObject& g, std::vector<Graphic*>& out) {
  for (const auto& c : g.components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(c.get())) out.push_back(graphic);
  }
  for (const auto& child : g.children()) gatherGraphics(*child, out);
}
}  // namespace

const std::vector<Graphic*>& Canvas::graphicsInTree() const {
  const std::uint64_t version = Runtime::current().structureVersion();
  if (tree_.version != version) {
    tree_.list.clear();
    gatherGraphics(gameObject(), tree_.list);
    tree_.version = version;
  }
  return tree_.list;
}

std::vector<Canvas*> Canvas::all() {
  std::vector<std::pair<std::vector<int>, Canvas*>> placed;
  for (Canvas* c : registry()) {
    if (!c->isActiveAndEnabled()) continue;
    std::vector<int> place = hierarchyPlace(c->gameObject());
    if (!place.empty()) placed.emplace_back(std::move(place), c);
  }
  // The order of the scenes' walk, then drawing order (stable, so equal orders keep the walk's).
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> out;
  out.reserve(placed.size());
  for (const auto& p : placed) out.push_back(p.second);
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
  t.field("referenceResolution", &Canvas::referenceResolution, "the screen size the layout is made for, canvas units");
  t.field("screenMatchMode", &Canvas::screenMatchMode,
          "Expand (the reference always fits, a screen of another shape adds room), Shrink, or "
          "MatchWidthOrHeight");
  t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight,
          "with MatchWidthOrHeight: scale by the width (0), the height (1) or between, 0..1");
  t.field("sortingOrder", &Canvas::sortingOrder, "drawing order of canvases: higher draws later, on top");
}

ENGINE_COMPONENT(Canvas)

}  // namespace engine
