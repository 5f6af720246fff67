/*
 * Builds one skinned mesh out of simple primitives and fits it to the model's bones. Awake()
 * gathers the bones and hands them to build(), which places each entry of pieces() at its bone and
 * sorts the triangles into one submesh per entry of kParts. The renderer's materials are made in
 * that same order, so submesh, material and part name share one index. Bones are matched by name
 * and weighted by their position in the gathered list, so the bone and name lists must stay
 * parallel.
 */
#include "platform/puppet/doll_skin.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace engine {

namespace {

// One material slot: its name, which pieces and partNames() refer to, and its starting colour as a
// hex string.
struct Part {
  const char* name;
  const char* colour;
};

// Material index order; hazards and the break rules address parts by these indices.
constexpr Part kParts[] = {
    {"Trousers", "#3f5f9e"},     {"Belt", "#4a2f1a"},           {"ShirtLower", "#c23232"},   {"Shirt", "#d63a3a"},
    {"Collar", "#f2e6d0"},       {"Buttons", "#f5c542"},        {"Pocket", "#a92a2a"},       {"Neck", "#eec19a"},
    {"HeadSkin", "#f1c7a0"},     {"Hair", "#8a4b22"},           {"EyeLeft", "#1c1c1c"},      {"EyeRight", "#1c1c1c"},
    {"Mouth", "#6a2a2a"},        {"Ears", "#e9b48c"},           {"Cheeks", "#f29a9a"},       {"SleeveLeft", "#d63a3a"},
    {"SleeveRight", "#d63a3a"},  {"ForearmLeft", "#f1c7a0"},    {"ForearmRight", "#f1c7a0"}, {"HandLeft", "#f1c7a0"},
    {"HandRight", "#f1c7a0"},    {"ThighLeft", "#3f5f9e"},      {"ThighRight", "#3f5f9e"},   {"ShinLeft", "#395690"},
    {"ShinRight", "#395690"},    {"ShoeLeft", "#7a4a26"},       {"ShoeRight", "#7a4a26"},    {"SeamsShoulders", "#f4ead2"},
    {"SeamsElbows", "#f4ead2"},  {"SeamsHips", "#f4ead2"},      {"SeamsKnees", "#f4ead2"},   {"SeamsNeck", "#f4ead2"},
};
// Sizes both the submesh list and the material list, so a row added to kParts extends both
// together.
constexpr int kPartCount = static_cast<int>(sizeof(kParts) / sizeof(kParts[0]));

// Compares the text of the names exactly; a name that is not in the table falls back to index 0,
// the trousers.
int part(const std::string& name) {
  for (int i = 0; i < kPartCount; ++i) {
    if (kParts[i].name == name) return i;
  }
  return 0;
}

// One primitive, in its bone's space at the bind pose.
struct Piece {
  // Bone name without the "mixamorig:" prefix, which build() puts in front when it looks the bone
  // up.
  std::string bone;
  std::string material;
  std::shared_ptr<Mesh> mesh;
  Matrix4 place;
};

// Scales first, then rotates, then moves, so the scale acts along the primitive's own axes. The
// hair's 0.14 ball with a y scale of 0.62 reaches about 0.087 above its centre, wherever it is
// placed.
Matrix4 at(Vector3 p, Vector3 scale = Vector3(1.0f), Vector3 eulerDeg = Vector3(0.0f)) {
  return glm::translate(Matrix4(1.0f), p) * glm::mat4_cast(eulerDegrees(eulerDeg)) * glm::scale(Matrix4(1.0f), scale);
}

std::vector<Piece> pieces() {
  auto box = [](Vector3 s) { return Mesh::cube(s); };
  auto ball = [](float r) { return Mesh::sphere(r, 20, 14); };
  auto capsule = [](float r, float h) { return Mesh::capsule(r, h, 18, 6); };
  auto ring = [](float r) { return Mesh::torus(r, 0.009f, 24, 6); };
  // A button eye faces the camera (-z).
  auto button = [] { return Mesh::cylinder(0.024f, 0.012f, 16); };
  std::vector<Piece> p = {
      {"Hips", "Trousers", box({0.31f, 0.19f, 0.19f}), at({0, -0.01f, 0})},
      {"Hips", "Belt", box({0.32f, 0.04f, 0.2f}), at({0, 0.075f, 0})},
      {"Spine", "ShirtLower", box({0.29f, 0.16f, 0.175f}), at({0, 0.07f, 0})},
      {"Spine1", "Shirt", box({0.35f, 0.25f, 0.19f}), at({0, 0.11f, 0})},
      {"Spine1", "Collar", box({0.17f, 0.035f, 0.13f}), at({0, 0.24f, 0})},
      {"Spine1", "Pocket", box({0.07f, 0.065f, 0.01f}), at({0.09f, 0.15f, -0.096f})},
      {"Head", "Neck", Mesh::cylinder(0.05f, 0.08f, 16), at({0, 0.0f, 0})},
      {"Head", "HeadSkin", ball(0.135f), at({0, 0.14f, 0})},
      {"Head", "Hair", ball(0.14f), at({0, 0.2f, 0.015f}, {1.0f, 0.62f, 1.0f})},
      {"Head", "EyeLeft", button(), at({0.05f, 0.155f, -0.128f}, Vector3(1.0f), {90, 0, 0})},
      {"Head", "EyeRight", button(), at({-0.05f, 0.155f, -0.128f}, Vector3(1.0f), {90, 0, 0})},
      {"Head", "Mouth", box({0.07f, 0.01f, 0.01f}), at({0, 0.085f, -0.128f})},
      {"Head", "Ears", ball(0.032f), at({0.135f, 0.135f, 0})},
      {"Head", "Ears", ball(0.032f), at({-0.135f, 0.135f, 0})},
      {"Head", "Cheeks", ball(0.022f), at({0.075f, 0.1f, -0.112f}, {1, 0.7f, 0.5f})},
      {"Head", "Cheeks", ball(0.022f), at({-0.075f, 0.1f, -0.112f}, {1, 0.7f, 0.5f})},
      {"Head", "SeamsNeck", ring(0.052f), at({0, 0.03f, 0})},
  };
  for (float y : {0.05f, 0.11f, 0.17f}) p.push_back({"Spine1", "Buttons", button(), at({0, y, -0.097f}, {0.7f, 1, 0.7f}, {90, 0, 0})});
  // Both sides share one set of offsets, since each piece lies in its own bone's space; the side
  // only picks the names, "Left" + "ForeArm" giving "LeftForeArm".
  for (const char* side : {"Left", "Right"}) {
    const std::string s = side;
    auto name = [&](const char* bone) { return s + bone; };
    // Mirrors the tilt of the shoulder seam: 12 degrees on the left, -12 on the right.
    const float out = s == "Left" ? 1.0f : -1.0f;
    p.push_back({name("Arm"), (s == "Left" ? "SleeveLeft" : "SleeveRight"), capsule(0.058f, 0.31f), at({0, -0.14f, 0})});
    p.push_back({name("Arm"), "SeamsShoulders", ring(0.06f), at({0, -0.02f, 0}, Vector3(1.0f), {0, 0, 12 * out})});
    p.push_back({name("ForeArm"), (s == "Left" ? "ForearmLeft" : "ForearmRight"), capsule(0.046f, 0.28f), at({0, -0.13f, 0})});
    p.push_back({name("ForeArm"), "SeamsElbows", ring(0.05f), at({0, -0.005f, 0})});
    p.push_back({name("Hand"), (s == "Left" ? "HandLeft" : "HandRight"), ball(0.052f), at({0, -0.065f, 0}, {0.85f, 1.3f, 0.7f})});
    p.push_back({name("UpLeg"), (s == "Left" ? "ThighLeft" : "ThighRight"), capsule(0.078f, 0.45f), at({0, -0.21f, 0})});
    p.push_back({name("UpLeg"), "SeamsHips", ring(0.08f), at({0, -0.03f, 0})});
    p.push_back({name("Leg"), (s == "Left" ? "ShinLeft" : "ShinRight"), capsule(0.062f, 0.44f), at({0, -0.21f, 0})});
    p.push_back({name("Leg"), "SeamsKnees", ring(0.064f), at({0, -0.005f, 0})});
    p.push_back({name("Foot"), (s == "Left" ? "ShoeLeft" : "ShoeRight"), box({0.115f, 0.085f, 0.24f}), at({0, -0.04f, -0.05f})});
  }
  return p;
}

// The doll's mesh in the space of `body`, bound to `bones` at their current (bind) pose.
std::shared_ptr<Mesh> build(const Transform& body, const std::vector<Ref<Transform>>& bones,
                            const std::vector<std::string>& boneNames) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "rag doll";
  const Matrix4 toBody = body.worldToLocalMatrix();
  // Takes a vertex from the body's space to the bone's space at bind time. Every gathered bone
  // gets an entry, even one without a piece, because a vertex's bone index also indexes this list.
  for (const Ref<Transform>& b : bones) mesh->bindPoses.push_back(b->worldToLocalMatrix() * body.localToWorldMatrix());
  std::vector<std::vector<std::uint32_t>> byMaterial(kPartCount);
  for (const Piece& piece : pieces()) {
    int boneIndex = -1;
    for (size_t i = 0; i < boneNames.size(); ++i) {
      if (boneNames[i] == "mixamorig:" + piece.bone) boneIndex = static_cast<int>(i);
    }
    // A piece without its bone is dropped; its material still gets a submesh below, perhaps an
    // empty one, so later indices do not shift.
    if (boneIndex < 0) continue;
    const Matrix4 m = toBody * bones[static_cast<size_t>(boneIndex)]->localToWorldMatrix() * piece.place;
    // Uneven scales such as the flattened hair would tilt normals moved by the plain matrix; the
    // inverse transpose keeps them perpendicular to the surface.
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    // Each primitive numbers its vertices from zero, so its indices are shifted by what is already
    // in the mesh: after 100 vertices, index 3 becomes 103.
    const auto first = static_cast<std::uint32_t>(mesh->positions.size());
    const Mesh& src = *piece.mesh;
    for (size_t v = 0; v < src.positions.size(); ++v) {
      mesh->positions.push_back(Vector3(m * Vector4(src.positions[v], 1.0f)));
      mesh->normals.push_back(glm::normalize(n * (v < src.normals.size() ? src.normals[v] : kUp)));
      mesh->uvs.push_back(v < src.uvs.size() ? src.uvs[v] : Vector2(0.0f));
      // Each vertex follows a single bone at full weight, so the parts move rigidly and do not
      // bend at the joints.
      BoneWeight w;
      w.index[0] = boneIndex;
      w.weight[0] = 1.0f;
      mesh->boneWeights.push_back(w);
    }
    auto& list = byMaterial[static_cast<size_t>(part(piece.material))];
    for (std::uint32_t i : src.indices) list.push_back(first + i);
  }
  // Joins the lists into one index buffer and records start and length of each: lists of 36 and 12
  // indices give {0, 36} and {36, 12}. Empty lists are recorded too, which keeps submesh and
  // material indices equal.
  for (const auto& list : byMaterial) {
    mesh->submeshes.push_back({static_cast<std::uint32_t>(mesh->indices.size()), static_cast<std::uint32_t>(list.size())});
    mesh->indices.insert(mesh->indices.end(), list.begin(), list.end());
  }
  mesh->changed();
  return mesh;
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<std::string>& DollSkin::partNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Part& p : kParts) n.emplace_back(p.name);
    return n;
  }();
  return names;
}

