/*
 * Start checks once that there is a texture to scroll and keeps the answer in usable_; Update then
 * sets the offset from the game clock.
 */
#include "toys/texture_offset_controller.h"

#include "toys/scroll_checks.h"

void TextureOffsetController::Start() {
  rend = gameObject().getComponent<engine::Renderer>();
  usable_ = toys::checkScrollTarget(*this, rend.get(), materialIndex);
}

void TextureOffsetController::Update() {
  // materialIndex is range-checked only in Start, so it must stay valid afterwards.
  if (!usable_ || !rend) return;
  // Total time is used, not a sum of frame steps, so scrollers with equal speeds stay in step.
  const float t = engine::Time::time();
  rend->materials()[static_cast<size_t>(materialIndex)]->mainTextureOffset =
      engine::Vector2(t * scrollSpeedX, t * scrollSpeed);
}

void TextureOffsetController::Register(engine::TypeBuilder<TextureOffsetController>& t) {
  t.field("scrollSpeedX", &TextureOffsetController::scrollSpeedX, "texture scroll along u, texture widths per second");
  t.field("scrollSpeed", &TextureOffsetController::scrollSpeed, "texture scroll along v, texture heights per second");
  t.field("materialIndex", &TextureOffsetController::materialIndex, "index of the renderer's material that scrolls");
  t.field("rend", &TextureOffsetController::rend, "the renderer whose texture scrolls");
}

ENGINE_COMPONENT(TextureOffsetController)
