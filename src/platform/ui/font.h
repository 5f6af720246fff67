#pragma once
// Font: TrueType glyphs rasterised on demand into one atlas texture, and text layout (size,
// alignment, word wrapping, UTF-8). Characters the font lacks draw as the replacement glyph.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace engine {

class Texture;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Font {
 public:
  ~Font();
  // Reads a TrueType file; throws DataError naming the file.
  static std::shared_ptr<Font> load(const std::string& path);
  // DejaVu Sans, found where the system keeps it; throws DataError naming the file if missing.
  static std::shared_ptr<Font> defaultFont();

  // Lays out `text` in `rect` and adds its glyph quads to the list.
  void draw(UiDrawList& list, const std::string& text, float pixelSize, const Rect& rect, TextAnchor anchor, bool wrap,
            const Color& color);
  // Width and height of the laid-out text.
  Vector2 measure(const std::string& text, float pixelSize, float wrapWidth = -1.0f);
  const Texture& atlas() const { return *atlas_; }

  static std::vector<char32_t> decodeUtf8(const std::string& text);

 private:
  struct Glyph {
    float advance = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels; y up from the baseline
    Vector2 uvMin{0.0f}, uvMax{0.0f};
  };
  struct Line {
    std::vector<char32_t> chars;
    float width = 0;
  };
  Font() = default;
  const Glyph& glyph(char32_t c, int size);
  std::vector<Line> layout(const std::string& text, int size, float wrapWidth);
  float lineHeight(int size) const;
  float ascent(int size) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<Texture> atlas_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  // Glyphs start clear of the white texel at (0, 0) and of each other by one texel.
  int shelfX_ = 2, shelfY_ = 2, shelfH_ = 0;
};

}  // namespace engine
