/*
 * Registers the tween module during static initialisation and, on each animate call, ticks the
 * listed tweens with one shared pair of frame times.
 */
#include "platform/tween/tween_module.h"

#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered =
    registerModule({"tween", 110, [](Runtime&) { return std::unique_ptr<Module>(std::make_unique<TweenModule>()); }});
}  // namespace

void TweenModule::animate() {
  const float game = Time::deltaTime();
  const float real = Time::unscaledDeltaTime();
  tweens_.forEach([&](Tween& t) { t.tick(game, real); });
}

}  // namespace engine
