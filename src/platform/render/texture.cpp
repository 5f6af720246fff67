/*
 * Builds textures as byte arrays and reads or writes them a texel at a time, as four channels or
 * as a single coverage byte. Image files come in through load(); asset() puts a cache in front of
 * it, and assetOrStandIn() turns its DataError into a report and a shared checker. Editing pixels
 * leaves the version as it was, so changed() must follow once a texture may have been uploaded.
 */
#include "platform/render/texture.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <map>

#include "platform/core/asset_problems.h"
#include "platform/core/data.h"
#include "platform/core/runtime.h"
#include "platform/render/mesh.h"

namespace engine {

namespace {
// Clamps, then rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

std::uint64_t Texture::nextVersion() {
  static std::atomic<std::uint64_t> last{0};  // textures are also made on the threads that read models
  // The first version handed out is 1, so the 0 in a fresh Gpu record matches no texture.
  return ++last;
}

Texture::Texture(int width, int height, Color fill) : Texture(width, height, 4, fill) {}

Texture::Texture(int width, int height, int channels, Color fill)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      channels_(channels),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(channels)) {
  // Converted once: the font's atlas alone is a million texels, filled at every start-up.
  const std::uint8_t rgba[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
  // A coverage texture takes its byte from the fill's alpha, the last of the four converted bytes.
  const std::uint8_t* texel = channels == 1 ? rgba + 3 : rgba;
  if (channels == 1) {  // one byte a texel: a plain fill, and the storage starts out zero
    if (*texel != 0) std::fill(pixels_.begin(), pixels_.end(), *texel);
    return;
  }
  for (size_t i = 0; i < pixels_.size(); i += static_cast<size_t>(channels)) {
    std::copy(texel, texel + channels, pixels_.begin() + static_cast<long>(i));
  }
}

Texture::~Texture() { releaseGpu(gpu.context, 0, 0, 0, gpu.handle); }

std::shared_ptr<Texture> Texture::load(const std::string& path) {
  int w = 0, h = 0, n = 0;
  stbi_set_flip_vertically_on_load(1);  // rows from the bottom, as UVs count
  // Asking for 4 channels makes stb_image expand the file to RGBA, which the copy below relies on;
  // n receives the file's own count and is not used.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) throw DataError("cannot load the texture " + path + ": " + stbi_failure_reason());
  auto t = std::make_shared<Texture>(w, h);
  std::copy(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4, t->pixels_.begin());
  stbi_image_free(data);
  t->path_ = path;
  return t;
}

std::shared_ptr<Texture> Texture::asset(const std::string& relativePath) {
  static std::map<std::string, std::weak_ptr<Texture>> cache;
  const std::string path = Runtime::current().assetPath(relativePath);
  // The cache holds weak pointers, so a texture is freed with its last user and read from disk
  // again when next asked for. An empty or expired entry falls through to load().
  if (auto t = cache[path].lock()) return t;
  auto t = load(path);
  cache[path] = t;
  return t;
}

std::shared_ptr<Texture> Texture::assetOrStandIn(const std::string& relativePath) {
  try {
    return asset(relativePath);
  } catch (const DataError& e) {
    std::string message = e.what();
    const std::string full = Runtime::current().assetPath(relativePath);
    // Swaps the full path for the relative one, so the report names the asset as scene data does.
    if (const auto at = message.find(full); at != std::string::npos) message.replace(at, full.size(), relativePath);
    reportAssetProblem(message);
    return standIn();
  }
}

std::shared_ptr<Texture> Texture::standIn() {
  static const std::shared_ptr<Texture> t = [] {
    constexpr int kSide = 8;
    auto checker = std::make_shared<Texture>(kSide, kSide);
    // The squares are two texels wide: (0, 0) is magenta, (2, 0) black and (2, 2) magenta again.
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x)
        checker->setPixel(x, y, (x / 2 + y / 2) % 2 ? Color(0, 0, 0, 1) : Color(1, 0, 1, 1));
    }
    checker->smooth = false;
    return checker;
  }();
  return t;
}

std::shared_ptr<Texture> Texture::white() {
  static std::shared_ptr<Texture> t = std::make_shared<Texture>(1, 1);
  return t;
}

std::shared_ptr<Texture> Texture::coverage(int width, int height) {
  // This constructor is private and make_shared cannot reach it, hence the plain new.
  return std::shared_ptr<Texture>(new Texture(width, height, 1, Color(1, 1, 1, 0)));
}

void Texture::setPixel(int x, int y, Color c) {
  // Writes outside the texture are dropped, while pixel() clamps to the nearest edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t texel = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  if (singleChannel()) {
    pixels_[texel] = toByte(c.a);
    return;
  }
  const size_t i = texel * 4;
  pixels_[i] = toByte(c.r);
  pixels_[i + 1] = toByte(c.g);
  pixels_[i + 2] = toByte(c.b);
  pixels_[i + 3] = toByte(c.a);
}

Color Texture::pixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const size_t texel = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  if (singleChannel()) return {1.0f, 1.0f, 1.0f, pixels_[texel] / 255.0f};
  const size_t i = texel * 4;
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

}  // namespace engine
