#pragma once
// Renderer: the base of every component that draws a mesh, and the render module that draws
// the frame into the open window (and nothing at all when no window is open).
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

class Renderer : public Component {
 public:
  // The renderer's own materials: the first access copies the shared ones, so that changing
  // them changes this renderer only.
  std::vector<std::shared_ptr<Material>>& materials();
  Material& material();
  // The materials as loaded, possibly shared with other renderers.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> list);
  void setSharedMaterial(std::shared_ptr<Material> m);
  void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }

  bool castShadows = true;
  bool receiveShadows = true;

  // Adds what this renderer draws this frame.
  virtual void submit(DrawList& list) = 0;
  // The world-space box around what it draws; a renderer with nothing to draw gives its
  // object's position.
  virtual MeshBounds bounds() const;
  // The world box around `local` (a mesh's own bounds) carried by `model`.
  static MeshBounds worldBounds(const MeshBounds& local, const Matrix4& model);

  void copyStateFrom(const Component& original) override;
  static void Register(TypeBuilder<Renderer>& t);

 protected:
  // Adds the mesh once per material (a mesh with several materials splits its triangles).
  void submitMesh(DrawList& list, const Mesh& mesh, const Matrix4& model, Color tint = Color(),
                  bool doubleSided = false, bool blend = false);

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsMaterials_ = false;
};

// The ambient light every lit surface receives, and the size of the light's shadow map
// (0 turns shadows off: the reduced quality setting lowers it).
namespace RenderSettings {
Color ambientLight();
void setAmbientLight(const Color& c);
int shadowMapSize();  // pixels a side; default 1024
void setShadowMapSize(int pixels);
// Off: every light draws hard shadow edges, whatever it asks for.
bool softShadows();
void setSoftShadows(bool on);
// Samples a pixel of the scene takes (1: no anti-aliasing; at most what the driver offers).
int antiAliasing();
void setAntiAliasing(int samples);
// The fraction of the window's pixels along each side the scene is drawn at before it is scaled
// up to the window (0.25..1). The interface always draws at the window's own size.
float renderScale();
void setRenderScale(float scale);
// On (the default): a frame of nothing but an interface over its own opaque background is drawn
// again only where it changed since the frame before. Off: every frame is drawn whole.
bool partialRedraws();
void setPartialRedraws(bool on);
}  // namespace RenderSettings

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int cameras = 0;
};

namespace Rendering {
// What the last drawn frame cost.
const RenderStats& lastFrame();
// Adds a pass drawn over every camera, in `order`: the interface and the immediate labels.
// The function fills the list for a screen of the given pixel size.
int addOverlay(int order, std::function<void(UiDrawList&, int width, int height)> draw);
void removeOverlay(int id);
// Off: frames go undrawn (the window keeps its last picture). A headless run that wants the pixels
// of only some frames (a screenshot, a test's shots) plays the others at simulation speed; nothing
// the game does depends on a frame being drawn. On by default.
bool drawing();
void setDrawing(bool on);
}  // namespace Rendering

}  // namespace engine
