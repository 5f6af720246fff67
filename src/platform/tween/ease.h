/*
 * Names the easing curves, declares the function that evaluates one of them, and pairs each curve
 * with the text that stands for it. Tweens choose their curve through a field, while buttons call
 * the function with fixed ones.
 */
#pragma once
// Easing functions: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; back and elastic
// overshoot in between).
#include "platform/core/registry.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

float evaluateEase(Ease ease, float t);

}  // namespace engine

// The list sits outside the namespace and uses full names. A curve added to the enum needs its
// pair here too, or it has no text name.
ENGINE_ENUM(engine::Ease, {"Linear", engine::Ease::Linear}, {"InQuad", engine::Ease::InQuad},
            {"OutQuad", engine::Ease::OutQuad}, {"InOutQuad", engine::Ease::InOutQuad},
            {"InCubic", engine::Ease::InCubic}, {"OutCubic", engine::Ease::OutCubic},
            {"InOutCubic", engine::Ease::InOutCubic}, {"InSine", engine::Ease::InSine},
            {"OutSine", engine::Ease::OutSine}, {"InOutSine", engine::Ease::InOutSine},
            {"InBack", engine::Ease::InBack}, {"OutBack", engine::Ease::OutBack},
            {"InOutBack", engine::Ease::InOutBack}, {"InElastic", engine::Ease::InElastic},
            {"OutElastic", engine::Ease::OutElastic}, {"InOutElastic", engine::Ease::InOutElastic},
            {"InBounce", engine::Ease::InBounce}, {"OutBounce", engine::Ease::OutBounce},
            {"InOutBounce", engine::Ease::InOutBounce})
