// Material files: the input is a material asset, read from a file as the renderer does.
#include "fuzz_support.h"
#include "platform/core/data.h"
#include "platform/core/runtime.h"
#include "platform/render/material.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Textures are looked up under the fixtures, so that texture paths can name real files.
  static engine::Runtime rt([] {
    engine::RuntimeOptions o;
    o.assetDir = SEAMS_FIXTURES;
    return o;
  }());
  const fs::path file = fuzz::scratchDir() / "material.json";
  fuzz::writeFile(file, fuzz::text(data, size));
  try {
    auto material = engine::Material::load(file.string());
    (void)material->getFloat("_WavesMult");
    (void)material->getColor("_Foam");
  } catch (const engine::DataError&) {
  }
  return 0;
}
