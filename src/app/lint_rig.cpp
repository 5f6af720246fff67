/*
 * Walks a loaded object tree and adds a line to the report for each fault found in a camera
 * follower or texture scroller. checkCameraRigAndScrollers visits the objects, runs one template
 * check for the four follower types, then passes each scroller to checkScroller with the index of
 * the material to test. The checks only read the scene and do not stop at the first problem, so a
 * single pass can report several for one object.
 */
#include "app/lint_rig.h"

#include "camera/camera_follow.h"
#include "camera/ragdoll_follow.h"
#include "camera/ragdoll_follow_xy.h"
#include "camera/ragdoll_follow_y.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "toys/texture_offset_controller.h"
#include "toys/texture_offset_controller_crop.h"

namespace seams {

namespace {

// Needs only a target member on Follower that can be tested for null. The two tests are
// independent, so a follower lacking both target and camera adds two lines.
template <typename Follower>
void checkFollower(engine::GameObject& g, const char* type, const std::string& file, LintReport& report) {
  auto* f = g.getComponent<Follower>();
  if (!f) return;
  const std::string where = file + ": object '" + g.name() + "': " + type;
  if (!f->target) report.problems.push_back(where + " names no target");
  if (!g.getComponentInChildren<engine::Camera>(true))
    report.problems.push_back(where + " is on an object without a camera");
}

void checkScroller(engine::GameObject& g, const char* type, int materialIndex, const std::string& file,
                   LintReport& report) {
  const std::string where = file + ": object '" + g.name() + "': " + type;
  auto* rend = g.getComponent<engine::Renderer>();
  if (!rend) {
    report.problems.push_back(where + " has no renderer to scroll");
    return;
  }
  // A renderer given no materials in the scene draws its model's own when it wakes; the linted
  // scene is never woken, so read them from the mesh filter.
  const std::vector<std::shared_ptr<engine::Material>>* materials = &rend->sharedMaterials();
  if (materials->empty()) {
    if (auto* filter = g.getComponent<engine::MeshFilter>()) materials = &filter->modelMaterials();
  }
  // With two materials the valid indices are 0 and 1. An empty list fails here even for index 0,
  // which keeps the lookup in the next branch within bounds.
  if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= materials->size()) {
    report.problems.push_back(where + " scrolls material " + std::to_string(materialIndex) +
                              ", which the renderer lacks");
  } else if (!(*materials)[static_cast<size_t>(materialIndex)]->mainTexture) {
    report.problems.push_back(where + " scrolls material " + std::to_string(materialIndex) + ", which has no texture");
  }
}

}  // namespace

void checkCameraRigAndScrollers(engine::GameObject& root, const std::string& file, LintReport& report) {
  root.visit([&](engine::GameObject& g) {
    checkFollower<cameraFollow>(g, "cameraFollow", file, report);
    checkFollower<ragdollFollow>(g, "ragdollFollow", file, report);
    checkFollower<ragdollFollowXy>(g, "ragdollFollowXy", file, report);
    checkFollower<RagdollFollowY>(g, "RagdollFollowY", file, report);
    if (auto* s = g.getComponent<TextureOffsetController>()) {
      checkScroller(g, "TextureOffsetController", s->materialIndex, file, report);
    }
    // No index is read from this type; the check is made against material 0.
    if (g.getComponent<TextureOffsetControllerCrop>()) checkScroller(g, "TextureOffsetControllerCrop", 0, file, report);
  });
}

}  // namespace seams
