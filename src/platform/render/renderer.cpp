// The Renderer component (materials, bounds) and the interface draw list; the device that draws
// is in render_device.cpp.
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <tuple>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/shaders.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

namespace engine {

// --- Renderer component ------------------------------------------------------------------------

std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  // The first call swaps each shared pointer for a private copy, and an empty slot gets a default
  // Material, so callers never meet a null here. The flag keeps later calls from copying again,
  // which would drop changes already made.
  if (!ownsMaterials_) {
    for (auto& m : materials_) m = std::make_shared<Material>(m ? *m : Material());
    ownsMaterials_ = true;
  }
  return materials_;
}

Material& Renderer::material() {
  // An empty list gets one fresh default material. It is shared with nobody, so it is marked as
  // owned and materials() has nothing to copy.
  if (materials_.empty()) {
    materials_.push_back(std::make_shared<Material>());
    ownsMaterials_ = true;
  }
  return *materials()[0];
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  ownsMaterials_ = false;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.resize(1);
  // Only slot 0 changes, but clearing the flag makes the next materials() call copy the whole list
  // again. Do not hold a Material reference from an earlier call across this one.
  materials_[0] = std::move(m);
  ownsMaterials_ = false;
}

void Renderer::copyStateFrom(const Component& original) {
  // The cast is unchecked, so the caller must pass a Renderer. Only the pointers are copied, so
  // both renderers refer to the same Material objects for now.
  const auto& o = static_cast<const Renderer&>(original);
  materials_ = o.materials_;
  ownsMaterials_ = false;  // a copy gets its own materials on first access, like any renderer
}

void Renderer::submitMesh(DrawList& list, const Mesh& mesh, const Matrix4& model, Color tint, bool doubleSided,
                          bool blend) {
  // Static because the draw items keep a raw pointer to it after this call returns. The mesh and
  // the renderer's materials must likewise outlive the use of the list.
  static const Material fallback;
  // At least one pass, so a renderer without materials still submits its first sub-mesh with the
  // fallback.
  const int count = std::max<int>(1, static_cast<int>(materials_.size()));
  for (int i = 0; i < count; ++i) {
    DrawItem item;
    item.mesh = &mesh;
    item.material = i < static_cast<int>(materials_.size()) && materials_[static_cast<size_t>(i)]
                        ? materials_[static_cast<size_t>(i)].get()
                        : &fallback;
    item.model = model;
    const Mesh::SubMesh sub = mesh.submesh(i);
    item.firstIndex = sub.first;
    item.indexCount = sub.count;
    item.castShadows = castShadows;
    item.receiveShadows = receiveShadows;
    item.tint = tint;
    item.doubleSided = doubleSided;
    item.blend = blend;
    list.add(item);
  }
}

MeshBounds Renderer::bounds() const {
  const Vector3 p = transform().position();
  return {p, p};
}

MeshBounds Renderer::worldBounds(const MeshBounds& local, const Matrix4& model) {
  MeshBounds out;
  // All eight corners are carried over because a rotation can make any of them the outermost. The
  // bits of the number pick the sides: corner 5 (binary 101) is max x, min y, max z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 c((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                    (corner & 4) ? local.max.z : local.min.z);
    const Vector3 w = Vector3(model * Vector4(c, 1.0f));
    // Corner 0 seeds both ends, so the result never depends on what a new MeshBounds holds.
    out.min = corner == 0 ? w : glm::min(out.min, w);
    out.max = corner == 0 ? w : glm::max(out.max, w);
  }
  return out;
}

void Renderer::Register(TypeBuilder<Renderer>& t) {
  t.field("materials", &Renderer::materials_,
          "the materials drawn, one per sub-mesh: each a material file's path, a colour \"#rrggbb\" or an object");
  t.property("material", &Renderer::sharedMaterial, &Renderer::setSharedMaterial,
             "the one material of a single-mesh renderer: a material file's path, a colour \"#rrggbb\" or an object");
  t.field("castShadows", &Renderer::castShadows, "the object casts shadows");
  t.field("receiveShadows", &Renderer::receiveShadows, "shadows fall on the object");
}

ENGINE_COMPONENT(Renderer)

// --- UI draw list ------------------------------------------------------------------------------

namespace {
// One white texel shared by every UiDrawList. The pointer is not owned, so the texture has to stay
// alive while it is set here.
const Texture* g_whiteTexelTexture = nullptr;
Vector2 g_whiteTexel{0.0f, 0.0f};
}  // namespace

