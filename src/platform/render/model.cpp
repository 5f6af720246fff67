/*
 * Turns glTF files into engine meshes, materials, nodes and animation clips, and keeps one parsed
 * model per path. Bytes pass a size and nesting check, tinygltf parses them with decodeImage
 * supplying the pixels, and ModelReader validates and converts the resulting document. asset()
 * serves models from the cache and joins reads that preload() started on other threads, while
 * ModelCacheModule drops unused models after a scene unloads. A scene object's "model" key is
 * expanded into child objects that refer back to the file by node name, so their meshes come out
 * of the same cache.
 */
#include "platform/render/model.h"

// The glTF reader is compiled here, once, without its own image or file code: images are
// decoded by the engine's stb_image (one copy of it in the program, with our size limits) and
// a model never reaches for files beside it.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_FS
#define TINYGLTF_NO_EXTERNAL_IMAGE
// clang-format off
#include <fstream>  // the reader's file-writing code needs it even with its file access off
#include <stb_image.h>
#include <tiny_gltf.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <future>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/animation/animation_clip.h"
#include "platform/core/allocator.h"
#include "platform/core/data.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_loader.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace engine {

namespace {

// The codes glTF samplers use for filtering and wrapping, which are OpenGL's enum values.
constexpr int kNearest = 9728;
constexpr int kClampToEdge = 33071;

// `document` is the model being read: tinygltf hands over an image's buffer view without
// checking it against its buffer, so that is done here before a byte is read.
bool decodeImage(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                 const unsigned char* bytes, int size, void* document) {
  const std::string which = "image " + std::to_string(index);
  if (image->bufferView >= 0) {
    const auto& doc = *static_cast<const tinygltf::Model*>(document);
    const tinygltf::BufferView& view = doc.bufferViews.at(static_cast<std::size_t>(image->bufferView));
    const tinygltf::Buffer& buffer = doc.buffers.at(static_cast<std::size_t>(view.buffer));
    // The offset is compared first so that the subtraction cannot wrap. In a buffer of 100 bytes,
    // offset 90 with length 20 fails because 20 > 10, and offset 120 fails the first test.
    if (view.byteOffset > buffer.data.size() || view.byteLength > buffer.data.size() - view.byteOffset) {
      *err += which + ": its buffer view reaches beyond its buffer";
      return false;
    }
  }
  int w = 0, h = 0, n = 0;
  // Reads the image's header alone, so the side limit below is applied before memory for the
  // pixels is allocated.
  if (size <= 0 || !stbi_info_from_memory(bytes, size, &w, &h, &n)) {
    *err += which + " is not an image stb_image reads (" + stbi_failure_reason() + ")";
    return false;
  }
  if (w <= 0 || h <= 0 || w > Model::kMaxTextureSide || h > Model::kMaxTextureSide) {
    *err += which + " is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
            std::to_string(Model::kMaxTextureSide) + " a side";
    return false;
  }
  stbi_set_flip_vertically_on_load(1);  // rows from the bottom, as the engine's textures keep them
  // The last argument asks for four channels whatever the file holds. n still reports the file's
  // own count, which is why component is set to 4 below and not to n.
  unsigned char* pixels = stbi_load_from_memory(bytes, size, &w, &h, &n, 4);
  if (!pixels) {
    *err += which + ": " + stbi_failure_reason();
    return false;
  }
  image->width = w;
  image->height = h;
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return true;
}

// glTF is right-handed, the engine left-handed: mirroring z maps one onto the other.
Vector3 mirror(Vector3 v) { return {v.x, v.y, -v.z}; }
// Takes the file's order x, y, z, w, while Quaternion's constructor wants w first. Mirroring z
// reverses turns about x and y and keeps those about z: a quarter turn about x, (0.707, 0, 0,
// 0.707), becomes (-0.707, 0, 0, 0.707).
Quaternion mirror(float x, float y, float z, float w) { return glm::normalize(Quaternion(w, -x, -y, z)); }
Matrix4 mirror(const Matrix4& m) {
  // The mirror is its own inverse, so s * m * s is the same transform expressed in mirrored space:
  // a translation of z = 5 comes out as z = -5.
  const Matrix4 s = glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
  return s * m * s;
}

// glTF colours are linear; the engine's are the display values the shaders output as they are.
float toDisplay(float linear) {
  // The sRGB transfer curve, with input clamped to 0..1: a linear 0.5 becomes 1.055 * 0.5^(1/2.4)
  // - 0.055, about 0.735.
  if (linear >= 1.0f) return 1.0f;
  linear = std::max(linear, 0.0f);
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}
// Alpha is coverage and not light, so it passes through unconverted.
Color toDisplay(const Color& c) { return {toDisplay(c.r), toDisplay(c.g), toDisplay(c.b), c.a}; }

}  // namespace

// Checks a parsed glTF document against its buffers, then converts it. Every index and byte
// range is checked before it is used, so a malformed file is refused with a message, never read
// out of bounds.
class ModelReader {
 public:
  // doc_ is a reference: the document has to outlive the reader.
  ModelReader(const tinygltf::Model& doc, std::string file) : doc_(doc), file_(std::move(file)) {}

  // The order matters. span() relies on the checked buffer views, materials pick from the textures
  // made by readImages(), and readClips() walks parent links through pathOf(), which ends only
  // because readNodes() has refused circles.
  std::shared_ptr<Model> read() {
    model_ = std::make_shared<Model>();
    model_->file_ = file_;
    checkBufferViews();
    readImages();
    readMaterials();
    readNodes();
    readClips();
    return model_;
  }

 private:
  // Never returns, so callers use a value straight after its check. The message starts with the
  // file, which asset() can then replace with the name used in scene data.
  [[noreturn]] void fail(const std::string& message) const { throw DataError(file_ + ": " + message); }

