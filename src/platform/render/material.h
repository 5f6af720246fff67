#pragma once
// Material: which shader draws a surface and with what. Shaders: "lit" (the directional light,
// ambient and its shadow), "unlit", "transparent" (alpha blended, drawn back to front) and
// "liquid" (cut at a plane, with a waving, foaming surface). Material assets are JSON files:
//   {"shader": "lit", "color": "#ff8800", "texture": "textures/cloth.png",
//    "textureOffset": [0, 0], "textureScale": [1, 1],
//    "floats": {"_WavesMult": 1}, "vectors": {"_Plane": [0, 1, 0, 0]},
//    "colors": {"_Foam": "#ffffff"}, "textures": {"_Mask": "textures/mask.png"}}
#include <map>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace engine {

class Texture;

class Material {
 public:
  explicit Material(std::string shaderName = "lit");

  std::string name;
  std::string shader;
  Color color;
  std::shared_ptr<Texture> mainTexture;  // null: white
  Vector2 mainTextureOffset{0.0f};
  Vector2 mainTextureScale{1.0f};

  // Named properties. "_Color" and "_MainTex" are the main colour and texture.
  void setFloat(const std::string& property, float value);
  float getFloat(const std::string& property, float fallback = 0.0f) const;
  void setVector(const std::string& property, const Vector4& value);
  Vector4 getVector(const std::string& property, const Vector4& fallback = Vector4(0.0f)) const;
  void setColor(const std::string& property, const Color& value);
  Color getColor(const std::string& property, const Color& fallback = Color()) const;
  void setTexture(const std::string& property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> getTexture(const std::string& property) const;
  bool hasProperty(const std::string& property) const;

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Vector4>& vectors() const { return vectors_; }
  const std::map<std::string, Color>& colors() const { return colors_; }

  bool transparent() const { return shader == "transparent"; }

  // Reads a material asset; throws DataError naming the file.
  static std::shared_ptr<Material> load(const std::string& path);
  // Loads once per path under the asset directory (e.g. "materials/red.json").
  static std::shared_ptr<Material> asset(const std::string& relativePath);
  // Builds a material from an inline description (the asset format) found in a data file.
  static std::shared_ptr<Material> fromData(const DataNode& node);
  // Unlit, with the magenta checker: what draws a mesh that could not be loaded.
  static std::shared_ptr<Material> standIn();

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

// In scene data a material is an asset path ("materials/red.json"), an inline description,
// or a colour string ("#ff0000": a lit material of that colour).
template <>
struct FieldTraits<std::shared_ptr<Material>> : PlainCopy<std::shared_ptr<Material>> {
  static const char* kind() { return "material"; }
  static void read(std::shared_ptr<Material>& v, const DataNode& n, LoadContext&) { v = Material::fromData(n); }
};

}  // namespace engine
