#pragma once
// Text: a label in its RectTransform (font by name, font size in canvas units, colour,
// alignment, wrapping, UTF-8, an optional drop shadow that keeps it legible over a busy scene).
// Setting the text writes a "label_text" trace event.
#include <memory>
#include <string>

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  float fontSize = 32.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  Color shadowColor{0, 0, 0, 0};      // transparent: no shadow
  Vector2 shadowOffset{0.0f, -4.0f};  // canvas units

  // A face Font::named() knows; "" is the default. One it cannot load draws in the default
  // font, with a warning.
  const std::string& font() const { return fontName_; }
  void setFont(const std::string& name);

  void draw(UiDrawList& list, const Rect& pixels, float scale) const override;
  void copyStateFrom(const Component& original) override;
  static void Register(TypeBuilder<Text>& t);

 private:
  std::string text_;
  std::string fontName_;
  std::shared_ptr<Font> font_;
};

}  // namespace engine
