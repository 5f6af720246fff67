// Settings files: any text either loads whole or is refused with a DataError; a refused file
// leaves the previous values in place.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/core/data.h"
#include "platform/core/settings.h"

namespace {

void declareKeys() {
  engine::Settings::declare("fullscreen", false);
  engine::Settings::declare("volume", 1.0);
  engine::Settings::declare("player.name", std::string("guest"));
  engine::Settings::declare("render.shadows.size", 2048.0);
  engine::Settings::declare("render.vsync", true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  declareKeys();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto before = engine::Settings::entries();
  try {
    engine::Settings::loadText(fuzz::text(data, size), "fuzz.json");
  } catch (const engine::DataError&) {
    if (engine::Settings::entries().size() != before.size()) std::abort();
    for (const auto& [key, entry] : before) {
      const auto& now = engine::Settings::entries().at(key);
      if (now.value != entry.value || now.set != entry.set) std::abort();  // a refusal changed something
    }
    return 0;
  }
  // A loaded file can be read back key by key with the declared kinds.
  engine::Settings::getBool("fullscreen");
  engine::Settings::getNumber("volume");
  engine::Settings::getString("player.name");
  engine::Settings::getNumber("render.shadows.size");
  engine::Settings::getBool("render.vsync");
  engine::Settings::reset();
  return 0;
}
