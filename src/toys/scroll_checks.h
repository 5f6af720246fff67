#pragma once
// What the texture scrollers check when they start: a renderer, the material they scroll and a
// texture on it to move. The problem is said once, naming the object.
#include <string>

#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace toys {

inline bool checkScrollTarget(const engine::Component& scroller, engine::Renderer* rend, int materialIndex) {
  std::string problem;
  if (!rend) {
    problem = "no renderer";
  } else if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= rend->sharedMaterials().size()) {
    problem = "no material " + std::to_string(materialIndex);
  } else if (!rend->sharedMaterials()[static_cast<size_t>(materialIndex)]->mainTexture) {
    problem = "no texture on material " + std::to_string(materialIndex);
  }
  if (problem.empty()) return true;
  engine::log::warning(scroller.gameObject().name() + ": a texture scroller with " + problem + "; nothing scrolls");
  return false;
}

}  // namespace toys