  // Looks up an index that came from the file, with `by` telling the reader of the message who
  // made the reference. tinygltf marks an absent reference with -1, which is refused here, so
  // optional references have to be tested before the call.
  template <class T>
  const T& at(const std::vector<T>& list, int index, const char* what, const std::string& by) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
      fail(by + " names " + what + " " + std::to_string(index) + ", but the file has " + std::to_string(list.size()));
    }
    return list[static_cast<std::size_t>(index)];
  }

  void checkBufferViews() const {
    for (std::size_t i = 0; i < doc_.bufferViews.size(); ++i) {
      const tinygltf::BufferView& v = doc_.bufferViews[i];
      const std::string name = "buffer view " + std::to_string(i);
      const tinygltf::Buffer& b = at(doc_.buffers, v.buffer, "buffer", name);
      // span() later compares an accessor with its view alone and relies on this check for the
      // view's place in the buffer.
      if (v.byteOffset > b.data.size() || v.byteLength > b.data.size() - v.byteOffset) {
        fail(name + " spans bytes " + std::to_string(v.byteOffset) + " + " + std::to_string(v.byteLength) +
             " of a buffer of " + std::to_string(b.data.size()));
      }
      // A stride of 0 means tightly packed elements; otherwise glTF allows 4 to 252 bytes.
      if (v.byteStride != 0 && (v.byteStride < 4 || v.byteStride > 252)) {
        fail(name + " has a stride of " + std::to_string(v.byteStride) + " bytes");
      }
    }
  }

  // --- accessors --------------------------------------------------------------------------------

  struct Span {
    // Points into the document's own buffer, so a Span is usable only while the document lives. It
    // is null when count is 0.
    const unsigned char* data;
    // stride is the distance in bytes between the starts of neighbouring elements, at least one
    // element's width.
    std::size_t count, stride;
    int components, componentType;
    bool normalized;
  };

  // Resolves an accessor to raw memory once its type, count and range have been checked against
  // what the caller accepts. Vertex, index, skin and key data are all reached through here, which
  // is why component() can read without checks of its own.
  Span span(int index, const std::string& by, std::initializer_list<int> types,
            std::initializer_list<int> componentTypes) const {
    const tinygltf::Accessor& a = at(doc_.accessors, index, "accessor", by);
    const std::string name = "accessor " + std::to_string(index);
    if (std::find(types.begin(), types.end(), a.type) == types.end()) fail(name + " (" + by + ") has the wrong type");
    if (std::find(componentTypes.begin(), componentTypes.end(), a.componentType) == componentTypes.end()) {
      fail(name + " (" + by + ") has the wrong component type " + std::to_string(a.componentType));
    }
    // Sparse accessors keep replacement values in further views, which component() does not look
    // at.
    if (a.sparse.isSparse) fail(name + " is sparse, which models here never are");
    // Bounds what floats() and integers() reserve on the strength of a number in the file.
    if (a.count > Model::kMaxElements) fail(name + " holds " + std::to_string(a.count) + " elements, too many");
    const tinygltf::BufferView& v = at(doc_.bufferViews, a.bufferView, "buffer view", name);
    const auto components = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)));
    const auto size =
        static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType)));
    const std::size_t element = components * size;
    const std::size_t stride = v.byteStride ? v.byteStride : element;
    if (stride < element) fail(name + ": its elements are wider than the view's stride");
    // The last element needs its own width and not a full stride: 10 elements of 12 bytes at
    // stride 16 take 16 * 9 + 12 = 156 bytes. The offset is tested first so the subtraction cannot
    // wrap, and an empty accessor is exempt because count - 1 would.
    if (a.count > 0 &&
        (a.byteOffset > v.byteLength || stride * (a.count - 1) + element > v.byteLength - a.byteOffset)) {
      fail(name + " reaches beyond its buffer view");
    }
    const unsigned char* base =
        a.count == 0 ? nullptr
                     : doc_.buffers[static_cast<std::size_t>(v.buffer)].data.data() + v.byteOffset + a.byteOffset;
    return {base, a.count, stride, static_cast<int>(components), a.componentType, a.normalized};
  }

  static float component(const Span& s, std::size_t element, int c) {
    // Reads by memcpy since the bytes need not be aligned for their type; the `sample` argument
    // serves to pass that type. A normalized integer is divided by its type's maximum: an unsigned
    // byte 51 gives 51 / 255 = 0.2, and a signed byte -128 gives -1.008, which is raised to -1.
    const unsigned char* p = s.data + element * s.stride;
    auto value = [&](auto sample, float scale) {
      std::memcpy(&sample, p + static_cast<std::size_t>(c) * sizeof(sample), sizeof(sample));
      const float v = static_cast<float>(sample);
      return s.normalized ? std::max(v / scale, -1.0f) : v;
    };
    switch (s.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return value(float{}, 1.0f);
      case TINYGLTF_COMPONENT_TYPE_BYTE: return value(std::int8_t{}, 127.0f);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return value(std::uint8_t{}, 255.0f);
      case TINYGLTF_COMPONENT_TYPE_SHORT: return value(std::int16_t{}, 32767.0f);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return value(std::uint16_t{}, 65535.0f);
      // Unsigned int is what remains: the callers' lists of component types admit no other.
      default: return value(std::uint32_t{}, 4294967295.0f);
    }
  }

  // Every component of an accessor as floats, refused when one is not a finite number.
  std::vector<float> floats(int index, const std::string& by, std::initializer_list<int> types,
                            std::initializer_list<int> componentTypes) const {
    const Span s = span(index, by, types, componentTypes);
    std::vector<float> out;
    out.reserve(s.count * static_cast<std::size_t>(s.components));
    for (std::size_t e = 0; e < s.count; ++e) {
      for (int c = 0; c < s.components; ++c) {
        const float v = component(s, e, c);
        // Only float accessors can fail here, as integer components are always finite.
        if (!std::isfinite(v))
          fail("accessor " + std::to_string(index) + " (" + by + ") holds a value that is not a number");
        out.push_back(v);
      }
    }
    return out;
  }

  // The result is flat, so a VEC4 accessor of 10 elements gives 40 numbers.
  std::vector<std::uint32_t> integers(int index, const std::string& by, std::initializer_list<int> types) const {
    const Span s = span(index, by, types,
                        {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                         TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT});
    std::vector<std::uint32_t> out;
    out.reserve(s.count * static_cast<std::size_t>(s.components));
    Span raw = s;
    // Indices and joint numbers are whole numbers, so the normalized flag is ignored; with it, an
    // unsigned byte 255 would be read as 1.
    raw.normalized = false;
    for (std::size_t e = 0; e < s.count; ++e) {
      for (int c = 0; c < s.components; ++c) out.push_back(static_cast<std::uint32_t>(component(raw, e, c)));
    }
    return out;
  }

  // --- images and materials ---------------------------------------------------------------------

  void readImages() {
    for (std::size_t i = 0; i < doc_.images.size(); ++i) {
      const tinygltf::Image& img = doc_.images[i];
      if (img.image.empty()) {
        // The null keeps the place, because textures_ is looked up by the file's image number.
        textures_.push_back(nullptr);  // refused below if a material uses it
        continue;
      }
      // decodeImage() stores four 8-bit channels, and the copy below depends on the byte count
      // agreeing with width and height.
      if (img.component != 4 || img.bits != 8 ||
          img.image.size() != static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4) {
        fail("image " + std::to_string(i) + " does not hold the pixels its size says");
      }
      auto t = std::make_shared<Texture>(img.width, img.height);
      std::copy(img.image.begin(), img.image.end(), t->pixels().begin());
      textures_.push_back(std::move(t));
    }
  }

  void readMaterials() {
    for (std::size_t i = 0; i < doc_.materials.size(); ++i) {
      const tinygltf::Material& src = doc_.materials[i];
      const std::string name = "material " + std::to_string(i);
      // Blending is the one alpha mode that changes the shader; the others, MASK included, are
      // drawn as lit.
      auto m = std::make_shared<Material>(src.alphaMode == "BLEND" ? "transparent" : "lit");
      m->name = src.name.empty() ? name : src.name;
      const auto& pbr = src.pbrMetallicRoughness;
      if (pbr.baseColorFactor.size() == 4) {
        m->color =
            toDisplay(Color(static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                            static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])));
      }
      m->setFloat("_Roughness", static_cast<float>(pbr.roughnessFactor));
      m->setFloat("_Metallic", static_cast<float>(pbr.metallicFactor));
      if (pbr.baseColorTexture.index >= 0) {
        const tinygltf::Texture& tex = at(doc_.textures, pbr.baseColorTexture.index, "texture", name);
        // Called for its range check alone. textures_ has one entry per image, so the same index
        // is then valid there.
        at(doc_.images, tex.source, "image", "texture " + std::to_string(pbr.baseColorTexture.index));
        const std::shared_ptr<Texture>& t = textures_[static_cast<std::size_t>(tex.source)];
        if (!t) fail("image " + std::to_string(tex.source) + " of " + name + " is not embedded in the file");
        // Without a sampler the texture keeps its own settings. Horizontal wrap decides `repeat`
        // for the texture as a whole, and whatever is not clamp, mirrored repeat included, counts
        // as repeating.
        if (tex.sampler >= 0) {
          const tinygltf::Sampler& s = at(doc_.samplers, tex.sampler, "sampler", name);
          t->smooth = s.magFilter != kNearest;
          t->repeat = s.wrapS != kClampToEdge;
        }
        m->mainTexture = t;
      }
      model_->materials_.push_back(std::move(m));
    }
  }

  // --- nodes and meshes -------------------------------------------------------------------------

  void readNodes() {
    const std::size_t count = doc_.nodes.size();
    // Sized in full before the loop, because a node may list a child with a higher number, whose
    // parent is then set ahead of its own turn. It also keeps the references into nodes_ valid.
    model_->nodes_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const tinygltf::Node& src = doc_.nodes[i];
      ModelNode& node = model_->nodes_[i];
      const std::string name = "node " + std::to_string(i);
      node.name = src.name.empty() ? name : src.name;
      for (int child : src.children) {
        at(doc_.nodes, child, "node", name);
        ModelNode& c = model_->nodes_[static_cast<std::size_t>(child)];
        // A node may be claimed once. The second test catches a node listing itself, whose parent
        // is still unset at that moment.
        if (c.parent >= 0 || child == static_cast<int>(i))
          fail(name + " claims node " + std::to_string(child) + ", which has a parent");
        c.parent = static_cast<int>(i);
        node.children.push_back(child);
      }
      readTransform(src, node, name);
      // meshFor() and readSkin() index these lists directly, so both numbers are checked before
      // the call.
      if (src.mesh >= 0) {
        at(doc_.meshes, src.mesh, "mesh", name);
        if (src.skin >= 0) at(doc_.skins, src.skin, "skin", name);
        node.mesh = meshFor(src.mesh, src.skin);
      }
    }
    // A parent chain longer than the node count goes round in a circle; a very deep one would
    // become objects nested deeper than scene files may be.
    for (std::size_t i = 0; i < count; ++i) {
      int p = model_->nodes_[i].parent;
      // steps counts the ancestors already passed, so a root never enters the loop and a node may
      // have up to kMaxDepth ancestors. The same limit bounds the recursion in nodeObject().
      for (std::size_t steps = 0; p >= 0; ++steps) {
        if (steps > count) fail("node " + std::to_string(i) + " is its own ancestor");
        if (steps >= Model::kMaxDepth)
          fail("node " + std::to_string(i) + " is nested deeper than " + std::to_string(Model::kMaxDepth));
        p = model_->nodes_[static_cast<std::size_t>(p)].parent;
      }
    }
  }

  void readTransform(const tinygltf::Node& src, ModelNode& node, const std::string& name) const {
    // Returns false for a property the file leaves out, so the node keeps its default, and refuses
    // one of the wrong length or with a value that is not finite.
    auto finite = [&](const std::vector<double>& v, std::size_t size, const char* what) {
      if (v.empty()) return false;
      if (v.size() != size) fail(name + ": " + what + " has " + std::to_string(v.size()) + " numbers");
      for (double d : v) {
        if (!std::isfinite(d)) fail(name + ": " + what + " holds a value that is not a number");
      }
      return true;
    };
    // A matrix takes precedence: the function returns before looking at translation, rotation or
    // scale.
    if (finite(src.matrix, 16, "matrix")) {
      Matrix4 m;
      for (int c = 0; c < 4; ++c) {
        // Both glTF and glm store matrices column by column, so the numbers carry over in order.
        for (int r = 0; r < 4; ++r) m[c][r] = static_cast<float>(src.matrix[static_cast<std::size_t>(c * 4 + r)]);
      }
      m = mirror(m);
      node.position = Vector3(m[3]);
      // The columns' lengths give the scale but lose its sign, and a negative determinant means
      // the matrix mirrors. That sign goes to x by convention: a scale of (1, -1, 1) comes out as
      // (-1, 1, 1) with a half turn about z, which is the same transform.
      node.scale = {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
      if (glm::determinant(glm::mat3(m)) < 0.0f) node.scale.x = -node.scale.x;
      glm::mat3 r(1.0f);
      for (int c = 0; c < 3; ++c) {
        // An axis scaled to zero has no direction to recover, so it keeps the identity's column
        // and avoids a division by zero.
        if (node.scale[c] != 0.0f) r[c] = Vector3(m[c]) / node.scale[c];
      }
      node.rotation = glm::normalize(glm::quat_cast(r));
      return;
    }
    if (finite(src.translation, 3, "translation")) {
      node.position = mirror(Vector3(static_cast<float>(src.translation[0]), static_cast<float>(src.translation[1]),
                                     static_cast<float>(src.translation[2])));
    }
    if (finite(src.rotation, 4, "rotation")) {
      node.rotation = mirror(static_cast<float>(src.rotation[0]), static_cast<float>(src.rotation[1]),
                             static_cast<float>(src.rotation[2]), static_cast<float>(src.rotation[3]));
      if (!std::isfinite(node.rotation.w)) fail(name + ": rotation is not a rotation");
    }
    if (finite(src.scale, 3, "scale")) {
      // Scale needs no mirroring: with z negated on both sides of a diagonal matrix the signs
      // cancel.
      node.scale =
          Vector3(static_cast<float>(src.scale[0]), static_cast<float>(src.scale[1]), static_cast<float>(src.scale[2]));
    }
  }

  // One engine mesh per glTF mesh and skin it is drawn with: the skin adds the bones.
  int meshFor(int meshIndex, int skinIndex) {
    // A skin of -1 stands for none, so a mesh drawn both with and without a skin is converted
    // twice, and nodes sharing the same pair share one engine mesh.
    const auto key = std::make_pair(meshIndex, skinIndex);
    if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;
    const tinygltf::Mesh& src = doc_.meshes[static_cast<std::size_t>(meshIndex)];
    auto mesh = std::make_shared<Mesh>();
    mesh->name = src.name.empty() ? "mesh " + std::to_string(meshIndex) : src.name;
    if (src.primitives.empty()) fail("mesh " + std::to_string(meshIndex) + " has no primitives");
    std::vector<int> materials;
    std::size_t jointCount = 0;
    // Read before the primitives, since readWeights() checks their joint numbers against this
    // count. It stays 0 without a skin.
    if (skinIndex >= 0) jointCount = readSkin(skinIndex, *mesh);
    bool coloured = false;
    // Looked up over the whole mesh first, so that a primitive without colours knows whether to
    // add white ones. Colours run parallel to the positions and cannot be missing for just part of
    // the mesh.
    for (const tinygltf::Primitive& p : src.primitives) coloured = coloured || p.attributes.count("COLOR_0");
    for (std::size_t i = 0; i < src.primitives.size(); ++i) {
      const std::string name = "mesh " + std::to_string(meshIndex) + " primitive " + std::to_string(i);
      const tinygltf::Primitive& p = src.primitives[i];
      if (p.material >= 0) at(doc_.materials, p.material, "material", name);
      readPrimitive(p, name, *mesh, coloured, jointCount);
      // readPrimitive() adds one sub-mesh per primitive, so this list runs parallel to them. A -1
      // is kept as it is and becomes the plain material in Model::materials().
      materials.push_back(p.material);
    }
    mesh->changed();
    model_->meshes_.push_back(std::move(mesh));
    model_->meshMaterials_.push_back(std::move(materials));
    // model_->meshes_ and model_->meshMaterials_ grow together, so the one index serves both.
    const int index = static_cast<int>(model_->meshes_.size()) - 1;
    meshes_[key] = index;
    return index;
  }

  std::size_t readSkin(int skinIndex, Mesh& mesh) const {
    const tinygltf::Skin& skin = doc_.skins[static_cast<std::size_t>(skinIndex)];
    const std::string name = "skin " + std::to_string(skinIndex);
    if (skin.joints.empty() || skin.joints.size() > 1024)
      fail(name + " has " + std::to_string(skin.joints.size()) + " joints");
    std::vector<float> inverse;
    // glTF lets a skin leave these out, meaning identity for each joint. More matrices than joints
    // are accepted and the surplus ignored.
    if (skin.inverseBindMatrices >= 0) {
      inverse = floats(skin.inverseBindMatrices, name + " inverse bind matrices", {TINYGLTF_TYPE_MAT4},
                       {TINYGLTF_COMPONENT_TYPE_FLOAT});
      if (inverse.size() < skin.joints.size() * 16) fail(name + " has fewer inverse bind matrices than joints");
    }
    for (std::size_t j = 0; j < skin.joints.size(); ++j) {
      const tinygltf::Node& joint = at(doc_.nodes, skin.joints[j], "node", name);
      // The fallback has the same form as in readNodes(), such as "node 7", so a bone's name
      // matches its node's.
      mesh.boneNames.push_back(joint.name.empty() ? "node " + std::to_string(skin.joints[j]) : joint.name);
      Matrix4 m(1.0f);
      if (!inverse.empty()) std::memcpy(&m[0][0], &inverse[j * 16], sizeof(float) * 16);
      // Mirrored like the vertices, and pushed once per joint so that bindPoses stays parallel to
      // boneNames.
      mesh.bindPoses.push_back(mirror(m));
    }
    return skin.joints.size();
  }

  // Appends one primitive to the arrays shared by the whole mesh. Normals and UVs must end at the
  // length of the positions, as must colours and bone weights where the mesh has them, or the next
  // primitive's values would land on the wrong vertices. That is why absent attributes are filled
  // with defaults.
  void readPrimitive(const tinygltf::Primitive& p, const std::string& name, Mesh& mesh, bool coloured,
                     std::size_t jointCount) const {
    // tinygltf leaves the mode at -1 when the file gives none, and glTF's default is triangles.
    if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES) fail(name + " is not made of triangles");
    auto attribute = [&](const char* key) {
      auto it = p.attributes.find(key);
      return it == p.attributes.end() ? -1 : it->second;
    };
    constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT, kUbyte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                  kUshort = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    if (attribute("POSITION") < 0) fail(name + " has no positions");
    const std::vector<float> pos = floats(attribute("POSITION"), name + " POSITION", {TINYGLTF_TYPE_VEC3}, {kFloat});
    const std::size_t count = pos.size() / 3;
    // The file counts indices from the primitive's own first vertex. With 100 vertices already in
    // the mesh, its index 5 is stored as 105.
    const std::size_t first = mesh.positions.size();
    if (first + count > Model::kMaxElements) fail(name + ": the mesh has too many vertices");
    // Passes the values through once their count matches the positions, so the loops below can
    // index them by vertex.
    auto sized = [&](std::vector<float> v, std::size_t width, const char* key) {
      if (v.size() != count * width) fail(name + ": " + key + " has a count unlike the positions'");
      return v;
    };
    for (std::size_t v = 0; v < count; ++v)
      mesh.positions.push_back(mirror({pos[v * 3], pos[v * 3 + 1], pos[v * 3 + 2]}));

    if (attribute("NORMAL") >= 0) {
      const auto n = sized(floats(attribute("NORMAL"), name + " NORMAL", {TINYGLTF_TYPE_VEC3}, {kFloat}), 3, "NORMAL");
      for (std::size_t v = 0; v < count; ++v) {
        const Vector3 nv = mirror({n[v * 3], n[v * 3 + 1], n[v * 3 + 2]});
        // A normal too short to normalize would give values that are not numbers, so it is
        // replaced by kUp.
        mesh.normals.push_back(glm::length(nv) > 1e-12f ? glm::normalize(nv) : kUp);
      }
    } else {
      mesh.normals.resize(first + count, Vector3(0.0f));  // from the faces, once the indices are read
    }
    if (attribute("TEXCOORD_0") >= 0) {
      const auto uv =
          sized(floats(attribute("TEXCOORD_0"), name + " TEXCOORD_0", {TINYGLTF_TYPE_VEC2}, {kFloat, kUbyte, kUshort}),
                2, "TEXCOORD_0");
      // glTF puts v = 0 at the top of the image, while rows here are kept from the bottom: 0.25
      // becomes 0.75.
      for (std::size_t v = 0; v < count; ++v) mesh.uvs.emplace_back(uv[v * 2], 1.0f - uv[v * 2 + 1]);
    } else {
      mesh.uvs.resize(first + count, Vector2(0.0f));
    }
    if (attribute("COLOR_0") >= 0) {
      // Asked for first to learn whether colours have three or four components, which the flat
      // list from floats() does not tell. Three-component colours get an alpha of 1.
      const Span s = span(attribute("COLOR_0"), name + " COLOR_0", {TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4},
                          {kFloat, kUbyte, kUshort});
      const auto width = static_cast<std::size_t>(s.components);
      const auto c = sized(floats(attribute("COLOR_0"), name + " COLOR_0", {TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4},
                                  {kFloat, kUbyte, kUshort}),
                           width, "COLOR_0");
      for (std::size_t v = 0; v < count; ++v) {
        mesh.colors.push_back(
            toDisplay(Color(c[v * width], c[v * width + 1], c[v * width + 2], width == 4 ? c[v * width + 3] : 1.0f)));
      }
    } else if (coloured) {
      mesh.colors.resize(first + count, Color(1, 1, 1, 1));
    }
    readWeights(p, name, mesh, count, jointCount);

    std::vector<std::uint32_t> indices;
    if (p.indices >= 0) {
      indices = integers(p.indices, name + " indices", {TINYGLTF_TYPE_SCALAR});
    } else {
      indices.resize(count);
      // Without indices the vertices are taken in order, three to a triangle.
      for (std::size_t i = 0; i < count; ++i) indices[i] = static_cast<std::uint32_t>(i);
    }
    if (indices.size() % 3 != 0) fail(name + ": " + std::to_string(indices.size()) + " indices do not make triangles");
    if (mesh.indices.size() + indices.size() > Model::kMaxElements * 3)
      fail(name + ": the mesh has too many triangles");
    const auto start = static_cast<std::uint32_t>(mesh.indices.size());
    for (std::size_t t = 0; t < indices.size(); t += 3) {
      // A triangle 0, 1, 2 in the file is stored as 0, 2, 1.
      for (std::size_t k : {std::size_t{0}, std::size_t{2}, std::size_t{1}}) {  // mirrored: the other winding
        const std::uint32_t i = indices[t + k];
        // Compared with this primitive's own count and not the mesh's, so an index cannot reach a
        // neighbouring primitive's vertices.
        if (i >= count)
          fail(name + ": index " + std::to_string(i) + " is beyond its " + std::to_string(count) + " vertices");
        mesh.indices.push_back(static_cast<std::uint32_t>(first) + i);
      }
    }
    mesh.submeshes.push_back({start, static_cast<std::uint32_t>(indices.size())});
    if (attribute("NORMAL") < 0) faceNormals(mesh, start, first);
  }

  // Adds one BoneWeight, up to four joints with their weights, per vertex of the primitive.
  // Without a skin it adds nothing and boneWeights stays empty. The positions must have been
  // appended already, as the unweighted case takes its length from them.
  void readWeights(const tinygltf::Primitive& p, const std::string& name, Mesh& mesh, std::size_t count,
                   std::size_t jointCount) const {
    if (jointCount == 0) return;
    auto jointsAt = p.attributes.find("JOINTS_0");
    auto weightsAt = p.attributes.find("WEIGHTS_0");
    if (jointsAt == p.attributes.end() || weightsAt == p.attributes.end()) {
      mesh.boneWeights.resize(mesh.positions.size());  // unweighted: drawn where it was modelled
      return;
    }
    const auto joints = integers(jointsAt->second, name + " JOINTS_0", {TINYGLTF_TYPE_VEC4});
    const auto weights = floats(
        weightsAt->second, name + " WEIGHTS_0", {TINYGLTF_TYPE_VEC4},
        {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT});
    if (joints.size() != count * 4 || weights.size() != count * 4)
      fail(name + ": joints or weights unlike the positions");
    for (std::size_t v = 0; v < count; ++v) {
      BoneWeight w;
      for (std::size_t k = 0; k < 4; ++k) {
        const std::uint32_t joint = joints[v * 4 + k];
        const float weight = weights[v * 4 + k];
        // A slot without weight has no effect, so its joint number is not refused but replaced by
        // 0, which is in range because readSkin() requires at least one joint.
        if (weight > 0.0f && joint >= jointCount) {
          fail(name + ": joint " + std::to_string(joint) + " is beyond the skin's " + std::to_string(jointCount));
        }
        w.index[k] = weight > 0.0f ? static_cast<int>(joint) : 0;
        w.weight[k] = std::max(weight, 0.0f);
      }
      mesh.boneWeights.push_back(w);
    }
  }

  // Works on the primitive appended last, since both loops run to the ends of the arrays, and
  // expects its normals to start at zero. The cross product's length is twice the triangle's area,
  // so larger faces count for more in the normal of a shared vertex.
  static void faceNormals(Mesh& mesh, std::uint32_t firstIndex, std::size_t firstVertex) {
    for (std::size_t t = firstIndex; t + 2 < mesh.indices.size(); t += 3) {
      const Vector3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                    c = mesh.positions[mesh.indices[t + 2]];
      const Vector3 n = glm::cross(b - a, c - a);
      for (std::size_t k = 0; k < 3; ++k) mesh.normals[mesh.indices[t + k]] += n;
    }
    for (std::size_t v = firstVertex; v < mesh.normals.size(); ++v) {
      const float l = glm::length(mesh.normals[v]);
      // A vertex in no triangle, or only in ones without area, has nothing to normalize and gets
      // kUp.
      mesh.normals[v] = l > 1e-12f ? mesh.normals[v] / l : kUp;
    }
  }

  // --- clips ------------------------------------------------------------------------------------

  void readClips() {
    for (std::size_t a = 0; a < doc_.animations.size(); ++a) {
      const tinygltf::Animation& src = doc_.animations[a];
      const std::string name = src.name.empty() ? "animation " + std::to_string(a) : src.name;
      std::map<int, BoneTrack> tracks;  // by node, in node order
      float length = 0.0f;
      for (std::size_t c = 0; c < src.channels.size(); ++c) {
        const tinygltf::AnimationChannel& ch = src.channels[c];
        const std::string where = "animation " + std::to_string(a) + " channel " + std::to_string(c);
        if (ch.target_node < 0 || ch.target_path == "weights") continue;  // morph weights: not used here
        at(doc_.nodes, ch.target_node, "node", where);
        const tinygltf::AnimationSampler& s = at(src.samplers, ch.sampler, "sampler", where);
        // Channels that move the same node meet in one track here, each filling its own property.
        BoneTrack& track = tracks[ch.target_node];
        track.path = model_->pathOf(ch.target_node);
        // The clip lasts until the latest key of its channels; a channel that ends sooner does not
        // shorten it.
        length = std::max(length, readChannel(s, ch.target_path, where, track));
      }
      std::vector<BoneTrack> bones;
      for (auto& [node, track] : tracks) bones.push_back(std::move(track));
      model_->clips_.push_back(AnimationClip::make(name, length, ClipWrap::Clamp, std::move(bones)));
    }
  }

  // Fills one property of `track` and returns the time of its last key.
  float readChannel(const tinygltf::AnimationSampler& s, const std::string& path, const std::string& where,
                    BoneTrack& track) const {
    const std::vector<float> times =
        floats(s.input, where + " times", {TINYGLTF_TYPE_SCALAR}, {TINYGLTF_COMPONENT_TYPE_FLOAT});
    // Also what makes front() and back() valid below.
    if (times.empty()) fail(where + " has no keys");
    for (std::size_t i = 1; i < times.size(); ++i) {
      // Equal neighbouring times are allowed, which is why the slope calculation below has to cope
      // with a gap of zero.
      if (times[i] < times[i - 1]) fail(where + ": key times go backwards");
    }
    if (times.front() < 0.0f) fail(where + ": a key before time 0");
    const bool rotation = path == "rotation";
    if (!rotation && path != "translation" && path != "scale") fail(where + " animates '" + path + "'");
    // A second channel of the same property would interleave its keys with the first's.
    if (rotation ? track.hasRotation : path == "translation" ? track.hasPosition : track.hasScale) {
      fail(where + ": the node's " + path + " is animated twice");
    }
    const std::vector<float> values =
        rotation ? floats(s.output, where + " values", {TINYGLTF_TYPE_VEC4},
                          {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_BYTE, TINYGLTF_COMPONENT_TYPE_SHORT,
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT})
                 : floats(s.output, where + " values", {TINYGLTF_TYPE_VEC3}, {TINYGLTF_COMPONENT_TYPE_FLOAT});
    const std::size_t width = rotation ? 4 : 3;
    const bool cubic = s.interpolation == "CUBICSPLINE", step = s.interpolation == "STEP";
    // A cubic key holds three values, so 5 cubic rotation keys need 5 * 4 * 3 = 60 numbers, where
    // linear or step ones need 20.
    if (values.size() != times.size() * width * (cubic ? 3 : 1))
      fail(where + ": the values do not match the key times");
    // A cubic key is in-tangent, value, out-tangent.
    auto value = [&](std::size_t key, std::size_t part) {
      // `part` counts for cubic keys alone. The value of cubic translation key 2 starts at number
      // (2 * 3 + 1) * 3 = 21; for linear keys it is 2 * 3 = 6.
      const float* v = &values[(cubic ? key * 3 + part : key) * width];
      return v;
    };
    const std::size_t n = times.size();
    if (rotation) {
      track.hasRotation = true;
      for (std::size_t k = 0; k < n; ++k) {
        // Only the value of a cubic rotation key is used, not its tangents.
        const float* v = value(k, 1);
        const Quaternion q = mirror(v[0], v[1], v[2], v[3]);
        if (!std::isfinite(q.w)) fail(where + ": key " + std::to_string(k) + " is not a rotation");
        track.rotation.push_back({times[k], q});
        // Repeats the value at the last float before the next key, so it holds and then jumps
        // instead of blending. With keys at 0 and 1 second the extra one sits at about 0.99999994.
        if (step && k + 1 < n) track.rotation.push_back({std::nextafter(times[k + 1], 0.0f), q});
      }
      return times.back();
    }
    VectorTrack& out = path == "translation" ? track.position : track.scale;
    (path == "translation" ? track.hasPosition : track.hasScale) = true;
    // Translations are mirrored, tangents included; scales read the same in both systems.
    const bool flip = path == "translation";
    auto vec = [&](const float* v) { return flip ? mirror({v[0], v[1], v[2]}) : Vector3(v[0], v[1], v[2]); };
    for (std::size_t k = 0; k < n; ++k) {
      const Vector3 v = vec(value(k, 1));
      Vector3 in(0.0f), outSlope(0.0f);
      // Step keys take neither branch, so their slopes stay zero and the curve is flat between a
      // key and its repeat.
      if (cubic) {
        in = vec(value(k, 0));
        outSlope = vec(value(k, 2));
      } else if (!step) {  // linear: each key takes the slopes of the segments beside it
        auto slope = [&](std::size_t a, std::size_t b) {
          // Keys at 0 and 2 seconds with values 0 and 6 give a slope of 3 on both ends of the
          // segment, which makes the curve between them a straight line. Two keys at the same time
          // get a slope of zero in place of a division by zero.
          const float dt = times[b] - times[a];
          return dt > 0.0f ? (vec(value(b, 1)) - vec(value(a, 1))) / dt : Vector3(0.0f);
        };
        if (k > 0) in = slope(k - 1, k);
        if (k + 1 < n) outSlope = slope(k, k + 1);
      }
      for (int c = 0; c < 3; ++c) {
        AnimationCurve& curve = c == 0 ? out.x : c == 1 ? out.y : out.z;
        // The three axes receive their keys together, so they have equal key counts;
        // Model::memoryBytes() counts on that.
        curve.addKey({times[k], v[c], in[c], outSlope[c]});
        if (step && k + 1 < n) curve.addKey({std::nextafter(times[k + 1], 0.0f), v[c], 0.0f, 0.0f});
      }
    }
    return times.back();
  }

  const tinygltf::Model& doc_;
  std::string file_;
  std::shared_ptr<Model> model_;
  std::vector<std::shared_ptr<Texture>> textures_;  // per image; null when not embedded
  // From a glTF mesh and skin, -1 for no skin, to the index in model_->meshes_.
  std::map<std::pair<int, int>, int> meshes_;
};

