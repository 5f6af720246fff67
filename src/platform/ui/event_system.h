#pragma once
// The interface's pointer raycast: which elements lie under a screen point.
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Graphic;

namespace EventSystem {
// Every active element under the point (pixels, origin bottom left) that takes pointer rays,
// front to back: later canvases and later siblings first.
std::vector<Graphic*> raycastAll(Vector2 screenPoint);
// Whether the primary pointer is over such an element.
bool isPointerOverUI();
}  // namespace EventSystem

}  // namespace engine