void UiDrawList::setWhiteTexel(const Texture* texture, Vector2 uv) {
  g_whiteTexelTexture = texture;
  g_whiteTexel = uv;
}

void UiDrawList::triangle(const Texture* texture, const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  // An untextured triangle is pointed at the white texel, so it can join a batch that uses the
  // same texture. The inner call has a non-null texture and so goes no deeper.
  if (!texture && g_whiteTexelTexture) {
    triangle(g_whiteTexelTexture, {a.position, g_whiteTexel, a.color, a.local, a.shape},
             {b.position, g_whiteTexel, b.color, b.local, b.shape},
             {c.position, g_whiteTexel, c.color, c.local, c.shape});
    return;
  }
  // Only the last batch is ever extended, which keeps triangles in the order they were added. Two
  // rectangles with one texture in a row make a single batch of 12 vertices; a different texture
  // between them makes three batches.
  if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, vertices.size(), 0});
  vertices.insert(vertices.end(), {a, b, c});
  batches.back().count += 3;
}

// Recognises a list that opens with one solid, opaque rectangle over the whole screen. Returns the
// 6 vertices it takes, or 0 with `color` left untouched.
std::size_t UiDrawList::opaqueBackground(int width, int height, Color& color) const {
  constexpr std::size_t kRect = 6;
  if (!g_whiteTexelTexture || vertices.size() < kRect || batches.empty() || batches.front().first != 0 ||
      batches.front().count < kRect || batches.front().texture != g_whiteTexelTexture)
    return 0;
  const UiVertex& first = vertices[0];
  if (first.color.a != 1.0f) return 0;
  Vector2 mn(1e30f), mx(-1e30f);
  for (std::size_t i = 0; i < kRect; ++i) {
    const UiVertex& v = vertices[i];
    // A non-zero shape would give soft or rounded edges, and another uv would sample something
    // other than the white texel, so neither counts as a plain fill.
    if (v.color != first.color || v.shape != Vector4(0.0f) || v.uv != g_whiteTexel) return 0;
    mn = glm::min(mn, v.position);
    mx = glm::max(mx, v.position);
  }
  // The two halves of one rectangle, as rect() makes them: (a, b, c) and (a, c, d).
  const UiVertex* v = vertices.data();
  if (v[0].position != v[3].position || v[2].position != v[4].position) return 0;
  // Each corner of the bounding box must be one of the four distinct vertices. Without this a
  // slanted or folded quad with the right extent would pass as a full rectangle.
  for (const Vector2 corner : {Vector2(mn.x, mn.y), Vector2(mx.x, mn.y), Vector2(mx.x, mx.y), Vector2(mn.x, mx.y)}) {
    if (corner != v[0].position && corner != v[1].position && corner != v[2].position && corner != v[5].position)
      return 0;
  }
  if (mn.x > 0.0f || mn.y > 0.0f || mx.x < static_cast<float>(width) || mx.y < static_cast<float>(height)) return 0;
  color = first.color;
  return kRect;
}

namespace {
std::uint64_t versionOf(const Texture* t) { return t ? t->version() : 0; }
}  // namespace

void InterfacePicture::take(const UiDrawList& drawn) {
  list.vertices.assign(drawn.vertices.begin(), drawn.vertices.end());
  list.batches.assign(drawn.batches.begin(), drawn.batches.end());
  versions.clear();
  // A texture can change its content behind the same pointer, so its version is stored beside each
  // batch for interfaceDamage() to compare.
  for (const UiDrawList::Batch& b : drawn.batches) versions.push_back(versionOf(b.texture));
}