namespace {

// The JSON text of a .glb (its first chunk) or of a .gltf, for the nesting check that guards the
// JSON parser's recursion.
std::string jsonOf(const std::string& bytes, const std::string& file) {
  // Text that lacks the binary format's opening mark is taken to be JSON as a whole.
  if (bytes.compare(0, 4, "glTF") != 0) return bytes;
  // A 12-byte file header and the first chunk's 8-byte header, its length and then its type, come
  // before the JSON at byte 20. This check also keeps the subtraction below from wrapping.
  if (bytes.size() < 20) throw DataError(file + ": a binary glTF file shorter than its header");
  std::uint32_t length = 0;
  std::memcpy(&length, bytes.data() + 12, 4);
  if (bytes.compare(16, 4, "JSON") != 0 || length > bytes.size() - 20) {
    throw DataError(file + ": the binary glTF file's first chunk is not its JSON");
  }
  return bytes.substr(20, length);
}

// "model": "models/x.glb" on a scene object: the file's top-level nodes become its children (or
// with "#Node", that node), each with its local transform and its mesh, so that the model's clips
// play on the object by the nodes' paths.
nlohmann::ordered_json nodeObject(const Model& model, int index, const std::string& file) {
  using Json = nlohmann::ordered_json;
  const ModelNode& n = model.nodes()[static_cast<std::size_t>(index)];
  Json o = {{"name", n.name},
            {"position", {n.position.x, n.position.y, n.position.z}},
            {"rotation", {{"quat", {n.rotation.x, n.rotation.y, n.rotation.z, n.rotation.w}}}},
            {"scale", {n.scale.x, n.scale.y, n.scale.z}}};
  if (n.mesh >= 0) {
    // The mesh is referred to by name, not embedded: the component resolves the reference when it
    // loads, through the cached model.
    const std::string mesh = file + "#" + n.name;
    // A mesh with bones goes to the one component that draws skinned meshes; any other needs a
    // filter and a renderer.
    if (model.meshes()[static_cast<std::size_t>(n.mesh)]->boneNames.empty()) {
      o["components"] = Json::array({{{"type", "MeshFilter"}, {"mesh", mesh}}, {{"type", "MeshRenderer"}}});
    } else {
      o["components"] = Json::array({{{"type", "SkinnedMeshRenderer"}, {"mesh", mesh}}});
    }
  }
  if (!n.children.empty()) {
    Json children = Json::array();
    // The recursion ends because readNodes() has refused circles and limited the depth.
    for (int c : n.children) children.push_back(nodeObject(model, c, file));
    o["children"] = std::move(children);
  }
  return o;
}

// Receives the text of the key's JSON value and returns the text of a JSON array of child objects.
// A value of the wrong kind throws, whereas a model that cannot be loaded still yields a child.
std::string expandModel(const std::string& valueJson) {
  using Json = nlohmann::ordered_json;
  const Json value = Json::parse(valueJson);
  if (!value.is_string()) throw DataError("expected a model such as \"models/furniture.glb\", got " + value.dump());
  std::string file = value.get<std::string>(), part;
  // Without a '#', splitReference() leaves `file` untouched, so the endings are then tested on the
  // whole name.
  if (!Model::splitReference(file, file, part) && !file.ends_with(".glb") && !file.ends_with(".gltf")) {
    throw DataError("expected a .glb or .gltf file, got \"" + file + "\"");
  }
  // What cannot be found becomes one child whose mesh reference reports it and draws the stand-in.
  auto standIn = [&](const std::string& name) {
    const Json child = {{"name", name},
                        {"components", Json::array({{{"type", "MeshFilter"}, {"mesh", file + "#" + name}},
                                                    {{"type", "MeshRenderer"}}})}};
    return Json::array({child}).dump();
  };
  std::shared_ptr<const Model> model;
  try {
    model = Model::asset(file);
  } catch (const DataError&) {
    // With no node asked for, the child is named after the file: "models/furniture.glb" gives
    // "furniture".
    return standIn(part.empty() ? std::filesystem::path(file).stem().string() : part);
  }
  Json children = Json::array();
  for (std::size_t i = 0; i < model->nodes().size(); ++i) {
    const ModelNode& n = model->nodes()[i];
    // Without a part all root nodes are taken, and nodeObject() brings in what lies below them.
    // With one, the first node of that name is taken, at whatever depth, and the loop stops there.
    if (part.empty() ? n.parent < 0 : n.name == part) children.push_back(nodeObject(*model, static_cast<int>(i), file));
    if (!part.empty() && !children.empty()) break;
  }
  return children.empty() ? standIn(part) : children.dump();
}

// The constant exists so that the registration runs during static initialisation.
const bool kModelKey = registerObjectExpander("model", &expandModel);

}  // namespace

