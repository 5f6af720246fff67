// Store files: the input bytes are the store file found at start-up. Opening must never fail,
// a file that cannot be used must be moved aside byte for byte (nothing lost), and the store
// that comes out must save and read back like a fresh one.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "fuzz_support.h"
#include "platform/storage/store.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path dir = fuzz::scratchDir() / "store";
  fs::remove_all(dir);
  const fs::path file = dir / "prefs.db";
  const std::string bytes = fuzz::text(data, size);
  fuzz::writeFile(file, bytes);

  {
    auto store = engine::Store::open(file.string());
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos && readFile(entry.path()) != bytes)
        std::abort();  // the file moved aside is not the file that was found
    }
    (void)store->getString("PlayedLevels");
    (void)store->getInt("CurrentLevel");
    store->setInt("fuzz.int", 42);
    store->setString("fuzz.text", std::string("a\0b", 3));
    if (!store->save()) std::abort();
  }
  auto again = engine::Store::open(file.string());
  if (again->getInt("fuzz.int") != 42 || again->getString("fuzz.text") != std::string("a\0b", 3)) std::abort();
  return 0;
}
