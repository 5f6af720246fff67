#pragma once
// Immediate-mode labels: called from Component::OnGUI each frame, drawn over everything.
// Rectangles are in pixels from the top-left corner of the screen, as immediate-mode
// interfaces measure them.
#include <string>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/ui/font.h"

namespace engine::GUI {

void label(const Rect& rect, const std::string& text, float fontSize = 24.0f, const Color& color = Color(1, 1, 1, 1),
           TextAnchor alignment = TextAnchor::UpperLeft);

}  // namespace engine::GUI
