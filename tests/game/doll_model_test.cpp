// The modelled doll against the character it dresses: hazards recolour the doll by material
// index and the break greys every material, so the model's primitives must come in the rig's
// material order, one per grey colour of the character; its joints must be the character's bones
// at their bind positions, with no rest rotation (the game's bones carry none).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/runtime.h"

using nlohmann::json;

namespace {

// Loads the doll's binary glTF and the character prefab's JSON, then compares them by name and by
// index. readGlb splits the file into its JSON document and its binary chunk; the document gives
// the materials and joints, and the chunk gives the inverse bind matrices. On the prefab side,
// findByName locates a subtree and bonePositions adds up the offsets in it. The pointers and
// references used in the comparison point into the parsed documents, which must outlive them.
struct Glb {
  json doc;
  std::string bin;
};

// Copying the bytes avoids an unaligned read. The value is taken in the machine's own byte order,
// which must be little-endian as in the file, and the caller must ensure that four bytes exist at
// the offset.
std::uint32_t u32(const std::string& s, size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

Glb readGlb(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  Glb g;
  // A missing, short or foreign file gives a null document, which the test catches with is_object
  // before it looks inside.
  if (data.size() < 20 || data.compare(0, 4, "glTF") != 0) return g;
  const std::uint32_t jsonLength = u32(data, 12);
  g.doc = json::parse(data.substr(20, jsonLength));
  // The first 20 bytes are the file header and the JSON chunk's length and type. With 1000 bytes
  // of JSON the next chunk header starts at 1020 and its data at 1028.
  const size_t binAt = 20 + jsonLength;
  if (data.size() >= binAt + 8) g.bin = data.substr(binAt + 8, u32(data, binAt));
  return g;
}

json readJson(const std::string& path) {
  std::ifstream f(path);
  return json::parse(f);
}

// World positions of the bones of the character's animated model, by name.
void bonePositions(const json& object, const std::vector<float>& parent,
                   std::map<std::string, std::vector<float>>& out) {
  // Each call works on its own copy, so siblings start from the same parent position. Only offsets
  // are added: a parent at height 1 and a child at 0.5 give 1.5, which holds only while no object
  // in the chain is rotated or scaled.
  std::vector<float> here = parent;
  if (object.contains("position")) {
    for (int i = 0; i < 3; ++i) here[static_cast<size_t>(i)] += object["position"][static_cast<size_t>(i)].get<float>();
  }
  const std::string name = object.value("name", "");
  if (name.rfind("mixamorig:", 0) == 0) out[name] = here;
  if (object.contains("children")) {
    for (const json& child : object["children"]) bonePositions(child, here, out);
  }
}

// Searches depth first and returns the first match, or null. The pointer leads into the caller's
// document.
const json* findByName(const json& object, const std::string& name) {
  if (object.value("name", "") == name) return &object;
  if (!object.contains("children")) return nullptr;
  for (const json& child : object["children"]) {
    if (const json* found = findByName(child, name)) return found;
  }
  return nullptr;
}

TEST(DollModel, MatchesTheCharacterItDresses) {
  engine::Runtime rt;
  const Glb glb = readGlb(rt.assetPath("models/doll.glb"));
  ASSERT_TRUE(glb.doc.is_object()) << "assets/models/doll.glb is a glTF binary";
  const json character = readJson(rt.assetPath("prefabs/character.json"));

  const json* doll = nullptr;
  for (const json& node : glb.doc["nodes"]) {
    if (node.value("name", "") == "Doll") doll = &node;
  }
  ASSERT_NE(doll, nullptr) << "a node named Doll";
  ASSERT_TRUE(doll->contains("mesh") && doll->contains("skin"));

  const std::vector<std::string> order = {
      "Trousers",    "Belt",       "ShirtLower",  "Shirt",       "Collar",       "Buttons",   "Pocket",
      "Neck",        "HeadSkin",   "Hair",        "EyeLeft",     "EyeRight",     "Mouth",     "Ears",
      "Cheeks",      "SleeveLeft", "SleeveRight", "ForearmLeft", "ForearmRight", "HandLeft",  "HandRight",
      "ThighLeft",   "ThighRight", "ShinLeft",    "ShinRight",   "ShoeLeft",     "ShoeRight", "SeamsShoulders",
      "SeamsElbows", "SeamsHips",  "SeamsKnees",  "SeamsNeck"};
  std::vector<std::string> materials;
  for (const json& p : glb.doc["meshes"][(*doll)["mesh"].get<size_t>()]["primitives"]) {
    materials.push_back(glb.doc["materials"][p["material"].get<size_t>()]["name"].get<std::string>());
  }
  EXPECT_EQ(materials, order);
  const json* hips = findByName(character, "mixamorig:Hips");
  ASSERT_NE(hips, nullptr);
  // Stays 0 if the hips have no headCollisionBreak component, so the comparison below fails
  // instead of passing unnoticed.
  size_t greys = 0;
  for (const json& c : (*hips)["components"]) {
    if (c["type"] == "headCollisionBreak") greys = c["greyMaterial"].size();
  }
  EXPECT_EQ(greys, materials.size()) << "one grey colour per material of the model";

  std::map<std::string, std::vector<float>> bones;
  const json* model = findByName(character, "Model");
  ASSERT_NE(model, nullptr);
  bonePositions(*model, {0, 0, 0}, bones);
  const json& skin = glb.doc["skins"][(*doll)["skin"].get<size_t>()];
  const json& accessor = glb.doc["accessors"][skin["inverseBindMatrices"].get<size_t>()];
  const json& view = glb.doc["bufferViews"][accessor["bufferView"].get<size_t>()];
  // glTF allows either offset to be left out, meaning 0.
  const size_t at = view.value("byteOffset", size_t{0}) + accessor.value("byteOffset", size_t{0});
  ASSERT_EQ(skin["joints"].size(), bones.size()) << "one joint per bone";
  // Each matrix is 16 floats of 4 bytes, read as tightly packed; this bound must hold before the
  // copies in the loop.
  ASSERT_LE(at + 64 * skin["joints"].size(), glb.bin.size());
  for (size_t j = 0; j < skin["joints"].size(); ++j) {
    const json& joint = glb.doc["nodes"][skin["joints"][j].get<size_t>()];
    const std::string name = joint["name"];
    ASSERT_TRUE(bones.count(name)) << name << " is a bone of the character";
    EXPECT_FALSE(joint.contains("rotation") || joint.contains("scale")) << name << " carries no rest rotation";
    float m[16];
    std::memcpy(m, glb.bin.data() + at + 64 * j, sizeof m);
    // glTF's z is the game's z negated; the inverse bind matrix of an unrotated joint is a
    // translation by minus its position.
    const std::vector<float>& p = bones[name];
    // A bone at (0.1, 1.2, 0.3) in the game is at z -0.3 in glTF, so elements 12 to 14 hold -0.1,
    // -1.2 and 0.3. That is why only x and y are negated here.
    EXPECT_NEAR(-m[12], p[0], 1e-4f) << name;
    EXPECT_NEAR(-m[13], p[1], 1e-4f) << name;
    EXPECT_NEAR(m[14], p[2], 1e-4f) << name;
    EXPECT_NEAR(m[0] * m[5] * m[10], 1.0f, 1e-5f) << name;
  }
}

}  // namespace
