/*
 * Turns UTF-8 text into textured quads. draw() and measure() round the size to whole pixels and
 * call layout(), which decodes the text and breaks it into lines, asking glyph() for advances.
 * glyph() bakes a character through stb_truetype the first time a font needs it at a size, packs
 * it into the static atlas the fonts share, and remembers its place in the font's own map. A
 * generation number keeps those maps in step with the atlas, so look glyphs up through glyph()
 * each time instead of storing them elsewhere.
 */
#include "platform/ui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/asset_problems.h"
#include "platform/core/data.h"
#include "platform/render/texture.h"

namespace engine {

namespace {
// Side of the square atlas in texels; the same number divides texel positions to give UVs.
constexpr int kAtlasSize = 1024;
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

// stb_truetype keeps a pointer into the file's bytes, so `data` has to live as long as `info` and
// must not be resized once the face is initialised. The three metrics are in unscaled font units.
struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
};

// One atlas for every face. When it fills up it starts over and bumps its generation; each font
// then drops the glyphs it had cached and bakes again what is still drawn.
struct Font::Atlas {
  std::shared_ptr<Texture> texture;
  // Glyphs start clear of the white texel at (0, 0) and of each other by one texel.
  int shelfX = 2, shelfY = 2, shelfH = 0;
  // A font whose own number differs from this one holds UVs into an atlas that has since been
  // wiped.
  std::uint64_t generation = 1;
};

Font::Atlas& Font::sharedAtlas() {
  static Atlas atlas = [] {
    Atlas a;
    a.texture = Texture::coverage(kAtlasSize, kAtlasSize);
    a.texture->repeat = false;
    a.texture->pixels()[0] = 255;  // the white texel the interface's untextured shapes sample
    // Half a texel over 1024 is the centre of texel (0, 0), where sampling does not blend in the
    // neighbours.
    UiDrawList::setWhiteTexel(a.texture.get(), Vector2(0.5f, 0.5f) / static_cast<float>(kAtlasSize));
    return a;
  }();
  return atlas;
}

const Texture& Font::atlas() const { return *sharedAtlas().texture; }

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError("cannot load the font " + path + ": no such file");
  std::shared_ptr<Font> f(new Font());
  f->impl_ = std::make_unique<Impl>();
  // Read whole: a face is a few hundred kilobytes, read at every start-up.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    f->impl_->data.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(f->impl_->data.data()), size);
    // A short read leaves the end of the buffer unfilled, so it is cut to the bytes that arrived.
    f->impl_->data.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  }
  if (!stbtt_InitFont(&f->impl_->info, f->impl_->data.data(), stbtt_GetFontOffsetForIndex(f->impl_->data.data(), 0)))
    throw DataError("cannot load the font " + path + ": not a TrueType file");
  stbtt_GetFontVMetrics(&f->impl_->info, &f->impl_->ascent, &f->impl_->descent, &f->impl_->lineGap);
  f->generation_ = sharedAtlas().generation;
  return f;
}

