#include "toys/texture_offset_controller_crop.h"

#include "toys/scroll_checks.h"

void TextureOffsetControllerCrop::Start() {
  rend = gameObject().getComponent<engine::Renderer>();
  usable_ = toys::checkScrollTarget(*this, rend.get(), 0);
}

void TextureOffsetControllerCrop::Update() {
  if (!usable_ || !rend) return;
  rend->material().mainTextureOffset = engine::Vector2(engine::Time::time() * scrollSpeed, 0.0f);
}

void TextureOffsetControllerCrop::Register(engine::TypeBuilder<TextureOffsetControllerCrop>& t) {
  t.field("scrollSpeed", &TextureOffsetControllerCrop::scrollSpeed,
          "texture scroll along u, texture widths per second");
  t.field("rend", &TextureOffsetControllerCrop::rend, "the renderer whose texture scrolls");
}

ENGINE_COMPONENT(TextureOffsetControllerCrop)
