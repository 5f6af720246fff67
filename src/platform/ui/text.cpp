#include "platform/ui/text.h"

#include "platform/core/trace.h"

ENGINE_ENUM(engine::TextAnchor, {"UpperLeft", engine::TextAnchor::UpperLeft},
            {"UpperCenter", engine::TextAnchor::UpperCenter}, {"UpperRight", engine::TextAnchor::UpperRight},
            {"MiddleLeft", engine::TextAnchor::MiddleLeft}, {"MiddleCenter", engine::TextAnchor::MiddleCenter},
            {"MiddleRight", engine::TextAnchor::MiddleRight}, {"LowerLeft", engine::TextAnchor::LowerLeft},
            {"LowerCenter", engine::TextAnchor::LowerCenter}, {"LowerRight", engine::TextAnchor::LowerRight})

namespace engine {

void Text::setText(const std::string& t) {
  text_ = t;
  TraceEvent("label_text").str("object", name()).str("text", t);
}

void Text::draw(UiDrawList& list, const Rect& pixels, float scale) const {
  if (text_.empty()) return;
  Font::defaultFont()->draw(list, text_, fontSize * scale, pixels, alignment, wrap, drawColor());
}

void Text::copyStateFrom(const Component& original) { text_ = static_cast<const Text&>(original).text_; }

void Text::Register(TypeBuilder<Text>& t) {
  t.inherit<Graphic>();
  t.property("text", &Text::text, &Text::setText);
  t.field("fontSize", &Text::fontSize);
  t.field("alignment", &Text::alignment);
  t.field("wrap", &Text::wrap);
}

ENGINE_COMPONENT(Text)

}  // namespace engine
