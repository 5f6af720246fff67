#pragma once
// The GLSL sources of the renderer's programs, compiled by the device in render_device.cpp.
#include <string>

namespace engine::shaders {

extern const char* const kSceneVertex;
// What a scene shader variant does, as a bit set; unset: untextured (white), unlit, unshadowed,
// rough.
enum SceneFeature { kTextured = 1, kLit = 2, kShadowed = 4, kGlossy = 8, kSceneFeatureCount = 16 };
std::string sceneFragment(int features);
// The most sub-meshes one scene draw gives their own materials (the size of the vertex shader's
// uSlotColor and uSlotRoughness).
constexpr int kSceneSlots = 32;
extern const std::string kLiquidFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kGradientVertex;
extern const char* const kGradientFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
