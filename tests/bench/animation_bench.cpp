// Animation and tween benchmarks: one doll's state machine sampling a 22-bone clip per frame, and
// a hundred tweens advancing per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "figure.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_module.h"
#include "platform/animation/animator.h"
#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_module.h"

namespace {

bench::Figure animatorFigure{"animator_sample_us", "us"};
bench::Figure tweenFigure{"tweens_100_us", "us"};

const char* const kBones[] = {"Hips",         "Spine",     "Spine1",      "Spine2",      "Neck",          "Head",
                              "LeftShoulder", "LeftArm",   "LeftForeArm", "LeftHand",    "RightShoulder", "RightArm",
                              "RightForeArm", "RightHand", "LeftUpLeg",   "LeftLeg",     "LeftFoot",      "LeftToeBase",
                              "RightUpLeg",   "RightLeg",  "RightFoot",   "RightToeBase"};

// A looping walk-like clip: every bone rotates through five keys, the hips also move.
std::string clipText(const std::vector<std::string>& paths) {
  std::string s = "{\"length\": 1, \"wrap\": \"loop\", \"bones\": [";
  for (size_t i = 0; i < paths.size(); ++i) {
    s += (i ? "," : "") + std::string("{\"path\": \"") + paths[i] + "\", \"rotation\": [";
    for (int k = 0; k <= 4; ++k) {
      s += (k ? "," : "") + std::string("[") + std::to_string(k * 0.25) + ", [" + std::to_string((k % 2) * 20) + ", " +
           std::to_string(k * 5) + ", 0]]";
    }
    s += "]";
    if (i == 0) s += ", \"position\": [[0, [0, 1, 0]], [0.5, [0, 1.05, 0]], [1, [0, 1, 0]]]";
    s += "}";
  }
  return s + "]}";
}

void BM_AnimatorSample(benchmark::State& state) {
  engine::Runtime rt;
  engine::GameObject& doll = engine::createGameObject("Doll");
  // A chain-shaped hierarchy is the worst case for world-pose caches; the paths follow it.
  std::vector<std::string> paths;
  engine::Transform* parent = &doll.transform();
  std::string path;
  for (const char* bone : kBones) {
    const std::string name = std::string("mixamorig:") + bone;
    parent = &engine::createGameObject(name, parent).transform();
    path += (path.empty() ? "" : "/") + name;
    paths.push_back(path);
  }
  rt.module<engine::AnimationModule>()->cacheClip("animations/walk.json",
                                                  engine::AnimationClip::parse(clipText(paths), "walk"));
  auto& animator = doll.addComponent<engine::Animator>();
  animator.states = {{"Walk", "walk", 1.0f, true}};
  animator.advance(0.0f);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    animator.advance(1.0f / 60.0f);
    benchmark::DoNotOptimize(doll.transform().find(paths.back())->position());
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  animatorFigure.value = spent.count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AnimatorSample)->Unit(benchmark::kMicrosecond);

void BM_Tweens100(benchmark::State& state) {
  engine::Runtime rt;
  std::vector<engine::Tween*> tweens;
  for (int i = 0; i < 100; ++i) {
    auto& t = engine::createGameObject("t" + std::to_string(i)).addComponent<engine::Tween>();
    t.kind = i % 2 ? engine::TweenKind::Move : engine::TweenKind::Scale;
    t.to = {1.0f, 2.0f, 3.0f};
    t.loops = -1;
    t.loopType = engine::LoopType::Yoyo;
    t.ease = engine::Ease::InOutSine;
    t.play();
    tweens.push_back(&t);
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (engine::Tween* t : tweens) t->tick(1.0f / 60.0f, 1.0f / 60.0f);
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  tweenFigure.value = spent.count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Tweens100)->Unit(benchmark::kMicrosecond);

}  // namespace