namespace {
struct Face {
  const char* name;
  const char* package;
  std::vector<const char*> files;  // where Debian and other systems keep it, first found wins
};

// Returns the same static vector on each call; named() compares iterators from separate calls,
// which would be invalid with copies.
const std::vector<Face>& faces() {
  static const std::vector<Face> f = {
      {"DejaVu Sans",
       "fonts-dejavu-core",
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf"}},
      {"Quicksand", "fonts-quicksand", {"/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf"}},
      {"Quicksand Medium", "fonts-quicksand", {"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"}},
      {"Quicksand Bold", "fonts-quicksand", {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"}},
      {"FontAwesome", "fonts-font-awesome", {"/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"}},
  };
  return f;
}
}  // namespace

std::vector<std::string> Font::knownNames() {
  std::vector<std::string> out;
  for (const Face& f : faces()) out.emplace_back(f.name);
  return out;
}

// Faces are loaded once and shared, keyed by name, with "" and "DejaVu Sans" under one key. A
// failure is not remembered, so a later call looks for the file again.
std::shared_ptr<Font> Font::named(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Font>> loaded;
  const std::string key = name.empty() ? "DejaVu Sans" : name;
  if (auto it = loaded.find(key); it != loaded.end()) return it->second;
  const auto face = std::find_if(faces().begin(), faces().end(), [&](const Face& f) { return key == f.name; });
  if (face == faces().end()) throw DataError("unknown font '" + key + "'");
  for (const char* file : face->files) {
    // The right side of the assignment runs first, so a load() that throws leaves no null entry in
    // the cache.
    if (std::filesystem::exists(file)) return loaded[key] = load(file);
  }
  throw DataError(std::string("cannot load the font ") + face->files.front() + ": no such file (install " +
                  face->package + ")");
}

std::shared_ptr<Font> Font::namedOrDefault(const std::string& name) {
  try {
    return named(name);
  } catch (const DataError& e) {
    reportAssetProblem(e.what(), "its text is drawn in the default font");
    return defaultFont();
  }
}

std::shared_ptr<Font> Font::defaultFont() { return named(""); }

// Malformed input never throws: a bad lead byte, a cut-off sequence, a surrogate or a value past
// 0x10FFFF gives one replacement character, and decoding resumes at the very next byte.
std::vector<char32_t> Font::decodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
    // character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask 0x0F, leaving
    // 2; the next bytes make it 0x82 and then 0x20AC, the euro sign.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Descent is normally negative in TrueType metrics, so subtracting it adds the depth below the
// baseline.
float Font::lineHeight(int size) const {
  const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(size));
  return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * scale;
}

float Font::ascent(int size) const {
  return static_cast<float>(impl_->ascent) * stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(size));
}

// Returns the cached glyph or bakes it now. Entries are keyed by character and size, so the same
// letter at two sizes takes two places in the atlas.
const Font::Glyph& Font::glyph(char32_t c, int size) {
  Atlas& atlas = sharedAtlas();
  if (generation_ != atlas.generation) {
    glyphs_.clear();
    generation_ = atlas.generation;
  }
  if (auto it = glyphs_.find({c, size}); it != glyphs_.end()) return it->second;
  int index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(c));
  // Index 0 means the face lacks the character. The replacement's glyph is stored under the
  // missing character as well, so the next lookup hits the cache; the test on c ends the recursion
  // when the face lacks the replacement too.
  if (index == 0 && c != kReplacement) return glyphs_[{c, size}] = glyph(kReplacement, size);
  const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(size));
  int advance = 0, lsb = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, index, &advance, &lsb);
  stbtt_GetGlyphBitmapBox(&impl_->info, index, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  // Glyphs fill a shelf from left to right. When the next one would reach the right edge, a new
  // shelf opens above the tallest glyph of this one, plus a texel of gap.
  if (atlas.shelfX + w + 1 >= kAtlasSize) {
    atlas.shelfX = 1;
    atlas.shelfY += atlas.shelfH + 1;
    atlas.shelfH = 0;
  }
  if (atlas.shelfY + h + 1 >= kAtlasSize) {
    // The atlas is full: start over; glyphs still needed are baked again on demand, by every font.
    glyphs_.clear();
    generation_ = ++atlas.generation;
    // Starts at the second texel to keep the white one, which untextured shapes still sample.
    std::fill(atlas.texture->pixels().begin() + 1, atlas.texture->pixels().end(), std::uint8_t{0});
    atlas.shelfX = atlas.shelfY = 2;
    atlas.shelfH = 0;
  }
  // At least one byte, as a space has an empty box but still needs an entry for its advance.
  std::vector<unsigned char> bitmap(static_cast<size_t>(std::max(1, w * h)));
  if (w > 0 && h > 0) stbtt_MakeGlyphBitmap(&impl_->info, bitmap.data(), w, h, w, scale, scale, index);
  // Atlas rows run from the bottom (UV space); glyph bitmaps from the top.
  auto& px = atlas.texture->pixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // With shelfY 2 and a height of 10, bitmap row 0 lands in atlas row 11 and row 9 in row 2.
      const size_t dst =
          static_cast<size_t>(atlas.shelfY + (h - 1 - y)) * kAtlasSize + static_cast<size_t>(atlas.shelfX + x);
      px[dst] = bitmap[static_cast<size_t>(y * w + x)];
    }
  }
  atlas.texture->changed();
  Glyph g;
  g.advance = static_cast<float>(advance) * scale;
  g.x0 = static_cast<float>(x0);
  g.x1 = static_cast<float>(x1);
  // stb_truetype measures y downwards, so the sign flips and the bottom edge y1 becomes the lower
  // bound y0.
  g.y0 = static_cast<float>(-y1);
  g.y1 = static_cast<float>(-y0);
  g.uvMin =
      Vector2(static_cast<float>(atlas.shelfX), static_cast<float>(atlas.shelfY)) / static_cast<float>(kAtlasSize);
  g.uvMax = Vector2(static_cast<float>(atlas.shelfX + w), static_cast<float>(atlas.shelfY + h)) /
            static_cast<float>(kAtlasSize);
  atlas.shelfX += w + 1;
  atlas.shelfH = std::max(atlas.shelfH, h);
  return glyphs_[{c, size}] = g;
}

