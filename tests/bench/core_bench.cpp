// Engine core benchmarks. Each prints a `figure NAME VALUE UNIT` line for `make bench`.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/runtime.h"
#include "platform/engine.h"

namespace {

class Updater : public engine::Component {
 public:
  float value = 0.0f;
  void Update() override { value += engine::Time::deltaTime(); }
  static void Register(engine::TypeBuilder<Updater>& t) {
    t.field("value", &Updater::value, "a number the benchmark updates");
  }
};
ENGINE_COMPONENT(Updater)

void report(const char* name, double value, const char* unit) { std::printf("figure %s %.3f %s\n", name, value, unit); }

void BM_Frame1000Updaters(benchmark::State& state) {
  engine::Runtime rt;
  for (int i = 0; i < 1000; ++i) engine::createGameObject("u" + std::to_string(i)).addComponent<Updater>();
  rt.frame();
  for (auto _ : state) rt.frame();
  state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame1000Updaters)->Unit(benchmark::kMicrosecond);

std::string write500ObjectScene() {
  const std::string dir = std::filesystem::temp_directory_path().string() + "/seams_bench_assets";
  std::filesystem::create_directories(dir + "/scenes");
  std::ofstream out(dir + "/scenes/big.json");
  out << "{\"objects\": [";
  for (int i = 0; i < 500; ++i) {
    out << (i ? "," : "") << "{\"id\": \"o" << i << "\", \"name\": \"Object " << i << "\", \"position\": [" << i
        << ", 0, 0], \"rotation\": [0, " << i << ", 0]"
        << ", \"components\": [{\"type\": \"Updater\", \"value\": 1.5}]}";
  }
  out << "]}";
  return dir;
}

void BM_SceneLoad500(benchmark::State& state) {
  engine::RuntimeOptions o;
  o.assetDir = write500ObjectScene();
  engine::Runtime rt(o);
  for (auto _ : state) rt.loadSceneNow("scenes/big.json");
}
BENCHMARK(BM_SceneLoad500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  class Figures : public benchmark::ConsoleReporter {
   public:
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& r : runs) {
        const double perIter = r.real_accumulated_time / static_cast<double>(r.iterations);
        if (r.benchmark_name() == "BM_Frame1000Updaters") report("frame_1000_updaters_us", perIter * 1e6, "us");
        if (r.benchmark_name() == "BM_SceneLoad500") report("scene_load_500_ms", perIter * 1e3, "ms");
      }
    }
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
