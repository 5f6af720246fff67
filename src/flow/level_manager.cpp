/*
 * Prepares a level scene once its objects are awake and supplies the effects of a win. Awake
 * settles which controller represents the level, and Start passes that one to the game manager
 * before the rest of the setup. The game manager and the ads manager may both be absent; the steps
 * that need them are then skipped.
 */
#include "flow/level_manager.h"

#include "flow/game_manager.h"
#include "platform/render/mesh_explosion.h"
#include "services/ads_manager.h"
#include "services/firebasecall.h"
#include "services/level_events.h"

// Has to happen before Start, which copies this reference to the game manager. A controller
// assigned in the scene data is kept.
void LevelManager::Awake() {
  if (!levelManager) levelManager = this;
}

void LevelManager::Start() {
  GameManager* gm = GameManager::instance.get();
  // A bonus start leaves the main canvas buttons alone and reports no level start. Without a game
  // manager this is false, so the start is still reported.
  const bool bonus = gm && gm->isBonousLevelStart;
  if (gm && !bonus) {
    for (const auto& button : gm->buttonsMainCanvas) {
      if (button) button->setActive(true);
    }
  }
  // LevelFade compares this reference every frame, so the assignment is what starts the cover
  // clearing.
  if (gm) gm->levelManager = levelManager;
  // The time scale is global: a pause at 0 or slow motion at 0.25 would otherwise carry over into
  // this level.
  engine::Time::setTimeScale(1.0f);
  if (gm && gm->loadingPanel) gm->loadingPanel->setActive(false);
  if (!bonus) level_events::started(GameManager::currentLevel());
  if (AdsManager::Insatance) AdsManager::Insatance->LoadInterstitial();
  // Sources are only ever switched off here; with sound on they keep the state the scene gave
  // them.
  if (!firebasecall::levelSounds) {
    for (const auto& source : audioSources) {
      if (source) source->setEnabled(false);
    }
  }
}

void LevelManager::PlayRagdollBreakParticles() {
  if (ragdollBreakParticles && levelManager) ragdollBreakParticles->setActive(true);
}

// Empty entries and objects without a MeshExplosion are passed over and stay in the scene.
void LevelManager::BreakObjects() {
  if (!isDestroyObjects) return;
  for (size_t i = 0; i < objectsToDestroy.size(); ++i) {
    engine::GameObject* object = objectsToDestroy[i].get();
    if (!object) continue;
    if (auto* explosion = object->getComponent<engine::MeshExplosion>()) {
      // The explosion destroys the object once its pieces have faded, so the shattering shows.
      explosion->destroyWhenDone = true;
      explosion->explode();
    }
  }
}

// Scene data refers to these strings, so renaming a C++ member must leave its string unchanged.
void LevelManager::Register(engine::TypeBuilder<LevelManager>& t) {
  t.field("levelManager", &LevelManager::levelManager,
          "the controller registered with the game manager; empty: this component");
  t.field("ragdollBreakParticles", &LevelManager::ragdollBreakParticles, "particle object activated at a win");
  t.field("TestingObj", &LevelManager::TestingObj, "not read; kept because scene data names it");
  t.field("levelPlayers", &LevelManager::levelPlayers, "not read; kept because scene data names it");
  t.field("isDestroyObjects", &LevelManager::isDestroyObjects, "a win shatters objectsToDestroy");
  t.field("objectsToDestroy", &LevelManager::objectsToDestroy,
          "level objects shattered at a win; each should carry the mesh-explosion effect");
  t.field("audioSources", &LevelManager::audioSources, "the level's own sound sources, silenced while sound is off");
  t.method("PlayRagdollBreakParticles", &LevelManager::PlayRagdollBreakParticles);
  t.method("BreakObjects", &LevelManager::BreakObjects);
}

ENGINE_COMPONENT(LevelManager)
