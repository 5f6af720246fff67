// Services benchmark: what one analytics event costs the frame that reports it. Each event is an
// insert into the event log's file on the main thread; the export runs on its own thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "figure.h"
#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/services/analytics.h"
#include "platform/storage/store.h"

namespace {

bench::Figure eventFigure{"analytics_event_stored_us", "us"};

void BM_AnalyticsEventStored(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "seams_bench_services";
  std::filesystem::remove_all(dir);
  {
    std::unique_ptr<engine::Store> store = engine::Store::open((dir / "store.db").string());
    engine::Store::setCurrent(store.get());
    engine::Runtime rt;
    const engine::EventParameters parameters{{"LevelStatus", "Complete"}, {"LevelNo", "5"}};
    engine::analytics::logEvent(engine::AnalyticsService::D, "Progression", parameters);  // opens the file
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) engine::analytics::logEvent(engine::AnalyticsService::D, "Progression", parameters);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    eventFigure.value = seconds * 1e6 / static_cast<double>(state.iterations());
    engine::Store::setCurrent(nullptr);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsEventStored)->Unit(benchmark::kMicrosecond);

}  // namespace