// Needs the bones in their bind pose when it has to build the mesh, because build() measures them
// where they stand. Without a renderer or model it warns and leaves the object undressed.
void DollSkin::Awake() {
  auto* renderer = getComponent<SkinnedMeshRenderer>();
  if (!renderer || !model) {
    log::warning("'" + gameObject().name() + "': a doll skin needs a skinned mesh renderer and the model");
    return;
  }
  std::vector<Ref<Transform>> bones;
  std::vector<std::string> names;
  model->gameObject().visit([&](GameObject& g) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (g.name().rfind("mixamorig:", 0) == 0) {
      bones.emplace_back(&g.transform());
      names.push_back(g.name());
    }
  });
  // Every doll shares one mesh; the first one builds it.
  static std::weak_ptr<Mesh> shared;
  // The weak pointer does not keep the mesh alive by itself: once no doll holds it, lock() gives
  // null and the next doll builds it again.
  std::shared_ptr<Mesh> mesh = shared.lock();
  // Reuse is decided by bone count alone, so dolls with equal counts must list the same bones in
  // the same order and bind pose.
  if (!mesh || mesh->bindPoses.size() != bones.size()) {
    mesh = build(transform(), bones, names);
    shared = mesh;
  }
  renderer->sharedMesh = mesh;
  renderer->bones = bones;
  renderer->rootBone = bones.empty() ? Ref<Transform>() : bones.front();
  // A renderer that already has a material for every part keeps them. Otherwise the whole set is
  // replaced by new materials made for this doll, so recolouring one of these leaves other dolls
  // unchanged although the mesh is shared.
  if (renderer->sharedMaterials().size() < static_cast<size_t>(kPartCount)) {
    std::vector<std::shared_ptr<Material>> materials;
    for (const Part& p : kParts) {
      auto m = std::make_shared<Material>("lit");
      m->name = p.name;
      m->color = Color::fromHex(p.colour);
      materials.push_back(std::move(m));
    }
    renderer->setSharedMaterials(std::move(materials));
  }
}

void DollSkin::Register(TypeBuilder<DollSkin>& t) { t.field("model", &DollSkin::model); }

ENGINE_COMPONENT(DollSkin)

}  // namespace engine
