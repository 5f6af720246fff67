// Input scripts: parsed, then fed frame by frame into an InputState over the script's length,
// as the headless runner does.
#include <algorithm>

#include "fuzz_support.h"
#include "platform/core/data.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"

namespace {
// Drags expand into one step per 1/120 s, so a script of many long drags is legitimately huge;
// a real script is a few kilobytes. 4 KB of ten-minute drags is already a quarter of a gigabyte.
constexpr std::size_t kMaxInput = 4 * 1024;
// Feeding stops after this much simulated time; scripts may name times far beyond it.
constexpr double kMaxSeconds = 120.0;
constexpr double kFrame = 1.0 / 60.0;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;
  engine::InputScript script;
  try {
    script = engine::InputScript::parse(fuzz::text(data, size), "fuzz.txt");
  } catch (const engine::DataError&) {
    return 0;
  }
  engine::InputState input;
  input.setScreenSize(540, 960);
  const double end = std::min(script.duration(), kMaxSeconds) + 2 * kFrame;
  for (double t = 0.0; t <= end; t += kFrame) {
    script.feed(input, t);
    input.beginFrame();
    (void)input.pointerPosition();
  }
  // Whatever is left is due at once, as when a run ends early.
  script.feed(input, script.duration());
  input.beginFrame();
  if (!script.finished()) std::abort();
  return 0;
}
