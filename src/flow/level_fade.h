#pragma once
// LevelFade: fades between levels. A cover in the loading cover's colour, over the scene and
// under the buttons, fades in over the last moments of the win countdown and out again, in real
// time, once the next level's controller has registered (a restart fades out the same way). It
// never takes a touch.
#include "platform/engine.h"
#include "platform/ui/image.h"

class LevelManager;

class LevelFade : public engine::Component {
 public:
  engine::Ref<engine::Image> cover;  // empty: the image on this object
  float fadeOutSeconds = 0.45f;      // the cover clearing off a new level
  float fadeInSeconds = 0.25f;       // the end of the win countdown darkening into it

  // The cover's opacity for the current state, 0..1.
  float opacity() const { return opacity_; }

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<LevelFade>& t);

 private:
  engine::Image* image() const;
  const LevelManager* shownLevel_ = nullptr;
  float sinceLevel_ = 1e9f;
  float opacity_ = 1.0f;
};