std::shared_ptr<const Model> Model::parse(const std::string& bytes, const std::string& file) {
  if (bytes.size() > kMaxFileBytes)
    throw DataError(file + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
  try {
    // Has to come before tinygltf sees the bytes, as its JSON parser recurses with the nesting.
    checkNesting(jsonOf(bytes, file));
  } catch (const DataError& e) {
    // jsonOf() already begins its messages with the file; the test keeps the name from appearing
    // twice.
    if (std::string(e.what()).rfind(file, 0) == 0) throw;
    throw DataError(file + ": " + e.what());
  }
  tinygltf::TinyGLTF gltf;
  tinygltf::Model doc;
  // The document is also handed to decodeImage() as its user data, which is how that function
  // finds the buffers to check a view against.
  gltf.SetImageLoader(decodeImage, &doc);
  std::string err, warn;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // The opening bytes decide between binary and text, not the file's ending.
  const bool ok =
      bytes.compare(0, 4, "glTF") == 0
          ? gltf.LoadBinaryFromMemory(&doc, &err, &warn, data, static_cast<unsigned>(bytes.size()))
          : gltf.LoadASCIIFromString(&doc, &err, &warn, bytes.c_str(), static_cast<unsigned>(bytes.size()), "");
  if (!ok) {
    while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
    throw DataError(file + ": not a glTF 2.0 file the engine reads: " + (err.empty() ? "malformed" : err));
  }
  // The document is local to this call, so the reader copies what the model keeps, pixels and
  // names included.
  return ModelReader(doc, file).read();
}

std::shared_ptr<const Model> Model::load(const std::string& path) {
  std::error_code ec;
  // The size is looked up before reading, so an oversized file never fills memory. parse() repeats
  // the limit for bytes that did not come through here.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) throw DataError("cannot open the model " + path);
  if (size > kMaxFileBytes) throw DataError(path + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError("cannot open the model " + path);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return parse(bytes.str(), path);
}

namespace {
// Models read once per path (the main thread's), and those being read on other threads.
struct Assets {
  std::map<std::string, std::shared_ptr<const Model>> ready;
  std::map<std::string, std::shared_future<std::shared_ptr<const Model>>> reading;
};
// The maps have no lock. Other threads run load(), which does not touch them, so preload(),
// asset() and releaseUnused() belong on the main thread.
Assets& assets() {
  static Assets a;
  return a;
}
}  // namespace

void Model::preload(const std::string& relativePath) {
#if !defined(__EMSCRIPTEN__)
  Assets& a = assets();
  const std::string path = Runtime::current().assetPath(relativePath);
  // Without this test a repeated request would start a second read, since the arguments of emplace
  // are evaluated before the key is found to be taken. A read that fails shows nothing here: its
  // exception waits in the future until asset() collects it.
  if (a.ready.count(path) || a.reading.count(path)) return;
  // Reading a file touches nothing but the file and what it makes: no engine state.
  a.reading.emplace(path, std::async(std::launch::async, [path] { return load(path); }).share());
#else
  (void)relativePath;
#endif
}

std::shared_ptr<const Model> Model::asset(const std::string& relativePath) {
  Assets& a = assets();
  const std::string path = Runtime::current().assetPath(relativePath);
  if (auto it = a.ready.find(path); it != a.ready.end()) return it->second;
  std::shared_ptr<const Model> model;
  try {
    if (auto it = a.reading.find(path); it != a.reading.end()) {
      // The future is copied and its entry erased before get(), which may throw. A failed read
      // thus leaves nothing behind, and the next request tries the file again.
      const std::shared_future<std::shared_ptr<const Model>> reading = it->second;
      a.reading.erase(it);
      // Blocks until the other thread has finished, and rethrows what its load() threw.
      model = reading.get();
    } else {
      model = load(path);
    }
  } catch (const DataError& e) {
    // Name the file as scene data names it, whatever the asset directory.
    std::string message = e.what();
    if (const auto at = message.find(path); at != std::string::npos) message.replace(at, path.size(), relativePath);
    throw DataError(message);
  }
  // Reached on success alone, so failures are not cached.
  a.ready[path] = model;
  return model;
}

int Model::releaseUnused() {
  const auto held = [](const auto& list) {
    // The model itself holds one reference to each item, so a count above 1 means that something
    // else uses it.
    return std::any_of(list.begin(), list.end(), [](const auto& p) { return p && p.use_count() > 1; });
  };
  int released = 0;
  Assets& a = assets();
  for (auto it = a.ready.begin(); it != a.ready.end();) {
    const Model& m = *it->second;
    // An object may keep a mesh, material or clip without holding the model. Dropping the model
    // then would free little, and the next asset() call would load a second copy beside the one in
    // use.
    if (it->second.use_count() > 1 || held(m.meshes_) || held(m.materials_) || held(m.clips_)) {
      ++it;
    } else {
      it = a.ready.erase(it);
      ++released;
    }
  }
  return released;
}

namespace {
// The comma expression runs the registration and gives the constant its value.
const bool kModelPreloader = (registerModelPreloader(&Model::preload), true);

// After a frame that unloaded a scene (its objects are destroyed by then), the models only its
// objects used are let go, and the heap's free pages (the level's and its clips', freed by the
// audio module earlier in the frame) go back to the system.
class ModelCacheModule : public Module {
 public:
  // Only noted here, since the scene's objects still hold their meshes at this point and nothing
  // could be released.
  void sceneUnloading(Scene&) override { unloaded_ = true; }
  void endFrame() override {
    if (!unloaded_) return;
    unloaded_ = false;
    Model::releaseUnused();
    returnFreeMemory();
  }

 private:
  bool unloaded_ = false;
};

const bool kModelCacheModule =
    registerModule({"models", 1100, [](Runtime&) { return std::unique_ptr<Module>(new ModelCacheModule()); }});
}  // namespace

// True for a '#' after a .glb or .gltf name: "models/furniture.glb#Crate" gives
// "models/furniture.glb" and "Crate". Without a '#' the outputs are left alone; with one they are
// written even when the ending is wrong and the result is false. The first '#' splits, so a node's
// name may contain another.
bool Model::splitReference(const std::string& reference, std::string& file, std::string& part) {
  const auto hash = reference.find('#');
  if (hash == std::string::npos) return false;
  std::string before = reference.substr(0, hash), after = reference.substr(hash + 1);
  file = std::move(before);  // `reference` may be `file` itself
  part = std::move(after);
  return file.ends_with(".glb") || file.ends_with(".gltf");
}

// Names need not be unique, and the first match wins. The pointer leads into the model and is
// valid only as long as the model lives.
const ModelNode* Model::node(const std::string& name) const {
  for (const ModelNode& n : nodes_) {
    if (n.name == name) return &n;
  }
  return nullptr;
}

std::string Model::pathOf(int index) const {
  std::string path;
  // Climbs from the node to its root and puts each name in front, giving paths such as
  // "Body/Arm/Hand" with the root included. An index below 0 gives an empty path.
  for (int n = index; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent) {
    path = nodes_[static_cast<std::size_t>(n)].name + (path.empty() ? "" : "/" + path);
  }
  return path;
}

int Model::meshIndexOf(const std::string& name) const {
  // Node names take precedence over mesh names. A node that has no mesh does not end the search: a
  // mesh of the same name can still be found.
  if (const ModelNode* n = node(name); n && n->mesh >= 0) return n->mesh;
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    if (meshes_[i]->name == name) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<Mesh> Model::mesh(const std::string& name) const {
  const int i = meshIndexOf(name);
  return i < 0 ? nullptr : meshes_[static_cast<std::size_t>(i)];
}

std::vector<std::shared_ptr<Material>> Model::materials(const std::string& name) const {
  // One plain material is shared by the primitives without their own, across all models, so
  // changing it would show on each of them.
  static const auto plain = std::make_shared<Material>("lit");
  std::vector<std::shared_ptr<Material>> out;
  const int i = meshIndexOf(name);
  if (i < 0) return out;
  // One entry per sub-mesh, in the sub-meshes' order; an unknown name gives an empty list.
  for (int m : meshMaterials_[static_cast<std::size_t>(i)])
    out.push_back(m < 0 ? plain : materials_[static_cast<std::size_t>(m)]);
  return out;
}

std::shared_ptr<const AnimationClip> Model::clip(const std::string& name) const {
  for (const auto& c : clips_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

// An estimate from element counts. Names, nodes and spare vector capacity are not included.
std::size_t Model::memoryBytes() const {
  std::size_t bytes = 0;
  for (const auto& m : meshes_) {
    bytes += m->positions.size() * sizeof(Vector3) + m->normals.size() * sizeof(Vector3) +
             m->uvs.size() * sizeof(Vector2) + m->colors.size() * sizeof(Color) +
             m->indices.size() * sizeof(std::uint32_t) + m->boneWeights.size() * sizeof(BoneWeight) +
             m->bindPoses.size() * sizeof(Matrix4);
  }
  // Materials can share a texture, so those already added are remembered and counted once.
  std::vector<const Texture*> counted;
  for (const auto& m : materials_) {
    const Texture* t = m->mainTexture.get();
    if (!t || std::find(counted.begin(), counted.end(), t) != counted.end()) continue;
    counted.push_back(t);
    bytes += t->pixels().size();
  }
  for (const auto& c : clips_) {
    for (const BoneTrack& t : c->bones()) {
      // The x curve stands for all three axes, hence the factor 3.
      bytes += t.rotation.size() * sizeof(RotationKey) +
               (t.position.x.keys().size() * 3 + t.scale.x.keys().size() * 3) * sizeof(Keyframe);
    }
  }
  return bytes;
}

}  // namespace engine
