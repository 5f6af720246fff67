#pragma once
// Font: TrueType glyphs rasterised on demand into one atlas texture that every font shares (so
// a whole interface, icons and text in several faces, draws as one batch), and text layout
// (size, alignment, word wrapping, UTF-8). Characters the font lacks draw as the replacement
// glyph. Fonts are Debian's, read where the system keeps them; nothing is copied into assets.
#include <cstdint>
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
  // A face by name: "" or "DejaVu Sans" (the default), "Quicksand", "Quicksand Bold",
  // "Quicksand Medium", "FontAwesome" (icons at their private-use code points, version 4.7).
  // Throws DataError naming the name, or the file and its Debian package when it is missing.
  static std::shared_ptr<Font> named(const std::string& name);
  // Like named(), but a face that cannot be had is reported as an asset problem (a warning, and
  // an error of the asset linter) and the default font stands in, so a level still shows its text.
  static std::shared_ptr<Font> namedOrDefault(const std::string& name);
  // The names named() knows.
  static std::vector<std::string> knownNames();

  // Lays out `text` in `rect` and adds its glyph quads to the list.
  void draw(UiDrawList& list, const std::string& text, float pixelSize, const Rect& rect, TextAnchor anchor, bool wrap,
            const Color& color);
  // Width and height of the laid-out text.
  Vector2 measure(const std::string& text, float pixelSize, float wrapWidth = -1.0f);
  const Texture& atlas() const;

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
  struct Atlas;
  static Atlas& sharedAtlas();
  std::unique_ptr<Impl> impl_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  std::uint64_t generation_ = 0;  // of the atlas the cached glyphs were baked into
};

}  // namespace engine
