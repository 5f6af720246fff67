#pragma once
// What renderers hand the frame: meshes with their materials and poses, and 2D triangles for
// the interface. Plain data; the renderer turns it into GL calls.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Mesh;
class Material;
class Texture;
class Camera;

struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Matrix4 model{1.0f};
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  bool castShadows = true;
  bool receiveShadows = true;
  bool doubleSided = false;  // ribbons and billboards show both faces
  bool blend = false;        // alpha blended whatever the shader (particles, fading pieces)
  bool additive = false;     // blended by adding its light to what is behind (fire, sparks)
  Color tint{1, 1, 1, 1};    // multiplied with the material colour (particles, fades)
};

class DrawList {
 public:
  void add(const DrawItem& item) { items.push_back(item); }
  std::vector<DrawItem> items;
  const Camera* camera = nullptr;  // the camera the list is built for (billboards)
};

// A screen rectangle in pixels, origin bottom left.
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

struct UiVertex {
  Vector2 position;  // pixels, origin bottom left
  Vector2 uv;
  Color color;
  // A rounded rectangle the interface shader cuts the triangle to, anti-aliased: the vertex's
  // offset from the shape's centre in pixels, and the shape's half width, half height, corner
  // radius and the width of its soft edge (0: no shape, the triangle is drawn as it is).
  Vector2 local{0.0f};
  Vector4 shape{0.0f};
};

// Interface triangles in draw order; consecutive triangles with one texture form one batch.
class UiDrawList {
 public:
  struct Batch {
    const Texture* texture = nullptr;  // null: white
    size_t first = 0;
    size_t count = 0;
  };
  void triangle(const Texture* texture, const UiVertex& a, const UiVertex& b, const UiVertex& c);
  // Untextured triangles sample this white texel of `texture` instead, so that they batch with
  // what that texture draws (the font atlas keeps one: panels and their text become one draw, and a
  // software driver keeps far less state for a frame without texture switches).
  static void setWhiteTexel(const Texture* texture, Vector2 uv);
  // A screen's opaque background: when the list starts with one rectangle of one opaque colour,
  // untextured and uncut, over the whole of a width x height screen, its colour and the vertices
  // it takes (6); else 0. Every pixel of such a rectangle is that colour.
  std::size_t opaqueBackground(int width, int height, Color& color) const;
  // An axis-aligned rectangle with its UV rectangle.
  void rect(const Texture* texture, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color);
  // The rectangle `r` with rounded corners, its edge fading out over `softness` pixels centred on
  // the outline (1: an anti-aliased edge; more: a soft shadow). Two triangles; UVs map `uvRect`
  // to 0..1.
  void roundedRect(const Texture* texture, const Rect& r, float radius, float softness, const Color& color,
                   const Rect& uvRect);
  void clear() {
    vertices.clear();
    batches.clear();
  }
  std::vector<UiVertex> vertices;
  std::vector<Batch> batches;
};

// A rectangle of whole pixels, origin bottom left; empty when its width or height is 0.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

// An interface picture as it was drawn: its list, and the version of each batch's texture then.
struct InterfacePicture {
  UiDrawList list;
  std::vector<std::uint64_t> versions;
  void take(const UiDrawList& drawn);
};

// Where the interface `now` looks different from `before` on a width x height screen, when both
// are drawn in order over the same opaque background: the pixels of every triangle that is not
// the same in both, as it was and as it is, with a pixel's margin for the rasteriser's rounding.
// Lists of another shape (triangles added or removed, batches split otherwise) or a texture whose
// contents changed differ everywhere. Empty: the same picture.
PixelRect interfaceDamage(const InterfacePicture& before, const UiDrawList& now, int width, int height);

}  // namespace engine
