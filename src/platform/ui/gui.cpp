#include "platform/ui/gui.h"

#include <vector>

#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {
struct Label {
  Rect rect;
  std::string text;
  float size;
  Color color;
  TextAnchor alignment;
};
std::vector<Label>& labels() {
  static std::vector<Label> l;
  return l;
}

// Draws the canvases and then this frame's labels, and forgets the labels at the end of every
// frame whether or not anything was drawn.
class InterfaceModule : public Module {
 public:
  InterfaceModule() {
    overlay_ = Rendering::addOverlay(0, [](UiDrawList& list, int, int height) {
      for (const Canvas* c : Canvas::all()) c->draw(list);
      for (const Label& l : labels()) {
        const Rect r{l.rect.x, static_cast<float>(height) - l.rect.y - l.rect.height, l.rect.width, l.rect.height};
        Font::defaultFont()->draw(list, l.text, l.size, r, l.alignment, true, l.color);
      }
    });
  }
  ~InterfaceModule() override { Rendering::removeOverlay(overlay_); }
  void beginFrame() override { labels().clear(); }
  void endFrame() override { labels().clear(); }

 private:
  int overlay_;
};

[[maybe_unused]] const bool g_registered =
    registerModule({"interface", 950, [](Runtime&) { return std::unique_ptr<Module>(new InterfaceModule()); }});
}  // namespace

namespace GUI {
void label(const Rect& rect, const std::string& text, float fontSize, const Color& color, TextAnchor alignment) {
  labels().push_back({rect, text, fontSize, color, alignment});
}
}  // namespace GUI

}  // namespace engine
