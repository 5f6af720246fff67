// Rendering benchmark: a frame of 300 lit objects, a doll-shaped stack and two particle
// systems at 540 x 960 offscreen, with the light's soft shadow and an interface label.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace {

using namespace engine;

void part(const char* mesh, Vector3 pos, Color c) {
  GameObject& g = createGameObject(mesh);
  g.transform().setPosition(pos);
  g.addComponent<MeshFilter>().setMeshName(mesh);
  auto& r = g.addComponent<MeshRenderer>();
  r.material().color = c;
}

void buildScene() {
  GameObject& cam = createGameObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 6, -16});
  cam.transform().setEulerAngles({18, 0, 0});
  cam.addComponent<Camera>();
  GameObject& sun = createGameObject("Sun");
  sun.transform().setEulerAngles({50, 40, 0});
  sun.addComponent<Light>();
  GameObject& floor = createGameObject("Floor");
  floor.addComponent<MeshFilter>().setMeshName("plane");
  floor.addComponent<MeshRenderer>().material().color = Color(0.5f, 0.7f, 0.4f, 1);
  floor.transform().setLocalScale({3, 1, 3});
  const char* shapes[] = {"cube", "sphere", "cylinder", "capsule", "cone", "torus"};
  for (int i = 0; i < 300; ++i) {
    const float x = static_cast<float>(i % 20) - 9.5f, z = static_cast<float>(i / 20) - 2.0f;
    part(
        shapes[i % 6], {x * 1.2f, 0.5f + static_cast<float>(i % 3) * 0.3f, z * 1.2f},
        Color(0.3f + 0.7f * static_cast<float>(i % 7) / 7.0f, 0.4f, 0.3f + 0.7f * static_cast<float>(i % 5) / 5.0f, 1));
  }
  // The doll: a stack of primitives of their own sizes, so each part is its own mesh.
  GameObject& doll = createGameObject("Doll");
  doll.transform().setPosition({0, 0, -5});
  struct Part {
    const char* mesh;
    Vector3 at;
    float radius, height;
  };
  const Part parts[] = {{"capsule", {-0.16f, 0.42f, 0}, 0.12f, 0.84f}, {"capsule", {0.16f, 0.42f, 0}, 0.12f, 0.84f},
                        {"capsule", {0, 1.22f, 0}, 0.27f, 0.9f},       {"capsule", {-0.42f, 1.22f, 0}, 0.09f, 0.78f},
                        {"capsule", {0.42f, 1.22f, 0}, 0.09f, 0.78f},  {"sphere", {0, 1.92f, 0}, 0.24f, -1}};
  for (const Part& p : parts) {
    GameObject& g = createGameObject(p.mesh, &doll.transform());
    g.transform().setLocalPosition(p.at);
    auto& f = g.addComponent<MeshFilter>();
    f.setMeshName(p.mesh);
    f.ownMesh() = p.mesh[0] == 'c' ? *Mesh::capsule(p.radius, p.height) : *Mesh::sphere(p.radius);
    f.ownMesh().changed();
    g.addComponent<MeshRenderer>().material().color = Color(1, 0.6f, 0.2f, 1);
  }
  for (float x : {-4.0f, 4.0f}) {
    GameObject& fx = createGameObject("Sparks");
    fx.transform().setPosition({x, 1, -4});
    fx.transform().setEulerAngles({-90, 0, 0});
    auto& ps = fx.addComponent<ParticleSystem>();
    ps.rateOverTime = 150;
    ps.startLifetime = 1.5f;
    ps.gravityModifier = 0.5f;
    ps.startColor = Color(1, 0.8f, 0.3f, 1);
    ps.endColor = Color(1, 0.2f, 0.1f, 0);
  }
}

void BM_RenderFrame300Lit(benchmark::State& state) {
  WindowOptions o;
  o.offscreen = true;
  std::string error;
  std::unique_ptr<Window> window = Window::open(o, error);
  if (!window) {
    state.SkipWithError(("no offscreen window: " + error).c_str());
    return;
  }
  Runtime rt;
  buildScene();
  for (int i = 0; i < 60; ++i) rt.frame();  // particles up to their steady count
  window->finish();
  double total = 0;
  long frames = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    rt.frame();
    window->finish();
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ++frames;
  }
  static bool printed = false;
  if (!printed && frames > 0) {
    printed = true;
    std::printf("figure render_frame_ms %.3f ms\n", total / static_cast<double>(frames));
    std::printf("figure draw_calls %d count\n", Rendering::lastFrame().drawCalls);
  }
  state.counters["draw_calls"] = Rendering::lastFrame().drawCalls;
}
BENCHMARK(BM_RenderFrame300Lit)->Unit(benchmark::kMillisecond);

}  // namespace
