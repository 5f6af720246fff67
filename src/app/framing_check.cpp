#include "app/framing_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "app/session.h"
#include "core/prefs_keys.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "platform/core/data.h"
#include "platform/core/settings.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/services/advert_screens.h"
#include "platform/storage/store.h"
#include "platform/ui/rect_transform.h"

namespace seams {

namespace {

namespace fs = std::filesystem;

// Game time a solution has to win its level; unscaled time a launch has to bring it up.
constexpr double kWinSeconds = 20.0;
constexpr double kLaunchSeconds = 30.0;
// The bottom tenth of the screen is kept free of anything the player must see or touch.
constexpr float kBottomShare = 0.1f;
// The skin is drawn a little outside the colliders: the sides keep a small margin.
constexpr float kSideShare = 0.02f;

struct ScreenBox {
  float left = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest(), top = std::numeric_limits<float>::lowest();
  bool empty() const { return left > right; }
  void add(const engine::Vector3& p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  bool inside(const ScreenBox& frame) const {
    return left >= frame.left && right <= frame.right && bottom >= frame.bottom && top <= frame.top;
  }
  std::string text() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "x %.0f..%.0f, y %.0f..%.0f px", left, right, bottom, top);
    return buf;
  }
};

// The eight corners of a box given by its two extreme corners, through `toWorld`, onto the screen.
void addBox(ScreenBox& box, const engine::Camera& camera, const engine::Matrix4& toWorld, engine::Vector3 lo,
            engine::Vector3 hi) {
  for (int i = 0; i < 8; ++i) {
    const engine::Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    box.add(camera.worldToScreenPoint(engine::Vector3(toWorld * engine::Vector4(corner, 1.0f))));
  }
}

// The doll: every collider of its parts (tagged "ragdoll") in the level scene.
ScreenBox dollBox(const engine::Scene& level, const engine::Camera& camera) {
  ScreenBox box;
  for (const auto& root : level.rootObjects()) {
    root->visit([&](engine::GameObject& g) {
      if (!g.activeInHierarchy() || !g.compareTag("ragdoll")) return;
      for (auto* c : g.getComponents<engine::Collider>()) {
        if (c->isTrigger() || !c->enabled()) continue;
        const engine::Bounds b = c->bounds();
        addBox(box, camera, engine::Matrix4(1.0f), b.min(), b.max());
      }
    });
  }
  return box;
}

// The hazard: what is drawn of every object on the hazard layer and of everything below it.
ScreenBox hazardBox(const engine::Scene& level, const engine::Camera& camera) {
  ScreenBox box;
  std::function<void(engine::GameObject&, bool)> walk = [&](engine::GameObject& g, bool hazard) {
    if (!g.activeInHierarchy()) return;
    hazard = hazard || g.layer() == kHazardLayer;
    const auto* filter = g.getComponent<engine::MeshFilter>();
    const auto* renderer = g.getComponent<engine::Renderer>();
    if (hazard && filter && renderer && renderer->enabled() && filter->mesh()) {
      const engine::MeshBounds& b = filter->mesh()->bounds();
      addBox(box, camera, g.transform().localToWorldMatrix(), b.min, b.max);
    }
    for (int i = 0; i < g.transform().childCount(); ++i) walk(g.transform().child(i)->gameObject(), hazard);
  };
  for (const auto& root : level.rootObjects()) walk(*root, false);
  return box;
}

// Inside the screen's sides, above the bottom tenth and the banner, below the level label.
ScreenBox safeFrame(const engine::Camera& camera) {
  ScreenBox frame;
  frame.left = kSideShare * static_cast<float>(camera.pixelWidth());
  frame.right = (1.0f - kSideShare) * static_cast<float>(camera.pixelWidth());
  frame.bottom = kBottomShare * static_cast<float>(camera.pixelHeight());
  frame.top = static_cast<float>(camera.pixelHeight());
  // A banner is a strip along the bottom of its canvas.
  if (auto* banner = engine::findObjectOfType<engine::AdvertBanner>()) {
    for (auto* rect : banner->gameObject().getComponentsInChildren<engine::RectTransform>()) {
      const engine::Rect r = rect->screenRect();
      if (r.y <= 1.0f && r.height < 0.5f * frame.top) frame.bottom = std::max(frame.bottom, r.y + r.height);
    }
  }
  const GameManager* gm = GameManager::instance.get();
  if (gm && gm->LevelText) {
    engine::GameObject& label = gm->LevelText->gameObject();
    // A label drawn on a badge is as low as its badge.
    std::vector<engine::GameObject*> drawn{&label};
    if (engine::Transform* parent = label.transform().parent();
        parent && parent->gameObject().getComponent<engine::Graphic>()) {
      drawn.push_back(&parent->gameObject());
    }
    for (engine::GameObject* g : drawn) {
      if (auto* rect = g->getComponent<engine::RectTransform>()) frame.top = std::min(frame.top, rect->screenRect().y);
    }
  }
  return frame;
}

const engine::Scene* findScene(const engine::Runtime& rt, const std::string& name) {
  for (const auto& s : rt.scenes()) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

void checkShape(const engine::Runtime& rt, const std::string& scene, const std::string& file, const std::string& moment,
                FramingReport& report) {
  const engine::Scene* level = findScene(rt, scene);
  const engine::Camera* camera = engine::Camera::main();
  if (!level || !camera) {
    report.problems.push_back(file + ": framing " + moment + ": no level camera");
    return;
  }
  const ScreenBox frame = safeFrame(*camera);
  const ScreenBox doll = dollBox(*level, *camera);
  const ScreenBox hazard = hazardBox(*level, *camera);
  const std::string safe = " (the safe frame: " + frame.text() + ")";
  if (doll.empty()) {
    report.problems.push_back(file + ": framing " + moment + ": no doll (no collider tagged \"ragdoll\")");
  } else if (!doll.inside(frame)) {
    report.problems.push_back(file + ": framing " + moment + ": the doll leaves the safe frame: " + doll.text() + safe);
  }
  if (hazard.empty()) {
    report.problems.push_back(file + ": framing " + moment + ": no hazard (nothing drawn on layer " +
                              std::to_string(kHazardLayer) + ")");
  } else if (!hazard.inside(frame)) {
    report.problems.push_back(file + ": framing " + moment + ": the hazard leaves the safe frame: " + hazard.text() +
                              safe);
  }
}

// The screen shapes a level is framed for: the shape it is designed at, and the narrowest phone
// screens in use, as tall as the designed one.
struct Shape {
  const char* name;
  int width, height;  // relative; scaled to the launch's height
};
constexpr Shape kShapes[] = {{"9:16", 9, 16}, {"9:20", 9, 20}};

// The moment seen on every shape: the screen is resized for the look only, no frame runs on it.
void checkMoment(engine::Runtime& rt, const std::string& scene, const std::string& file, const char* moment,
                 FramingReport& report) {
  const int width = rt.input().screenWidth(), height = rt.input().screenHeight();
  for (const Shape& shape : kShapes) {
    const int w = static_cast<int>(std::lround(static_cast<double>(height) * shape.width / shape.height));
    rt.input().setScreenSize(w, height);
    checkShape(
        rt, scene, file,
        std::string(moment) + " at " + shape.name + " (" + std::to_string(w) + "x" + std::to_string(height) + ")",
        report);
  }
  rt.input().setScreenSize(width, height);
}

// A launch by a player who has reached the level (consent still to answer, as the solution
// scripts expect), checked at the level's first frame and, with a script, at the win.
void checkLevel(const AppOptions& o, int number, const std::string& scene, const std::string& file,
                const std::optional<std::string>& script, FramingReport& report) {
  std::unique_ptr<engine::Store> store = engine::Store::inMemory();
  store->setInt(keys::CurrentLevel, number);
  engine::Store::setCurrent(store.get());
  {
    std::optional<engine::InputScript> input;
    if (script) input = engine::InputScript::load(*script);
    std::unique_ptr<engine::Runtime> rt = startHeadlessGame(o, 1);
    if (input) rt->setInputFeeder([&input](engine::InputState& in, double now) { input->feed(in, now); });
    while (!sceneLoaded(*rt, scene) && rt->clock().unscaledTime < kLaunchSeconds) rt->frame();
    if (!sceneLoaded(*rt, scene)) {
      report.problems.push_back(file + ": framing: the level did not come up from a launch");
    } else {
      rt->frame();
      checkMoment(*rt, scene, file, "at the first frame", report);
      if (input) {
        const double start = rt->clock().time;
        while (sceneLoaded(*rt, scene) && !(GameManager::instance && GameManager::instance->isWin) &&
               rt->clock().time - start < kWinSeconds) {
          rt->frame();
        }
        if (GameManager::instance && GameManager::instance->isWin && sceneLoaded(*rt, scene)) {
          checkMoment(*rt, scene, file, "at the win", report);
        } else {
          report.problems.push_back(file + ": framing: its solution " + *script + " does not win it");
        }
      }
    }
  }
  engine::Store::setCurrent(nullptr);
  ++report.levels;
}

}  // namespace

FramingReport checkFraming(const AppOptions& o, const std::string& scriptsDir) {
  FramingReport report;
  engine::RuntimeOptions ro;
  ro.assetDir = o.assetDir;
  std::vector<std::pair<std::string, std::string>> levels;  // scene name, file
  std::string scripts = scriptsDir;
  {
    engine::Runtime rt(ro);
    if (!rt.loadBuildList()) return report;
    if (scripts.empty()) scripts = rt.assetPath("../tests/playthrough");
    for (const std::string& path : rt.buildList()) {
      const std::string scene = engine::Runtime::sceneNameOf(path);
      if (scene.size() > 5 && scene.rfind("level", 0) == 0 &&
          std::all_of(scene.begin() + 5, scene.end(), [](unsigned char c) { return std::isdigit(c); })) {
        levels.emplace_back(scene, path);
      }
    }
  }
  const bool haveScripts = fs::is_directory(scripts);
  if (!haveScripts && !levels.empty()) {
    report.notes.push_back("no solution scripts in " + scripts + ": the framing at the win is unchecked");
  }
  // Offline, the no-internet panel would stop the levels; the check plays as on a network.
  engine::Settings::loadText(R"({"connectivity": {"reachability": "local"}})", "the framing check");
  for (const auto& [scene, file] : levels) {
    std::optional<std::string> script;
    const std::string path = scripts + "/" + scene + ".jsonl";
    if (fs::exists(path)) {
      script = path;
    } else if (haveScripts) {
      report.problems.push_back(file + ": framing: no solution script " + path);
    }
    try {
      checkLevel(o, std::stoi(scene.substr(5)), scene, file, script, report);
    } catch (const engine::DataError& e) {
      engine::Store::setCurrent(nullptr);
      report.problems.push_back(file + ": framing: " + e.what());
    }
  }
  engine::Settings::reset();
  return report;
}

}  // namespace seams
