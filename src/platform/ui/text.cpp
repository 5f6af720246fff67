/*
 * Keeps a label's string, font name and resolved font, and draws them through Font. The font is
 * looked up when its name is set, so drawing uses the stored pointer. A shadow is a second pass of
 * the same text beneath the first.
 */
#include "platform/ui/text.h"

#include "platform/core/trace.h"

ENGINE_ENUM(engine::TextAnchor, {"UpperLeft", engine::TextAnchor::UpperLeft},
            {"UpperCenter", engine::TextAnchor::UpperCenter}, {"UpperRight", engine::TextAnchor::UpperRight},
            {"MiddleLeft", engine::TextAnchor::MiddleLeft}, {"MiddleCenter", engine::TextAnchor::MiddleCenter},
            {"MiddleRight", engine::TextAnchor::MiddleRight}, {"LowerLeft", engine::TextAnchor::LowerLeft},
            {"LowerCenter", engine::TextAnchor::LowerCenter}, {"LowerRight", engine::TextAnchor::LowerRight})

namespace engine {

// The event is written on each call, even when the text is unchanged.
void Text::setText(const std::string& t) {
  text_ = t;
  TraceEvent("label_text").str("object", name()).str("text", t);
}

// The name is kept as given even if the default font stands in, so font() returns what was asked
// for.
void Text::setFont(const std::string& name) {
  fontName_ = name;
  font_ = Font::namedOrDefault(name);
}

void Text::draw(UiDrawList& list, const Rect& pixels, float scale) const {
  if (text_.empty()) return;
  // font_ is null until a font is set or copied in.
  Font& f = font_ ? *font_ : *Font::defaultFont();
  const Color c = drawColor();
  // The shadow is drawn first so that the letters cover it. Its alpha is multiplied by the
  // label's, so 0.5 and 0.5 give 0.25 and both fade together.
  if (shadowColor.a > 0.0f) {
    const Vector2 d = shadowOffset * scale;
    // Moving the whole rectangle keeps its size, so the shadow wraps and aligns as the text does.
    const Rect shifted{pixels.x + d.x, pixels.y + d.y, pixels.width, pixels.height};
    const Color sc{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * c.a};
    f.draw(list, text_, fontSize * scale, shifted, alignment, wrap, sc);
  }
  f.draw(list, text_, fontSize * scale, pixels, alignment, wrap, c);
}

// The original must be a Text, as the cast is unchecked. Members are copied directly, which writes
// no trace event, and both labels then share one Font.
void Text::copyStateFrom(const Component& original) {
  const auto& o = static_cast<const Text&>(original);
  text_ = o.text_;
  fontName_ = o.fontName_;
  font_ = o.font_;
}

void Text::Register(TypeBuilder<Text>& t) {
  t.inherit<Graphic>();
  t.property("text", &Text::text, &Text::setText, "the text shown");
  t.field("fontSize", &Text::fontSize, "height of the letters, canvas units");
  t.field("alignment", &Text::alignment, "where the text sits in its rectangle: UpperLeft ... LowerRight");
  t.field("wrap", &Text::wrap, "lines wrap at the rectangle's width");
  t.property("font", &Text::font, &Text::setFont, "the font by name; empty or unknown: the default font");
  t.field("shadowColor", &Text::shadowColor, "colour of the drop shadow; transparent: no shadow");
  t.field("shadowOffset", &Text::shadowOffset, "offset of the drop shadow, canvas units");
}

ENGINE_COMPONENT(Text)

}  // namespace engine
