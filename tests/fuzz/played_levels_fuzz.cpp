// The stored random-level cycle: parse must accept exactly the "7,3,12" format (so a parsed
// list formats back to the same text), and load must take any stored value without crashing,
// discarding one that is not a list.
#include <cstdlib>

#include "core/prefs_keys.h"
#include "flow/played_levels.h"
#include "fuzz_support.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/store.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::text(data, size);
  const auto parsed = played_levels::parse(text);
  if (parsed) {
    // A parsed list survives a round trip through the stored form.
    const std::string again = played_levels::format(*parsed);
    const auto reparsed = played_levels::parse(again);
    if (!reparsed || *reparsed != *parsed) std::abort();
  }

  auto store = engine::Store::inMemory();
  engine::Store::setCurrent(store.get());
  store->setString(keys::PlayedLevels, text);
  std::vector<int> list = {99};
  played_levels::load(list);
  if (parsed ? list != *parsed : (!list.empty() || engine::PlayerPrefs::HasKey(keys::PlayedLevels))) std::abort();
  played_levels::available(0, 20, list);
  played_levels::save(list);
  engine::Store::setCurrent(nullptr);
  return 0;
}
