// Model benchmark: reading a prop's and the doll's glTF file into engine meshes, materials and
// clips, and the memory a read model keeps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "figure.h"
#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"

namespace {

using namespace engine;

void BM_ModelLoad(benchmark::State& state, const char* file, bench::Figure* loadMs, bench::Figure* memoryKb) {
  Runtime rt;
  const std::string path = rt.assetPath(file);
  if (!std::filesystem::exists(path)) {
    state.SkipWithError((path + " is missing").c_str());
    return;
  }
  std::shared_ptr<const Model> model;
  std::chrono::duration<double, std::milli> spent{0};
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    model = Model::load(path);
    spent += std::chrono::steady_clock::now() - t0;
    benchmark::DoNotOptimize(model.get());
  }
  std::size_t triangles = 0;
  for (const auto& m : model->meshes()) triangles += m->indices.size() / 3;
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["kept_kb"] = static_cast<double>(model->memoryBytes()) / 1024.0;
  loadMs->value = spent.count() / static_cast<double>(state.iterations());
  memoryKb->value = static_cast<double>(model->memoryBytes()) / 1024.0;
}

bench::Figure propLoad{"model_load_ms_prop", "ms"}, propMemory{"model_memory_kb_prop", "KiB"};
bench::Figure dollLoad{"model_load_ms_doll", "ms"}, dollMemory{"model_memory_kb_doll", "KiB"};

}  // namespace

BENCHMARK_CAPTURE(BM_ModelLoad, prop, "models/chipper.glb", &propLoad, &propMemory)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModelLoad, doll, "models/doll.glb", &dollLoad, &dollMemory)->Unit(benchmark::kMillisecond);
