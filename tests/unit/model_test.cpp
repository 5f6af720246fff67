// The glTF model reader on tests/fixtures/models/fixture.glb (written by make_fixture.py beside
// it): meshes, materials, nodes, the skin and the clips in engine space, scene data that names
// them, and the files it refuses.
#include "platform/render/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/asset_problems.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "test_support.h"

using namespace engine;

namespace {

// Reads one small glTF fixture through Model, AnimationClip and scene files and compares the
// results with values known from the fixture, then breaks copies of it in memory and checks how
// each is refused. The valid cases share the cached model behind Model::asset(), while the broken
// ones go straight to Model::parse() with bytes packed by Glb. Problems met while a scene loads do
// not throw but collect in a list, which takeAssetProblems() empties; direct loads throw
// DataError. The last test follows when the cache lets a model go.
constexpr float kEps = 1e-4f;

void expectNear(Vector3 a, Vector3 b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Binary mode matters: the bytes are cut at fixed offsets later, and a translated line end would
// shift them.
std::string fixtureBytes() {
  std::ifstream in(std::string(SEAMS_TEST_ASSETS) + "/models/fixture.glb", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(Models, MeshesMaterialsAndNodesArriveInEngineSpace) {
  test::Engine e;
  const auto model = Model::asset("models/fixture.glb");
  // Equal shared pointers mean the same object, so the second call must come from the cache.
  EXPECT_EQ(Model::asset("models/fixture.glb"), model) << "read once, shared";
  ASSERT_EQ(model->nodes().size(), 6u);

  // The box's corner on glTF's +x stays on +x; its corner on glTF's +z (the model's front) comes
  // to -z, towards a level camera; triangles still face out.
  const auto box = model->mesh("Box");
  ASSERT_TRUE(box);
  // Each submesh has its own index range, one per material: 3 indices make one triangle and 6 make
  // two.
  ASSERT_EQ(box->submeshCount(), 2);
  EXPECT_EQ(box->submesh(0).count, 3u);
  EXPECT_EQ(box->submesh(1).count, 6u);
  expectNear(box->positions[0], {1, 0, 0});
  // Only z changes sign between the two spaces: glTF's (0, 0, 1) becomes (0, 0, -1), and the
  // normal's z flips with it.
  expectNear(box->positions[2], {0, 0, -1});
  expectNear(box->normals[0], glm::normalize(Vector3(1, 1, -1)));
  for (std::size_t t = 0; t < box->indices.size(); t += 3) {
    const Vector3 a = box->positions[box->indices[t]], b = box->positions[box->indices[t + 1]],
                  c = box->positions[box->indices[t + 2]];
    // Mirroring one axis reverses the winding of every triangle, so the index order has to be
    // reversed too. With positions mirrored alone, the cross product would point against the
    // stored normal and this dot product would be negative.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), box->normals[box->indices[t]]), 0.0f) << "triangle " << t / 3;
  }
  // glTF's UVs start at the image's top; the engine's textures keep rows from the bottom.
  EXPECT_EQ(box->uvs[0], Vector2(0, 1));
  EXPECT_EQ(box->colors[0], Color(1, 0, 0, 1));
  EXPECT_EQ(box->colors[3], Color(1, 1, 1, 1));

  const ModelNode* boxNode = model->node("Box");
  ASSERT_TRUE(boxNode);
  expectNear(boxNode->position, {1, 2, -3});
  // A quarter turn about y takes glTF's +x to its -z: mirrored, the engine's +x goes to +z.
  expectNear(boxNode->rotation * Vector3(1, 0, 0), {0, 0, 1});
  const ModelNode* lid = model->node("Lid");
  ASSERT_TRUE(lid);
  // A node stores its parent as an index into nodes(), so the parent's name is looked up through
  // it.
  EXPECT_EQ(model->nodes()[static_cast<std::size_t>(lid->parent)].name, "Box");
  // Node positions are relative to the parent: this is the Lid's offset from the Box, not its
  // place in the model.
  expectNear(lid->position, {0, 0.5f, -0.25f});

  const auto materials = model->materials("Box");
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0]->name, "Red");
  EXPECT_EQ(materials[0]->shader, "lit");
  EXPECT_EQ(materials[0]->color, Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(materials[0]->getFloat("_Roughness"), 0.25f);
  EXPECT_FLOAT_EQ(materials[0]->getFloat("_Metallic"), 0.5f);
  // glTF base colours are linear, the engine's are display values: 1.055 * 0.214^(1/2.4) - 0.055
  // is about 0.5. Without the conversion, red would stay at 0.214.
  EXPECT_NEAR(materials[1]->color.r, 0.5f, 0.01f) << "linear 0.214 is the display value 0.5";
  const auto texture = materials[1]->mainTexture;
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 2);
  // Row 0 is the bottom one, so in this image of two rows y = 1 is the top.
  EXPECT_EQ(texture->pixel(0, 1), Color(1, 0, 0, 1)) << "the image's top left";
  EXPECT_EQ(texture->pixel(0, 0), Color(0, 0, 1, 1)) << "the image's bottom left";
  EXPECT_FALSE(texture->smooth);
  EXPECT_GT(model->memoryBytes(), 0u);

  // The same model as a .gltf with its buffer in a data URI reads the same.
  std::ifstream in(std::string(SEAMS_TEST_ASSETS) + "/../fuzz/corpus/model/fixture.gltf", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // parse() takes the contents and a name and goes around the cache, so this model is a separate
  // object and is compared by values, not by pointers.
  const auto embedded = Model::parse(text.str(), "models/fixture.gltf");
  ASSERT_EQ(embedded->meshes().size(), model->meshes().size());
  EXPECT_EQ(embedded->mesh("Box")->positions, box->positions);
  EXPECT_EQ(embedded->materials("Box")[1]->mainTexture->pixel(0, 1), Color(1, 0, 0, 1));
}

TEST(Models, SkinBindsJointsByNameUnderTheRootBone) {
  test::Engine e;
  takeAssetProblems();
  e.rt.loadSceneNow("scenes/models.json");
  auto* skin = findGameObject("Rig/Armature/Body")->getComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(skin && skin->sharedMesh);
  const Mesh& mesh = *skin->sharedMesh;
  // The order counts: a bone's place in this list is also its place in bindPoses and in the
  // renderer's bones.
  EXPECT_EQ(mesh.boneNames, (std::vector<std::string>{"Root", "Tip"}));
  ASSERT_EQ(mesh.bindPoses.size(), 2u);
  // A bind pose takes a point of the mesh into the bone's own space. The Tip rests at (0, 1,
  // -0.5), so that point has to land on the bone's origin.
  expectNear(Vector3(mesh.bindPoses[1] * Vector4(0, 1, -0.5f, 1)), {0, 0, 0});
  ASSERT_EQ(skin->sharedMaterials().size(), 1u);
  EXPECT_EQ(skin->sharedMaterials()[0]->name, "Red");

  // At the bind pose the mesh is drawn as modelled; moving the tip drags the vertices that
  // weigh it by three quarters.
  Mesh baked;
  skin->bakeMesh(baked);
  ASSERT_EQ(skin->bones.size(), 2u);
  EXPECT_EQ(skin->bones[1]->gameObject().name(), "Tip");
  // Each bone's pose cancels its bind pose while nothing has moved, so baking must give back the
  // modelled positions.
  for (std::size_t v = 0; v < mesh.positions.size(); ++v) expectNear(baked.positions[v], mesh.positions[v]);
  Transform& tip = findGameObject("Rig/Armature/Root/Tip")->transform();
  tip.setLocalPosition(tip.localPosition() + Vector3(1, 0, 0));
  skin->bakeMesh(baked);
  expectNear(baked.positions[0], mesh.positions[0]);
  // Vertex 2 follows the Tip with weight 0.75, so a shift of 1 in x moves it by 0.75. Vertex 0 has
  // no share in the Tip and stays.
  expectNear(baked.positions[2], mesh.positions[2] + Vector3(0.75f, 0, 0));
}

TEST(Models, ClipsPlayThroughTheEnginesPlayers) {
  test::Engine e;
  // The part after '#' picks one clip by name out of the model file.
  const auto open = AnimationClip::load("models/fixture.glb#Open");
  EXPECT_FLOAT_EQ(open->length(), 1.0f);
  ASSERT_EQ(open->bones().size(), 1u);
  const BoneTrack& lid = open->bones()[0];
  // Paths start below the object that plays the clip, so the same clip fits any object with a
  // Box/Lid under it.
  EXPECT_EQ(lid.path, "Box/Lid");
  // Only the channels in the file make a track; the missing scale must be marked as absent, so
  // that playing the clip has no scale to apply.
  ASSERT_TRUE(lid.hasRotation && lid.hasPosition && !lid.hasScale);
  // A quarter turn about x, mirrored, still takes +y towards the model's front (now -z).
  expectNear(open->sampleRotation(lid, 1.0f) * Vector3(0, 1, 0), {0, 0, -1});
  expectNear(lid.position.evaluate(0.49f), {0, 0.5f, -0.25f});  // step keys hold
  expectNear(lid.position.evaluate(0.6f), {0, 0.6f, -0.25f});

  const auto bend = AnimationClip::load("models/fixture.glb#Bend");
  EXPECT_FLOAT_EQ(bend->length(), 2.0f);
  ASSERT_EQ(bend->bones().size(), 2u);
  EXPECT_EQ(bend->bones()[0].path, "Armature/Root");
  EXPECT_EQ(bend->bones()[1].path, "Armature/Root/Tip");
  expectNear(bend->bones()[0].position.evaluate(1.0f), {0, 0, -1});  // cubic keys keep their tangents

  // An Animation plays the model's clip on the objects below it by their paths.
  e.rt.loadSceneNow("scenes/models.json");
  findGameObject("Rig")->getComponent<Animation>()->play();
  // Frames step by 1/60 s, so 60 of them reach 1 s, the middle of the two-second Bend. The
  // tolerance allows for a small offset in time.
  e.frames(60);
  EXPECT_NEAR(findGameObject("Rig/Armature/Root/Tip")->transform().localScale().x, 1.5f, 0.02f);

  // Caught by hand because the message is checked as well: it has to list the clips the file does
  // have.
  try {
    AnimationClip::load("models/fixture.glb#Close");
    ADD_FAILURE() << "a clip the model lacks loads";
  } catch (const DataError& err) {
    EXPECT_NE(std::string(err.what()).find("models/fixture.glb: no clip 'Close' (its clips: Open, Bend)"),
              std::string::npos)
        << err.what();
  }
}

TEST(Models, SceneDataTakesTheModelsMaterialsAndShowsWhatIsMissing) {
  test::Engine e;
  // Drops whatever earlier loads reported, so that the exact count at the end covers this scene
  // alone.
  takeAssetProblems();
  e.rt.loadSceneNow("scenes/models.json");
  const auto model = Model::asset("models/fixture.glb");
  // Both helpers follow the found object without a test for null, so each name must exist in the
  // scene with that component.
  auto filter = [](const char* name) { return findGameObject(name)->getComponent<MeshFilter>(); };
  auto renderer = [](const char* name) { return findGameObject(name)->getComponent<MeshRenderer>(); };

  // Pointer equality: the object shares the model's mesh and holds no copy of it. The materials
  // are compared in the same way, one by one and in order.
  EXPECT_EQ(filter("Crate")->mesh(), model->mesh("Box"));
  EXPECT_EQ(renderer("Crate")->sharedMaterials(), model->materials("Box"));
  ASSERT_EQ(renderer("Green")->sharedMaterials().size(), 1u);
  EXPECT_EQ(renderer("Green")->sharedMaterial()->color, Color(0, 1, 0, 1)) << "materials in data replace the model's";

  // A mesh that cannot be found leaves a visible object: it gets the built-in cube and one shared
  // material, and standIn() tells it apart from a cube that was asked for.
  for (const char* missing : {"Lost", "Unnamed"}) {
    EXPECT_TRUE(filter(missing)->standIn()) << missing;
    EXPECT_EQ(filter(missing)->mesh(), Mesh::builtin("cube")) << missing;
    EXPECT_EQ(renderer(missing)->sharedMaterial(), Material::standIn()) << missing;
  }
  EXPECT_EQ(renderer("Faded")->sharedMaterial()->mainTexture, Texture::standIn());
  EXPECT_EQ(Texture::standIn()->pixel(0, 0), Color(1, 0, 1, 1));

  const std::vector<std::string> problems = takeAssetProblems();
  auto reported = [&](const std::string& text) {
    for (const std::string& p : problems) {
      if (p.find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(reported("cannot open the model models/nowhere.glb"));
  EXPECT_TRUE(reported("models/fixture.glb: no node or mesh 'Nothing'"));
  EXPECT_TRUE(reported("textures/faded.png"));
  EXPECT_TRUE(reported("mesh \"models/gone.glb#gone\": cannot open the model models/gone.glb"));
  // Two meshes, one texture and one model key fail, once each. The exact count also catches a
  // problem reported twice or one that none of the texts above covers.
  EXPECT_EQ(problems.size(), 4u);
}

TEST(Models, AModelKeyBuildsTheFilesNodesAsChildrenThatItsClipsPlayOn) {
  test::Engine e;
  e.rt.loadSceneNow("scenes/models.json");
  const auto model = Model::asset("models/fixture.glb");
  GameObject* box = findGameObject("Assembled/Box");
  ASSERT_TRUE(box);
  // The same pose the Box node has in the file: building children copies each node's local pose.
  expectNear(box->transform().localPosition(), {1, 2, -3});
  expectNear(box->transform().localRotation() * Vector3(1, 0, 0), {0, 0, 1});
  EXPECT_EQ(box->getComponent<MeshFilter>()->mesh(), model->mesh("Box"));
  EXPECT_EQ(box->getComponent<MeshRenderer>()->sharedMaterials(), model->materials("Box"));
  Transform& lid = findGameObject("Assembled/Box/Lid")->transform();
  expectNear(lid.localPosition(), {0, 0.5f, -0.25f});

  // The built skin binds to the bones built beside it, not to another rig's of the same names.
  auto* skin = findGameObject("Assembled/Armature/Body")->getComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(skin);
  Mesh baked;
  skin->bakeMesh(baked);
  ASSERT_EQ(skin->bones.size(), 2u);
  // Compared by address, because the Rig in the same scene has a Tip as well and a name would not
  // tell the two apart.
  EXPECT_EQ(skin->bones[1].get(), &findGameObject("Assembled/Armature/Root/Tip")->transform());

  findGameObject("Assembled")->getComponent<Animation>()->play();
  // 70 frames are about 1.17 s, past the end of the one-second Open, so the lid must hold its last
  // pose.
  e.frames(70);
  expectNear(lid.localRotation() * Vector3(0, 1, 0), {0, 0, -1}, 1e-3f);

  GameObject* lidOnly = findGameObject("LidOnly/Lid");
  ASSERT_TRUE(lidOnly) << "a model's one node";
  EXPECT_EQ(lidOnly->getComponent<MeshFilter>()->mesh(), model->mesh("Lid"));
  // Picking one node brings the Lid without the Box that is its parent in the file.
  EXPECT_EQ(findGameObject("LidOnly")->transform().childCount(), 1);
  // A model that cannot be opened still yields its child, with the replacement mesh, so the level
  // shows where it belongs.
  ASSERT_TRUE(findGameObject("Gone/gone"));
  EXPECT_TRUE(findGameObject("Gone/gone")->getComponent<MeshFilter>()->standIn());
}

// --- files the reader refuses ---------------------------------------------------------------

namespace {

// The fixture's JSON and binary chunk, to be edited and packed again.
struct Glb {
  nlohmann::json doc;
  std::string bin;

  // A GLB has a 12-byte header, then chunks of length (4 bytes), type (4 bytes) and data. The JSON
  // length is thus at 12 and its text at 20; the binary chunk's length follows that text, and its
  // data starts 8 bytes later, at 28 + jsonLength. memcpy reads the lengths without needing them
  // aligned.
  Glb() {
    const std::string bytes = fixtureBytes();
    std::uint32_t jsonLength = 0, binLength = 0;
    std::memcpy(&jsonLength, bytes.data() + 12, 4);
    doc = nlohmann::json::parse(bytes.substr(20, jsonLength));
    std::memcpy(&binLength, bytes.data() + 20 + jsonLength, 4);
    bin = bytes.substr(28 + jsonLength, binLength);
  }

  // Where accessor `a`'s first element lies in the binary chunk.
  std::size_t offsetOf(int a) const {
    const auto& acc = doc["accessors"][static_cast<std::size_t>(a)];
    const auto& view = doc["bufferViews"][acc["bufferView"].get<std::size_t>()];
    // Both offsets are optional in glTF and count as 0 when left out; the accessor's is relative
    // to its view.
    return view.value("byteOffset", std::size_t{0}) + acc.value("byteOffset", std::size_t{0});
  }

  // Gives the accessor index of a vertex attribute, to be passed to offsetOf(). Only the mesh's
  // first primitive is looked at, and the keys must exist, since a const lookup cannot add them.
  int attribute(int mesh, const char* name) const {
    return doc["meshes"][static_cast<std::size_t>(mesh)]["primitives"][0]["attributes"][name].get<int>();
  }

  // All lengths are computed afresh from the edited parts, so an edit to the JSON never breaks the
  // container and the reader gets as far as the fault under test. The 28 counts the file header
  // (12) and two chunk headers (8 each). "BIN\0" needs its explicit length, or the string would
  // end before the zero.
  std::string pack() const {
    std::string text = doc.dump();
    // Chunks are padded to a multiple of 4, JSON with spaces and binary with zeros. A size of 10
    // gets 2; a size of 12 gives 4, which the outer % 4 turns into 0.
    text.append((4 - text.size() % 4) % 4, ' ');
    std::string body = bin;
    body.append((4 - body.size() % 4) % 4, '\0');
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    return "glTF" + u32(2) + u32(static_cast<std::uint32_t>(28 + text.size() + body.size())) +
           u32(static_cast<std::uint32_t>(text.size())) + "JSON" + text + u32(static_cast<std::uint32_t>(body.size())) +
           std::string("BIN\0", 4) + body;
  }
};

// One broken file: the name becomes the test's suffix, so it must be unique and made of letters
// and digits. The message is a fragment the error has to contain; an empty one accepts any
// wording.
struct Refusal {
  const char* name;
  // A function, not a string, so the fixture is read and edited when the test runs and not while
  // static objects are being set up.
  std::function<std::string()> file;
  const char* message;
};

// Each call starts from a fresh copy of the fixture, so edits cannot leak from one case into the
// next.
std::string edited(const std::function<void(Glb&)>& edit) {
  Glb g;
  edit(g);
  return g.pack();
}

// Each edit breaks a single thing and leaves the rest as it was, so the expected message belongs
// to that fault. For example, 1u << 30 is the 1073741824 quoted for AbsurdCount.
const Refusal kRefusals[] = {
    {"IndexBeyondTheVertices", [] { return edited([](Glb& g) { g.bin[g.offsetOf(4)] = 9; }); },
     "index 9 is beyond its 3 vertices"},
    {"JointBeyondTheSkin", [] { return edited([](Glb& g) { g.bin[g.offsetOf(g.attribute(2, "JOINTS_0"))] = 7; }); },
     "joint 7 is beyond the skin's 2"},
    {"AccessorBeyondItsView", [] { return edited([](Glb& g) { g.doc["accessors"][0]["count"] = 40; }); },
     "accessor 0 reaches beyond its buffer view"},
    {"AbsurdCount", [] { return edited([](Glb& g) { g.doc["accessors"][0]["count"] = 1u << 30; }); },
     "accessor 0 holds 1073741824 elements, too many"},
    {"ViewBeyondItsBuffer", [] { return edited([](Glb& g) { g.doc["bufferViews"][0]["byteLength"] = 1 << 20; }); },
     "buffer view 0 spans bytes"},
    {"MissingBuffer", [] { return edited([](Glb& g) { g.doc["bufferViews"][0]["buffer"] = 3; }); },
     "buffer view 0 names buffer 3, but the file has 1"},
    {"MissingAccessor", [] { return edited([](Glb& g) { g.doc["meshes"][0]["primitives"][0]["indices"] = 99; }); },
     "accessor"},
    {"NotANumber",
     [] {
       return edited([](Glb& g) {
         const float nan = std::nanf("");
         std::memcpy(&g.bin[g.offsetOf(0)], &nan, 4);
       });
     },
     "holds a value that is not a number"},
    {"AbsurdImage",
     [] {
       return edited([](Glb& g) {
         // A PNG header claiming 5000 x 5000 pixels in place of the texture.
         const auto& view = g.doc["bufferViews"][g.doc["images"][0]["bufferView"].get<std::size_t>()];
         // A PNG starts with an 8-byte signature, then the header chunk's length and type at 4
         // bytes each, so the width is at 16 and the height at 20.
         const std::size_t at = view["byteOffset"].get<std::size_t>() + 16;
         // PNG numbers are big-endian: 0x13 * 256 + 0x88 = 4864 + 136 = 5000.
         const unsigned char side[4] = {0x00, 0x00, 0x13, 0x88};
         std::memcpy(&g.bin[at], side, 4);
         std::memcpy(&g.bin[at + 4], side, 4);
       });
     },
     "5000 x 5000 pixels, more than 4096 a side"},
    {"MeshWithoutPrimitives",
     [] { return edited([](Glb& g) { g.doc["meshes"][1]["primitives"] = nlohmann::json::array(); }); },
     "mesh 1 has no primitives"},
    {"ChannelTwice",
     [] {
       // The animation has channels 0 and 1, so the copy of channel 0 becomes channel 2, the one
       // the message names.
       return edited(
           [](Glb& g) { g.doc["animations"][0]["channels"].push_back(g.doc["animations"][0]["channels"][0]); });
     },
     "animation 0 channel 2: the node's rotation is animated twice"},
    {"NodeCycle", [] { return edited([](Glb& g) { g.doc["nodes"][1]["children"] = {0}; }); }, "its own ancestor"},
    {"DeepHierarchy",
     [] {
       return edited([](Glb& g) {
         for (int i = 0; i < 200; ++i) {
           const int next = static_cast<int>(g.doc["nodes"].size());
           // The link is set before the new node is added: `next` is the size now, hence the index
           // the new node will get, and back() is still its parent. 200 such links go well past
           // the limit of 128.
           g.doc["nodes"].back()["children"] = {next};
           g.doc["nodes"].push_back({{"name", "link"}});
         }
       });
     },
     "nested deeper than 128"},
    {"ExternalBuffer", [] { return edited([](Glb& g) { g.doc["buffers"][0]["uri"] = "../../secret.bin"; }); }, ""},
    {"Truncated", [] { return fixtureBytes().substr(0, 900); }, ""},
    {"NotAModel", [] { return std::string("hello, world"); }, "not a glTF 2.0 file"},
    {"DeepNesting", [] { return std::string(100000, '['); }, "nest"},
};

class ModelRefusals : public ::testing::TestWithParam<Refusal> {};

}  // namespace

TEST_P(ModelRefusals, NameTheFileAndTheFault) {
  try {
    // The path is only a label for messages; the contents come from the table.
    Model::parse(GetParam().file(), "models/bad.glb");
    FAIL() << "read without complaint";
  } catch (const DataError& err) {
    const std::string what = err.what();
    // rfind with position 0 matches only at the start, so the message must begin with the file's
    // name. An exception of another type is not caught here and fails the test.
    EXPECT_EQ(what.rfind("models/bad.glb: ", 0), 0u) << what;
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Models, ModelRefusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& p) { return std::string(p.param.name); });

TEST(Models, ALevelLeftBehindLetsGoOfTheModelsOnlyItUsed) {
  test::Engine e;
  e.rt.loadSceneNow("scenes/models.json");
  // The weak pointer watches the model without owning it; the shared pointer returned here is gone
  // after this statement.
  std::weak_ptr<const Model> cached = Model::asset("models/fixture.glb");
  Model::releaseUnused();
  ASSERT_FALSE(cached.expired()) << "the scene's objects draw its meshes";

  // A mesh held elsewhere keeps its model, even with the scene gone.
  std::shared_ptr<Mesh> kept = cached.lock()->mesh("Box");
  e.rt.loadSceneNow("scenes/other.json");  // single: the models scene is unloaded
  e.frames(1);
  ASSERT_FALSE(cached.expired());

  // Dropping the mesh removes the last owner outside the cache. The model is looked for again only
  // after another scene change and a frame, the point at which unused models are let go.
  kept.reset();
  e.rt.loadSceneNow("scenes/level.json");
  e.frames(1);
  EXPECT_TRUE(cached.expired()) << "nothing uses the model after the frame that unloaded its scene";
  const auto again = Model::asset("models/fixture.glb");
  ASSERT_TRUE(again->mesh("Box")) << "asked for again, it is read again";
}
