/*
 * Derives one opacity per frame from two clocks, the real time since the registered level changed
 * and the game manager's countdown, then writes it to the image.
 */
#include "flow/level_fade.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "flow/level_manager.h"

engine::Image* LevelFade::image() const { return cover ? cover.get() : getComponent<engine::Image>(); }

void LevelFade::Start() {
  if (engine::Image* i = image()) i->raycastTarget = false;
}

void LevelFade::Update() {
  const GameManager* gm = GameManager::Instance();
  const LevelManager* level = gm ? gm->levelManager.get() : nullptr;
  // shownLevel_ is only compared, never dereferenced, so it may outlive its level. The frame that
  // sees a change restarts the count at 0 and is fully opaque; with fadeOutSeconds 0.45, 0.09 s
  // later alpha is 1 - 0.2 = 0.8.
  if (level != shownLevel_) {
    shownLevel_ = level;
    sinceLevel_ = 0.0f;
  } else {
    sinceLevel_ += engine::Time::unscaledDeltaTime();
  }
  // No level yet: the loading cover is up and this one stays opaque behind it.
  float alpha = level ? 1.0f - std::clamp(sinceLevel_ / std::max(fadeOutSeconds, 1e-3f), 0.0f, 1.0f) : 1.0f;
  // With fadeInSeconds 0.25 and 0.1 s left, this gives 1 - 0.4 = 0.6. The larger value wins, so
  // the countdown can only darken the cover.
  if (gm && gm->startTimer && gm->timer < fadeInSeconds)
    alpha = std::max(alpha, 1.0f - std::max(gm->timer, 0.0f) / std::max(fadeInSeconds, 1e-3f));
  opacity_ = alpha;
  if (engine::Image* i = image()) {
    i->color.a = alpha;
    i->setEnabled(alpha > 0.0f);
  }
}

void LevelFade::Register(engine::TypeBuilder<LevelFade>& t) {
  t.field("cover", &LevelFade::cover, "the image that fades; empty: the image on this object");
  t.field("fadeOutSeconds", &LevelFade::fadeOutSeconds, "time the cover takes to clear off a new level, seconds");
  t.field("fadeInSeconds", &LevelFade::fadeInSeconds,
          "time the end of the win countdown takes to darken into the cover, seconds");
}

ENGINE_COMPONENT(LevelFade)
