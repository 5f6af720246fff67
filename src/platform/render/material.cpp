/*
 * Stores a material's named properties and fills them from JSON, read from a file or found inside
 * scene data. Both routes end in readInto, which overwrites only what the keys name, so absent
 * keys keep the defaults of a new Material. Materials fetched through asset are cached by resolved
 * path and shared, so an edit to one shows for all its users, while inline objects and colour
 * strings give a new material on each call.
 */
#include "platform/render/material.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/runtime.h"
#include "platform/render/texture.h"

namespace engine {

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {}

void Material::setFloat(const std::string& p, float v) { floats_[p] = v; }
float Material::getFloat(const std::string& p, float fallback) const {
  auto it = floats_.find(p);
  return it == floats_.end() ? fallback : it->second;
}
void Material::setVector(const std::string& p, const Vector4& v) { vectors_[p] = v; }
Vector4 Material::getVector(const std::string& p, const Vector4& fallback) const {
  auto it = vectors_.find(p);
  return it == vectors_.end() ? fallback : it->second;
}
// "_Color" goes to the public field and never into the map, so both ways of setting it agree and
// colors() does not list it.
void Material::setColor(const std::string& p, const Color& v) {
  if (p == "_Color")
    color = v;
  else
    colors_[p] = v;
}
Color Material::getColor(const std::string& p, const Color& fallback) const {
  if (p == "_Color") return color;
  auto it = colors_.find(p);
  return it == colors_.end() ? fallback : it->second;
}
void Material::setTexture(const std::string& p, std::shared_ptr<Texture> t) {
  if (p == "_MainTex")
    mainTexture = std::move(t);
  else
    textures_[p] = std::move(t);
}
std::shared_ptr<Texture> Material::getTexture(const std::string& p) const {
  if (p == "_MainTex") return mainTexture;
  auto it = textures_.find(p);
  return it == textures_.end() ? nullptr : it->second;
}
// The two main names count as present even while mainTexture is null.
bool Material::hasProperty(const std::string& p) const {
  return p == "_Color" || p == "_MainTex" || floats_.count(p) || vectors_.count(p) || colors_.count(p) ||
         textures_.count(p);
}

namespace {

Color readColour(const DataNode& n) { return detail::readColor(n); }

Vector4 readVector4(const DataNode& n) {
  // Components that are not given stay zero: [0, 1] reads as (0, 1, 0, 0).
  if (!n.isArray() || n.size() < 1 || n.size() > 4) detail::fieldError("an array of 1 to 4 numbers", n);
  Vector4 v(0.0f);
  for (size_t i = 0; i < n.size(); ++i) v[static_cast<int>(i)] = n[i].asFloat();
  return v;
}

void readInto(Material& m, const DataNode& n) {
  // Keys apply in the order keys() returns them. "color" and a "_Color" inside "colors" write the
  // same field, so the later one wins; "texture" and "_MainTex" behave alike.
  for (const std::string& key : n.keys()) {
    const DataNode v = n[key];
    if (key == "shader") {
      m.shader = v.asString();
      if (m.shader != "lit" && m.shader != "unlit" && m.shader != "transparent" && m.shader != "liquid")
        detail::fieldError("one of \"lit\" \"unlit\" \"transparent\" \"liquid\"", v);
    } else if (key == "name")
      m.name = v.asString();
    else if (key == "color")
      m.color = readColour(v);
    else if (key == "texture")
      m.mainTexture = Texture::assetOrStandIn(v.asString());
    else if (key == "textureOffset")
      m.mainTextureOffset = detail::readVec<2>(v);
    else if (key == "textureScale")
      m.mainTextureScale = detail::readVec<2>(v);
    else if (key == "floats") {
      for (const std::string& p : v.keys()) m.setFloat(p, v[p].asFloat());
    } else if (key == "vectors") {
      for (const std::string& p : v.keys()) m.setVector(p, readVector4(v[p]));
    } else if (key == "colors") {
      for (const std::string& p : v.keys()) m.setColor(p, readColour(v[p]));
    } else if (key == "textures") {
      for (const std::string& p : v.keys()) m.setTexture(p, Texture::assetOrStandIn(v[p].asString()));
    } else {
      // An unknown key is an error rather than skipped, so a misspelt name gets reported.
      throw DataError("unknown material key \"" + key + "\"");
    }
  }
}

}  // namespace

std::shared_ptr<Material> Material::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError("cannot open the material " + path);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::ordered_json j;
  try {
    // The nesting check has to run before the parser works through the same text.
    checkNesting(text.str());
    j = nlohmann::ordered_json::parse(text.str());
  } catch (const DataError& e) {
    throw DataError("material " + path + ": " + e.what());
  } catch (const nlohmann::ordered_json::exception& e) {
    // The JSON library's exceptions become DataError here, so callers have one type to catch, with
    // the path in the message.
    throw DataError("material " + path + ": " + e.what());
  }
  auto m = std::make_shared<Material>();
  try {
    if (!j.is_object()) throw DataError("expected an object");
    readInto(*m, DataNode(&j));
  } catch (const DataError& e) {
    throw DataError("material " + path + ": " + e.what());
  }
  if (m->name.empty()) m->name = Runtime::sceneNameOf(path);
  return m;
}

std::shared_ptr<Material> Material::asset(const std::string& relativePath) {
  static std::map<std::string, std::shared_ptr<Material>> cache;
  const std::string path = Runtime::current().assetPath(relativePath);
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  // If load throws, nothing has been cached yet, so the next request tries the file again.
  auto m = load(path);
  cache[path] = m;
  return m;
}

std::shared_ptr<Material> Material::standIn() {
  // Built on the first call and shared from then on; changing the returned material changes it for
  // all who hold it.
  static const std::shared_ptr<Material> m = [] {
    auto standIn = std::make_shared<Material>("unlit");
    standIn->name = "missing";
    standIn->mainTexture = Texture::standIn();
    return standIn;
  }();
  return m;
}

std::shared_ptr<Material> Material::fromData(const DataNode& n) {
  if (n.isNull()) return nullptr;
  if (n.isString()) {
    const std::string s = n.asString();
    // The leading '#' separates colours from paths: "#ff0000" makes a new lit material,
    // "materials/red.json" goes through the shared cache.
    if (!s.empty() && s[0] == '#') {
      auto m = std::make_shared<Material>();
      m->color = readColour(n);
      return m;
    }
    return asset(s);
  }
  if (!n.isObject()) detail::fieldError("a material path, colour or object", n);
  auto m = std::make_shared<Material>();
  readInto(*m, n);
  return m;
}

}  // namespace engine
