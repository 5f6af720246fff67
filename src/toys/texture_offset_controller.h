#pragma once
// TextureOffsetController: scrolls the main texture of one material of its renderer (a
// conveyor belt, a screen), by game time x the scroll speeds. A renderer without that
// material or without a texture gets one warning naming the object and is left alone.
#include "platform/engine.h"
#include "platform/render/renderer.h"

class TextureOffsetController : public engine::Component {
 public:
  float scrollSpeedX = 0.0f;
  float scrollSpeed = 0.5f;
  int materialIndex = 0;
  engine::Ref<engine::Renderer> rend;

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<TextureOffsetController>& t);

 private:
  bool usable_ = false;
};
