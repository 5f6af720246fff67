/*
 * Draws a picture or plain coloured rectangle, whole or partly filled, with optional rounded
 * corners and a drop shadow. draw() lays down the shadow first, then either the full shape or the
 * part that fillAmount leaves. Straight fills shrink the rectangle, while radial ones are built as
 * a fan of triangles around its centre. The sprite and its path are set together by
 * setSpritePath(), and copyStateFrom() carries both to a copy.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

ENGINE_ENUM(engine::ImageType, {"Simple", engine::ImageType::Simple}, {"Filled", engine::ImageType::Filled})
ENGINE_ENUM(engine::FillMethod, {"Horizontal", engine::FillMethod::Horizontal},
            {"Vertical", engine::FillMethod::Vertical}, {"Radial360", engine::FillMethod::Radial360})

namespace engine {

// An empty path clears the sprite, and the null texture then draws as plain colour.
void Image::setSpritePath(const std::string& relativePath) {
  spritePath_ = relativePath;
  sprite = relativePath.empty() ? nullptr : Texture::assetOrStandIn(relativePath);
}

namespace {
constexpr float kPi = 3.14159265358979f;

// The point where a ray from the rectangle's centre at `angle` (clockwise from up) leaves it.
Vector2 edgePoint(const Rect& r, float angle, Vector2& uv) {
  const Vector2 d(std::sin(angle), std::cos(angle));
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  // Distance to whichever side the ray meets first. A ray nearly parallel to a pair of sides gets
  // a huge distance for them, which avoids dividing by zero and lets the other pair win.
  const float t =
      std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f, std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f);
  const Vector2 p = r.center() + d * t;
  uv = Vector2((p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f));
  return p;
}

// Cuts the fill into 64 equal steps, plus a cut at each corner it passes, and draws a triangle
// from the centre for each slice.
void radial(UiDrawList& list, const Texture* tex, const Rect& r, float amount, bool clockwise, const Color& c) {
  const float end = amount * 2 * kPi;
  std::vector<float> angles;
  for (int i = 0; i <= 64; ++i) angles.push_back(end * static_cast<float>(i) / 64.0f);
  // The corners, so that the fill keeps the rectangle's sharp outline.
  const float ca = std::atan2(r.width, r.height);
  // Angles of the four corners, clockwise from the top. For a square, ca is 45 degrees; a half
  // fill ends at 180, so it takes in the corners at 45 and 135 and leaves out 225 and 315.
  for (float corner : {ca, kPi - ca, kPi + ca, 2 * kPi - ca}) {
    if (corner < end) angles.push_back(corner);
  }
  // Slices join neighbouring angles, so the corners have to be sorted in among the even steps.
  std::sort(angles.begin(), angles.end());
  const UiVertex centre{r.center(), {0.5f, 0.5f}, c};
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    // Negating the angles mirrors the fan; the corners lie symmetrically about the vertical, so
    // the cuts still hit them.
    const float a0 = clockwise ? angles[i] : -angles[i], a1 = clockwise ? angles[i + 1] : -angles[i + 1];
    Vector2 uv0, uv1;
    const Vector2 p0 = edgePoint(r, a0, uv0), p1 = edgePoint(r, a1, uv1);
    list.triangle(tex, centre, {p0, uv0, c}, {p1, uv1, c});
  }
}
}  // namespace

void Image::draw(UiDrawList& list, const Rect& r, float scale) const {
  const Texture* tex = sprite.get();
  const Color c = drawColor();
  // Wholly transparent (a panel that only catches presses, one faded out): it would leave every
  // pixel as it is, and a software rasteriser would still shade and blend each one of them.
  if (c.a <= 0.0f) return;
  const float radius = cornerRadius * scale;
  if (shadowColor.a > 0.0f) {
    const float soft = std::max(1.0f, shadowSoftness * scale);
    const Rect s{r.x + shadowOffset.x * scale, r.y + shadowOffset.y * scale, r.width, r.height};
    // Scaled by the image's own alpha so that the shadow fades along with it.
    const Color sc{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * c.a};
    list.roundedRect(nullptr, s, radius, soft, sc, s);
  }
  // A sharp rectangle stays pixel-exact; rounded ones get a one-pixel anti-aliased edge.
  auto shape = [&](const Rect& part) {
    // UVs come from the part's place in the whole rectangle, so a fill crops the picture instead
    // of squeezing it: the left half gets u from 0 to 0.5.
    if (radius > 0.0f)
      list.roundedRect(tex, part, radius, 1.0f, c, r);
    else
      list.rect(tex, part.min(), part.max(),
                (part.min() - r.min()) / glm::max(Vector2(r.width, r.height), Vector2(1e-6f)),
                (part.max() - r.min()) / glm::max(Vector2(r.width, r.height), Vector2(1e-6f)), c);
  };
  if (imageType == ImageType::Simple) {
    shape(r);
    return;
  }
  const float f = clamp01(fillAmount);
  if (f <= 0.0f) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      const float w = r.width * f;
      // At x 10 and width 200, a fill of 0.25 is 50 wide and starts at 10 from the left, or at 160
      // for a nonzero origin.
      const float x0 = fillOrigin == 0 ? r.x : r.x + r.width - w;
      shape({x0, r.y, w, r.height});
      break;
    }
    case FillMethod::Vertical: {
      const float h = r.height * f;
      const float y0 = fillOrigin == 0 ? r.y : r.y + r.height - h;
      shape({r.x, y0, r.width, h});
      break;
    }
    case FillMethod::Radial360: radial(list, tex, r, f, fillClockwise, c); break;
  }
}

// `original` must be an Image, as the cast is unchecked. Both members are assigned directly,
// without going through the setter and its texture lookup.
void Image::copyStateFrom(const Component& original) {
  const auto& o = static_cast<const Image&>(original);
  sprite = o.sprite;
  spritePath_ = o.spritePath_;
}

void Image::Register(TypeBuilder<Image>& t) {
  t.inherit<Graphic>();
  t.field(
      "imageType", &Image::imageType,
      "Simple (the whole image) or Filled (only fillAmount of it); \"type\" names the component in data");  // "type"
                                                                                                            // names the
                                                                                                            // component
                                                                                                            // in scene
                                                                                                            // data
  t.field("fillMethod", &Image::fillMethod, "Filled: the direction the image fills in: Horizontal, Vertical or radial");
  t.field("fillAmount", &Image::fillAmount, "Filled: the share shown, 0..1");
  t.field("fillOrigin", &Image::fillOrigin,
          "where filling starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial: from the top");
  t.field("fillClockwise", &Image::fillClockwise, "radial fills turn clockwise");
  t.field("cornerRadius", &Image::cornerRadius,
          "rounding of the corners, canvas units; 0: sharp, half the short side: a pill or circle");
  t.field("shadowColor", &Image::shadowColor, "colour of the drop shadow; transparent: no shadow");
  t.field("shadowOffset", &Image::shadowOffset, "offset of the drop shadow, canvas units");
  t.field("shadowSoftness", &Image::shadowSoftness, "canvas units over which the shadow fades out");
  // Registered through the getter and setter, so that setting the path also updates the texture.
  t.property("sprite", &Image::spritePath, &Image::setSpritePath,
             "the picture: a texture path under the assets; empty: a plain rectangle of the colour");
}

ENGINE_COMPONENT(Image)

}  // namespace engine
