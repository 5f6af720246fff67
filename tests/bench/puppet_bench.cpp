// The active rag doll's own work per physics step: pins, drives and the mapping of the model
// onto the bodies, for the game's doll, outside the Bullet step.
#include <benchmark/benchmark.h>

#include <chrono>

#include "figure.h"
#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/puppet/puppet.h"

namespace {

bench::Figure puppetFigure{"puppet_update_us", "us"};

void BM_PuppetUpdate(benchmark::State& state) {
  engine::Runtime rt;
  engine::GameObject& doll = engine::instantiate(rt.prefab("character"));
  engine::Puppet& puppet = *doll.getComponentInChildren<engine::Puppet>();
  for (int i = 0; i < 30; ++i) rt.frame();
  puppet.pinWeight = 0.55f;
  long long steps = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    puppet.FixedUpdate();
    puppet.LateUpdate();
    ++steps;
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  puppetFigure.value = us / static_cast<double>(steps);
}
BENCHMARK(BM_PuppetUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
