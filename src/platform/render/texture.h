#pragma once
// Texture: RGBA8 pixels kept on the CPU and copied to the GPU by the renderer when drawn, or
// one byte of coverage a texel for font atlases, drawn as white with that alpha.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/field_traits.h"
#include "platform/core/math.h"

namespace engine {

class Texture {
 public:
  Texture(int width, int height, Color fill = Color(1, 1, 1, 1));
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Loads a PNG (or any format stb_image reads); throws DataError naming the file.
  static std::shared_ptr<Texture> load(const std::string& path);
  // Loads once per path through the asset directory of the running engine.
  static std::shared_ptr<Texture> asset(const std::string& relativePath);
  // As asset(), but a file that cannot be read is reported (reportAssetProblem) and drawn as
  // the stand-in: what scene data gets, so that a missing texture shows and never stops a level.
  static std::shared_ptr<Texture> assetOrStandIn(const std::string& relativePath);
  // A magenta and black checker, loud on purpose, drawn in place of what could not be loaded.
  static std::shared_ptr<Texture> standIn();
  // A 1x1 white texture: what untextured materials sample.
  static std::shared_ptr<Texture> white();
  // A single-channel texture of coverage, all zero: a quarter of the memory of RGBA on either side.
  static std::shared_ptr<Texture> coverage(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // RGBA rows from the bottom; for a coverage texture, one byte a texel.
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  bool singleChannel() const { return channels_ == 1; }
  void setPixel(int x, int y, Color c);  // y from the bottom, like UVs; coverage keeps the alpha
  Color pixel(int x, int y) const;
  // Call after editing the pixels.
  void changed() { version_ = nextVersion(); }
  // Unique among all textures: the same version is the same pixels, whatever the address.
  std::uint64_t version() const { return version_; }
  const std::string& path() const { return path_; }
  bool smooth = true;  // linear filtering; false: nearest
  bool repeat = true;  // wrap: repeat, or clamp to the edge

  struct Gpu {
    unsigned handle = 0;
    std::uint64_t version = 0;
    std::uint64_t context = 0;
    int width = 0, height = 0;  // of the storage the driver holds; 0 before the first upload
  };
  mutable Gpu gpu;

 private:
  Texture(int width, int height, int channels, Color fill);
  static std::uint64_t nextVersion();

  int width_, height_;
  int channels_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = nextVersion();
  std::string path_;
};

// In scene data a texture is an asset path ("textures/heart_beat.png"); one that cannot be read
// is reported and drawn as the stand-in.
template <>
struct FieldTraits<std::shared_ptr<Texture>> : PlainCopy<std::shared_ptr<Texture>> {
  static const char* kind() { return "texture"; }
  static void read(std::shared_ptr<Texture>& v, const DataNode& n, LoadContext&) {
    v = Texture::assetOrStandIn(n.asString());
  }
  static std::string show(const std::shared_ptr<Texture>& v) { return detail::showString(v ? v->path() : ""); }
};

}  // namespace engine