PixelRect interfaceDamage(const InterfacePicture& before, const UiDrawList& now, int width, int height) {
  const PixelRect all{0, 0, width, height};
  const UiDrawList& was = before.list;
  // Triangles are compared by position in the list, which means something only when both pictures
  // have the same vertices and batches in number. Otherwise the whole screen counts as changed.
  if (was.vertices.size() != now.vertices.size() || was.batches.size() != now.batches.size() ||
      before.versions.size() != now.batches.size())
    return all;
  for (size_t i = 0; i < now.batches.size(); ++i) {
    const UiDrawList::Batch &a = was.batches[i], &b = now.batches[i];
    if (a.texture != b.texture || a.first != b.first || a.count != b.count ||
        before.versions[i] != versionOf(b.texture))
      return all;
  }
  Vector2 mn(1e30f), mx(-1e30f);
  bool changed = false;
  const auto cover = [&](const UiVertex* t) {
    for (int k = 0; k < 3; ++k) {
      if (!std::isfinite(t[k].position.x) || !std::isfinite(t[k].position.y)) {
        // A NaN or infinite position has no usable extent, so the box is opened to everything.
        // Later triangles cannot shrink it again.
        mn = Vector2(-1e30f);
        mx = Vector2(1e30f);
        return;
      }
      mn = glm::min(mn, t[k].position);
      mx = glm::max(mx, t[k].position);
    }
  };
  for (size_t i = 0; i + 3 <= now.vertices.size(); i += 3) {
    // Bit for bit: the same bits draw the same pixels.
    if (std::memcmp(&was.vertices[i], &now.vertices[i], 3 * sizeof(UiVertex)) == 0) continue;
    changed = true;
    // Both places count: the old one has to be painted over and the new one drawn.
    cover(&was.vertices[i]);
    cover(&now.vertices[i]);
  }
  if (!changed) return {};
  // The box is rounded outwards with a pixel to spare: x from 10.4 to 20.2 becomes 9 to 22, a
  // width of 13. The -1e30 that cover() may leave would not fit an int, hence the limit before the
  // cast.
  const int x0 = std::clamp(static_cast<int>(std::floor(std::max(mn.x, -1e9f))) - 1, 0, width);
  const int y0 = std::clamp(static_cast<int>(std::floor(std::max(mn.y, -1e9f))) - 1, 0, height);
  const int x1 = std::clamp(static_cast<int>(std::ceil(std::min(mx.x, 1e9f))) + 1, 0, width);
  const int y1 = std::clamp(static_cast<int>(std::ceil(std::min(mx.y, 1e9f))) + 1, 0, height);
  if (x1 <= x0 || y1 <= y0) return {};  // all of it off the screen
  return {x0, y0, x1 - x0, y1 - y0};
}

void UiDrawList::roundedRect(const Texture* texture, const Rect& r, float radius, float softness, const Color& c,
                             const Rect& uvRect) {
  // Kept above zero because the UI fragment shader applies the rounded outline only when the
  // shape's last component is positive, and divides by it.
  softness = std::max(softness, 1e-3f);
  const Vector2 half(r.width * 0.5f, r.height * 0.5f), centre = r.center();
  // The radius cannot exceed half the shorter side: a 100 by 20 rectangle asked for 30 gets 10.
  const Vector4 shape(half.x, half.y, std::clamp(radius, 0.0f, std::min(half.x, half.y)), softness);
  // The quad reaches past the outline by half the soft edge, and a pixel for the rasteriser.
  const Vector2 grow(softness * 0.5f + 1.0f);
  const Vector2 mn = centre - half - grow, mx = centre + half + grow;
  auto vertex = [&](Vector2 p) {
    // The uv follows from where the corner lies within uvRect, so corners pushed outwards may fall
    // slightly outside 0..1. The lower limit avoids dividing by an empty uvRect.
    const Vector2 uv((p.x - uvRect.x) / std::max(uvRect.width, 1e-6f),
                     (p.y - uvRect.y) / std::max(uvRect.height, 1e-6f));
    return UiVertex{p, uv, c, p - centre, shape};
  };
  const UiVertex v00 = vertex(mn), v10 = vertex({mx.x, mn.y}), v11 = vertex(mx), v01 = vertex({mn.x, mx.y});
  triangle(texture, v00, v10, v11);
  triangle(texture, v00, v11, v01);
}

void UiDrawList::rect(const Texture* texture, Vector2 mn, Vector2 mx, Vector2 uvMin, Vector2 uvMax, const Color& c) {
  const UiVertex v00{mn, uvMin, c}, v10{{mx.x, mn.y}, {uvMax.x, uvMin.y}, c}, v11{mx, uvMax, c},
      v01{{mn.x, mx.y}, {uvMin.x, uvMax.y}, c};
  // opaqueBackground() relies on this vertex order and on both triangles sharing the v00 to v11
  // diagonal, so change the two together.
  triangle(texture, v00, v10, v11);
  triangle(texture, v00, v11, v01);
}

}  // namespace engine
