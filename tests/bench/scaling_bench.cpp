// How the engine's share of a frame grows with the scene: many game dolls (the character prefab,
// each with its active rag doll) and many falling boxes, played through whole frames of one
// physics step each. Prints `figure scaling_overhead_ratio_N_dolls` and `_N_boxes`: the median
// frame over the median time inside Bullet's step of the same frames. A ratio that stays level
// from the small scene to the large one means the engine's own work grows no faster than Bullet's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr float kDt = 0.02f;  // one physics step a frame
constexpr int kWarmFrames = 20;
constexpr int kFrames = 120;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void floor(float half) {
  engine::GameObject& g = engine::createGameObject("Floor");
  g.transform().setPosition({0, -0.5f, 0});
  g.addComponent<engine::BoxCollider>().setSize({2 * half, 1, 2 * half});
}

void dolls(engine::Runtime& rt, int count) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  floor(2.0f * static_cast<float>(side) + 4.0f);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& doll = engine::instantiate(rt.prefab("character"));
    doll.transform().setPosition({2.0f * static_cast<float>(i % side), 0.0f, 2.0f * static_cast<float>(i / side)});
  }
}

// Boxes in a loose column grid, dropped onto the floor: they fall, land and pile as the frames run.
void boxes(engine::Runtime&, int count) {
  const int side = static_cast<int>(std::ceil(std::cbrt(static_cast<double>(count))));
  floor(static_cast<float>(side) + 2.0f);
  for (int i = 0; i < count; ++i) {
    const int x = i % side, z = (i / side) % side, y = i / (side * side);
    engine::GameObject& g = engine::createGameObject("Box");
    g.transform().setPosition({1.1f * static_cast<float>(x) - 0.55f * static_cast<float>(side),
                               0.5f + 1.1f * static_cast<float>(y),
                               1.1f * static_cast<float>(z) - 0.55f * static_cast<float>(side)});
    g.addComponent<engine::BoxCollider>().setSize({1, 1, 1});
    g.addComponent<engine::Rigidbody>().setMass(1.0f);
    g.addComponent<engine::MeshFilter>().setMeshName("cube");
    g.addComponent<engine::MeshRenderer>();
  }
}

// Median frame over median Bullet time, over kFrames frames after kWarmFrames.
double overhead(void (*build)(engine::Runtime&, int), int count) {
  engine::RuntimeOptions o;
  o.frameTime = kDt;
  engine::Runtime rt(o);
  build(rt, count);
  const auto* world = rt.module<engine::PhysicsWorld>();
  for (int i = 0; i < kWarmFrames; ++i) rt.frame();
  std::vector<double> frame, bullet;
  for (int i = 0; i < kFrames; ++i) {
    const double before = world->stepSeconds();
    const auto start = std::chrono::steady_clock::now();
    rt.frame();
    frame.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    bullet.push_back(world->stepSeconds() - before);
  }
  return median(frame) / median(bullet);
}

struct Scene {
  const char* name;
  void (*build)(engine::Runtime&, int);
  int count;
};

bench::Figure figures[] = {{"scaling_overhead_ratio_10_dolls", "x"},
                           {"scaling_overhead_ratio_50_dolls", "x"},
                           {"scaling_overhead_ratio_100_boxes", "x"},
                           {"scaling_overhead_ratio_5000_boxes", "x"}};
const Scene kScenes[] = {{"dolls", dolls, 10}, {"dolls", dolls, 50}, {"boxes", boxes, 100}, {"boxes", boxes, 5000}};

void BM_ScalingOverhead(benchmark::State& state) {
  const size_t i = static_cast<size_t>(state.range(0));
  double best = 1e30;
  // Best of the runs: the machine is shared and noisy.
  for (auto _ : state) best = std::min(best, overhead(kScenes[i].build, kScenes[i].count));
  state.counters["ratio"] = best;
  figures[i].value = best;
}
BENCHMARK(BM_ScalingOverhead)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
