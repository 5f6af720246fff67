// Animation clips: parsed, then bound to a small rig (root, Hips, Hips/Head, Arm) and sampled
// over two loops of the clip with cross-fade weights, firing its events on the way.
#include <algorithm>
#include <cmath>

#include "fuzz_support.h"
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/data.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"

namespace {

// Counts the steps, not the samples: the loop runs from 0 to kSamples inclusive, so a clip is
// sampled 25 times.
constexpr int kSamples = 24;

// Built on the first call, which LLVMFuzzerInitialize makes before any input arrives. Every input
// then shares it, so each one has to take its own rig down again.
engine::Runtime& runtime() {
  static engine::Runtime rt;
  return rt;
}

engine::GameObject& child(engine::Runtime& rt, engine::GameObject& parent, const char* name) {
  engine::GameObject& g = rt.adopt(std::make_unique<engine::GameObject>(name), nullptr, &parent.transform());
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  runtime();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::shared_ptr<const engine::AnimationClip> clip;
  try {
    clip = engine::AnimationClip::parse(fuzz::text(data, size), "animations/fuzz.json");
  } catch (const engine::DataError&) {
    return 0;
  }
  engine::Runtime& rt = runtime();
  engine::GameObject& root = rt.adopt(std::make_unique<engine::GameObject>("Rig"), rt.activeScene(), nullptr);
  root.addComponent<engine::AudioSource>();
  engine::GameObject& hips = child(rt, root, "Hips");
  child(rt, hips, "Head").addComponent<engine::MeshRenderer>();
  child(rt, root, "Arm");

  const engine::ClipBinding binding(clip, root);
  // The floor of 0.1 s keeps time moving for a clip of zero length. A 1.5 s clip gives a span of 3
  // s, sampled every 0.125 s.
  const double span = std::max(0.1, 2.0 * static_cast<double>(clip->length()));
  double previous = 0.0;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = span * i / kSamples;
    const float weight = static_cast<float>(i % 3) / 2.0f;  // 0, 0.5, 1
    binding.apply(clip->localTime(t, clip->looping()), weight);
    // Each window starts where the last one ended, so the windows cover the span without gaps; the
    // first is empty, from 0 to 0.
    binding.fireEvents(previous, t, clip->looping());
    previous = t;
  }
  // The runtime outlives this input; without this, rigs would pile up from one input to the next.
  rt.destroy(root, 0.0f);
  rt.frame();
  return 0;
}