// Breaks greedily, and a wrapWidth of zero or less turns wrapping off. There is at least one line
// even for empty text, so measure() then gives one line's height.
std::vector<Font::Line> Font::layout(const std::string& text, int size, float wrapWidth) {
  std::vector<Line> lines(1);
  const std::vector<char32_t> chars = decodeUtf8(text);
  size_t lastSpace = std::string::npos;  // in the current line
  for (char32_t c : chars) {
    if (c == U'\n') {
      lines.emplace_back();
      lastSpace = std::string::npos;
      continue;
    }
    Line& line = lines.back();
    const float adv = glyph(c, size).advance;
    // A space never starts a new line; it may run past the width. With advances of 10 and a width
    // of 50, the second b of "aaa bbb" would reach 60: "aaa" stays with width 30 and "b" moves
    // down, the space between them dropped.
    if (wrapWidth > 0 && line.width + adv > wrapWidth && !line.chars.empty() && c != U' ') {
      // Break at the last space of the line, or inside a word too long for one line.
      Line next;
      if (lastSpace != std::string::npos) {
        next.chars.assign(line.chars.begin() + static_cast<long>(lastSpace) + 1, line.chars.end());
        line.chars.resize(lastSpace);
      }
      line.width = 0;
      for (char32_t k : line.chars) line.width += glyph(k, size).advance;
      for (char32_t k : next.chars) next.width += glyph(k, size).advance;
      lines.push_back(std::move(next));
      lastSpace = std::string::npos;
    }
    // Fetched again because the push_back above may have moved the lines and left `line` dangling.
    Line& current = lines.back();
    if (c == U' ') lastSpace = current.chars.size();
    current.chars.push_back(c);
    current.width += adv;
  }
  return lines;
}

Vector2 Font::measure(const std::string& text, float pixelSize, float wrapWidth) {
  const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
  const std::vector<Line> lines = layout(text, size, wrapWidth);
  float w = 0;
  for (const Line& l : lines) w = std::max(w, l.width);
  return {w, lineHeight(size) * static_cast<float>(lines.size())};
}

void Font::draw(UiDrawList& list, const std::string& text, float pixelSize, const Rect& rect, TextAnchor anchor,
                bool wrap, const Color& color) {
  const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
  const std::vector<Line> lines = layout(text, size, wrap ? rect.width : -1.0f);
  const float lh = lineHeight(size);
  const float total = lh * static_cast<float>(lines.size());
  // The enum runs row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
  // Reordering TextAnchor would break this.
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  // Top edge of the text block, with y upwards. For a middle row in a rectangle at y 0, 100 high,
  // 40 pixels of text start at 70 and end at 30.
  float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.y + (rect.height + total) * 0.5f : rect.y + total;
  for (const Line& line : lines) {
    float x = column == 0   ? rect.x
              : column == 1 ? rect.x + (rect.width - line.width) * 0.5f
                            : rect.x + rect.width - line.width;
    // Baseline and line start are rounded to whole pixels to keep glyph texels lined up with the
    // screen's.
    const float baseline = std::round(top - ascent(size));
    x = std::round(x);
    for (char32_t c : line.chars) {
      const Glyph& g = glyph(c, size);
      if (g.x1 > g.x0) {
        list.rect(sharedAtlas().texture.get(), {x + g.x0, baseline + g.y0}, {x + g.x1, baseline + g.y1}, g.uvMin,
                  g.uvMax, color);
      }
      x += g.advance;
    }
    top -= lh;
  }
}

}  // namespace engine
