// The store's own saving: pending changes are committed at the end of the frame that made
// them and when the application is paused, so a crash loses at most the current frame.
#include "platform/core/runtime.h"
#include "platform/storage/store.h"

namespace engine {

namespace {

class StoreModule final : public Module {
 public:
  void endFrame() override { saveIfDirty(); }
  void applicationPause(bool paused) override {
    if (paused) saveIfDirty();
  }

 private:
  static void saveIfDirty() {
    Store* s = Store::current();
    if (s && s->dirty()) s->save();
  }
};

[[maybe_unused]] const bool registered =
    registerModule({"store", 1000, [](Runtime&) { return std::make_unique<StoreModule>(); }});

}  // namespace
}  // namespace engine
