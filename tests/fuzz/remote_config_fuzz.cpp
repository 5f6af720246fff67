// Remote configuration answers: any text is either taken whole as an object of values or
// refused with a reason; the game's apply step on taken values sets its settings in order up
// to the first value that cannot be converted and leaves every later one at its default.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/core/runtime.h"
#include "platform/services/remote_config.h"
#include "platform/services/services_module.h"
#include "services/firebasecall.h"

namespace {

using engine::ConfigValue;
using engine::ValueSource;

// One runtime for the process, never destroyed: at exit the engine's own static tables would
// go before it.
engine::Runtime* runtime = nullptr;

void resetSettings() {
  firebasecall::showRateUsNum = 0;
  firebasecall::isCelebration = false;
  firebasecall::adTimer = 0;
  firebasecall::levelSounds = true;
  firebasecall::showBonusLevelNum = 0;
  firebasecall::textOnly = false;
  firebasecall::soundOnly = false;
}

// A number read back from its own decimal text is the same number.
void checkConversions(const std::string& text) {
  const ConfigValue v(text, ValueSource::Remote);
  if (const auto n = v.longValue(); n && ConfigValue(std::to_string(*n), ValueSource::Remote).longValue() != n) {
    std::abort();
  }
  if (const auto b = v.booleanValue(); b && ConfigValue(*b ? "TRUE" : "off", ValueSource::Remote).booleanValue() != b) {
    std::abort();
  }
}

struct Key {
  const char* name;
  bool number;
  std::int64_t* numberSetting;
  bool* truthSetting;
  std::int64_t numberDefault;
  bool truthDefault;
};

// What the apply step must have left, key by key.
void checkApplied(const std::map<std::string, std::string>& values) {
  const Key keys[] = {
      {"RateUsOnLevel", true, &firebasecall::showRateUsNum, nullptr, 0, false},
      {"ConfettiCelebration", false, nullptr, &firebasecall::isCelebration, 0, false},
      {"AdTimer", true, &firebasecall::adTimer, nullptr, 0, false},
      {"LevelSounds", false, nullptr, &firebasecall::levelSounds, 0, true},
      {"BonusLevelNum", true, &firebasecall::showBonusLevelNum, nullptr, 0, false},
      {"TextOnly", false, nullptr, &firebasecall::textOnly, 0, false},
      {"SoundOnly", false, nullptr, &firebasecall::soundOnly, 0, false},
  };
  bool stopped = false;
  for (const Key& k : keys) {
    const auto it = values.find(k.name);
    const ConfigValue v(it == values.end() ? "" : it->second, ValueSource::Remote);
    if (k.number) {
      const auto n = v.longValue();
      stopped = stopped || !n;
      if (*k.numberSetting != (stopped ? k.numberDefault : *n)) std::abort();
    } else {
      const auto b = v.booleanValue();
      stopped = stopped || !b;
      if (*k.truthSetting != (stopped ? k.truthDefault : *b)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  runtime = new engine::Runtime();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > engine::RemoteConfig::kMaxResponseBytes) return 0;  // refused before it is read
  std::string why;
  const auto values = engine::RemoteConfig::parseValues(fuzz::text(data, size), why);
  if (!values) {
    if (why.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  for (const auto& [key, text] : *values) checkConversions(text);
  // The client reads the defaults where no fetched value is active: the same values, no network.
  resetSettings();
  engine::RemoteConfig::defaultInstance().setDefaults(*values, [] {});
  engine::ServicesModule::current().queue()->drain();
  firebasecall::GetRemoteData();
  checkApplied(*values);
  return 0;
}
