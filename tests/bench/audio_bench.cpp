// Audio benchmark: the cost of a frame that mixes 32 looping voices of the game's clips and
// records them, as a headless --audio-out run does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "figure.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "platform/engine.h"

namespace {

bench::Figure audioFigure{"audio_frame_32_voices_us", "us"};

void BM_AudioFrame32Voices(benchmark::State& state) {
  const std::string out = (std::filesystem::temp_directory_path() / "seams_bench_audio.wav").string();
  engine::Audio::setOutputFile(out);
  {
    engine::Runtime rt;
    const char* clips[] = {"engine", "fire", "buzz", "saw", "music_gameplay", "music_bonus", "cheer", "explosion"};
    for (int i = 0; i < 32; ++i) {
      auto& s = engine::createGameObject("voice" + std::to_string(i)).addComponent<engine::AudioSource>();
      s.setClip(clips[i % 8]);
      s.loop = true;
      s.volume = 0.1f;
      s.pitch = 0.8f + 0.02f * static_cast<float>(i);
      s.play();
    }
    rt.frame();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) rt.frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    audioFigure.value = seconds * 1e6 / static_cast<double>(state.iterations());
  }
  engine::Audio::setOutputFile("");
  std::filesystem::remove(out);
}
BENCHMARK(BM_AudioFrame32Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
