// A mesh collider that follows the doll's skinned mesh: the bake of the deformed mesh and the
// rebuild of the collision shape, once a frame, as a level's animated prop pays for it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "figure.h"
#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "toys/update_mesh_collider.h"

namespace {

bench::Figure bakeFigure{"mesh_collider_bake_us", "us"};
bench::Figure skinOnlyFigure{"skinned_bake_only_us", "us"};

void BM_DollMeshCollider(benchmark::State& state) {
  engine::Runtime rt;
  engine::GameObject& doll = engine::instantiate(rt.prefab("character"));
  auto* skin = doll.getComponentInChildren<engine::SkinnedMeshRenderer>();
  engine::GameObject& follower = engine::createGameObject("follower");
  auto& updater = follower.addComponent<UpdateMeshCollider>();
  updater.skinnedMeshRenderer = skin;
  updater.meshCollider = &follower.addComponent<engine::MeshCollider>();
  for (int i = 0; i < 30; ++i) rt.frame();
  long long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    updater.Update();
    ++frames;
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  bakeFigure.value = us / static_cast<double>(frames);
  state.counters["triangles"] = static_cast<double>(updater.meshCollider->indices().size() / 3);
  // The bake alone, to tell the skinning from the rebuild of the collision shape.
  engine::Mesh baked;
  const auto bakeStart = std::chrono::steady_clock::now();
  for (int i = 0; i < 50; ++i) skin->bakeMesh(baked);
  skinOnlyFigure.value =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - bakeStart).count() / 50.0;
}
BENCHMARK(BM_DollMeshCollider)->Unit(benchmark::kMicrosecond);

}  // namespace
