#pragma once
// The GLSL sources of the renderer's programs, compiled by the device in render_device.cpp.
#include <string>

namespace engine::shaders {

extern const char* const kSceneVertex;
extern const std::string kSceneFragment;
extern const std::string kLiquidFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kGradientVertex;
extern const char* const kGradientFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
