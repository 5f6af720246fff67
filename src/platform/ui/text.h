#pragma once
// Text: a label in its RectTransform (font size in canvas units, colour, alignment, wrapping,
// UTF-8). Setting the text writes a "label_text" trace event.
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

  void draw(UiDrawList& list, const Rect& pixels, float scale) const override;
  void copyStateFrom(const Component& original) override;
  static void Register(TypeBuilder<Text>& t);

 private:
  std::string text_;
};

}  // namespace engine
