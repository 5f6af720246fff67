// Scene and prefab files. The input is a scene; a line "----" splits off a prefab file named
// "fuzzed", so that prefab parsing, instancing and overrides are fuzzed with it. Loading
// happens in a Runtime whose asset directory holds a few seed prefabs; a loaded scene is
// adopted and runs a few frames, so that the components' lifecycle sees the loaded fields, and
// its meshes are built as the first drawn frame would.
#include "fuzz_support.h"
#include "platform/core/data.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_loader.h"
#include "platform/render/mesh_filter.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSplit = "\n----\n";
// Frames run on a loaded scene: Awake, OnEnable, Start, a physics step or two, Update.
constexpr int kFrames = 4;
// Objects in a scene are built one allocation at a time; megabyte scenes only slow the search.
constexpr std::size_t kMaxInput = 64 * 1024;

const char* kBall = R"({
  "name": "Ball", "tag": "Pickup", "scale": 0.5,
  "components": [
    {"type": "MeshFilter", "mesh": "sphere", "radius": 0.5},
    {"type": "MeshRenderer", "material": "#ff5050"},
    {"type": "Spinner", "degreesPerSecond": [180, 0, 0]},
    {"type": "AudioSource", "playOnAwake": true}
  ]
})";

const char* kDoll = R"({
  "name": "Doll",
  "components": [{"type": "Animator", "defaultState": "Idle",
                  "states": [{"name": "Idle", "clip": "idle", "loop": true}, {"name": "Jump", "clip": "jump"}],
                  "transitions": [{"from": "Idle", "to": "Jump", "trigger": "Jump", "blendTime": 0}]}],
  "children": [
    {"id": "hips", "name": "Hips", "position": [0, 1, 0],
     "children": [{"name": "Head", "position": [0, 0.6, 0],
                   "components": [{"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer"}]}]},
    {"name": "Arm", "components": [{"type": "LineRenderer", "points": [[0, 0, 0], [1, 1, 0]]}]}
  ]
})";

// The fixtures' clips, materials and model, so that animators, material paths and model parts
// find real files.
void copyFixtures(const fs::path& to) {
  for (const char* folder : {"animations", "materials", "models"}) {
    fs::copy(fs::path(SEAMS_FIXTURES) / folder, to / folder, fs::copy_options::recursive);
  }
}

const fs::path& assetDir() {
  static const fs::path dir = [] {
    const fs::path d = fuzz::scratchDir() / "assets";
    fuzz::writeFile(d / "prefabs" / "ball.json", kBall);
    fuzz::writeFile(d / "prefabs" / "doll.json", kDoll);
    copyFixtures(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  assetDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;
  std::string scene = fuzz::text(data, size);
  const fs::path prefab = assetDir() / "prefabs" / "fuzzed.json";
  const std::size_t split = scene.find(kSplit);
  if (split != std::string::npos) {
    fuzz::writeFile(prefab, scene.substr(split + std::char_traits<char>::length(kSplit)));
    scene.resize(split);
  } else {
    fs::remove(prefab);
  }

  engine::RuntimeOptions options;
  options.assetDir = assetDir().string();
  options.seeded = true;
  engine::Runtime runtime(options);
  std::unique_ptr<engine::GameObject> holder;
  try {
    holder = engine::SceneLoader(runtime, "scenes/fuzzed.json").loadSceneText(scene);
  } catch (const engine::DataError&) {
    return 0;
  }
  runtime.adopt(std::move(holder), runtime.activeScene(), nullptr);
  for (int i = 0; i < kFrames; ++i) runtime.frame();
  // Headless frames draw nothing; the renderer would build every mesh on its first frame.
  for (engine::MeshFilter* filter : engine::findObjectsOfType<engine::MeshFilter>(true)) (void)filter->mesh();
  return 0;
}
