#pragma once
// LevelManager: the controller of one level scene. At level start it hands itself to the game
// manager, restores the buttons and the time scale, hides the loading cover, reports the level
// start and preloads an interstitial; at a win it shows the break particles and shatters the
// objects listed for it.
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"

class LevelManager : public engine::Component {
 public:
  engine::Ref<LevelManager> levelManager;
  engine::Ref<engine::GameObject> ragdollBreakParticles;
  engine::Ref<engine::GameObject> TestingObj;
  std::vector<engine::Ref<engine::GameObject>> levelPlayers;
  bool isDestroyObjects = false;
  // Each should carry a MeshExplosion, which destroys the object once its pieces have faded.
  std::vector<engine::Ref<engine::GameObject>> objectsToDestroy;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;

  void Awake() override;
  void Start() override;

  void PlayRagdollBreakParticles();
  void BreakObjects();

  static void Register(engine::TypeBuilder<LevelManager>& t);
};
