#pragma once
// TextureOffsetControllerCrop: scrolls the main texture of its renderer's own material
// sideways by game time x scrollSpeed.
#include "platform/engine.h"
#include "platform/render/renderer.h"

class TextureOffsetControllerCrop : public engine::Component {
 public:
  float scrollSpeed = 0.5f;
  engine::Ref<engine::Renderer> rend;

  void Start() override;
  void Update() override;
  static void Register(engine::TypeBuilder<TextureOffsetControllerCrop>& t);

 private:
  bool usable_ = false;
};
