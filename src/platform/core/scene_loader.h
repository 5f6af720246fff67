#pragma once
// Builds object trees from scene and prefab files (format: docs/scenes.md). A load either
// succeeds whole or throws DataError naming the file, the object and the field; nothing of a
// failed load reaches a scene.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/registry.h"

namespace engine {

class Runtime;

class SceneLoader final : public LoadContext {
 public:
  // `file` is relative to the asset directory.
  SceneLoader(Runtime& runtime, std::string file);
  // From the file: a detached holder whose children are the scene's root objects.
  std::unique_ptr<GameObject> loadScene();
  // From the file: the prefab's detached root.
  std::unique_ptr<GameObject> loadPrefab();
  // From text already in memory (tests, tools).
  std::unique_ptr<GameObject> loadSceneText(const std::string& text);
  // Parses the scene file `file` and the prefabs it places on other threads, and starts reading
  // the models and clips they name, so that their loads later in this runtime find them ready (the same
  // objects, or the same errors, as reading them then). A file that cannot be read is left to its
  // load. On the main thread; the browser reads when it loads.
  static void readSceneAhead(Runtime& runtime, const std::string& file);

  void defer(std::function<void()> resolve) override;
  GameObject* resolveObject(const DataNode& ref) override;
  Component* resolveComponent(const DataNode& ref, const std::function<bool(const Component&)>& accepts) override;
  GameObject* prefabTemplate(const std::string& name) override;

 private:
  struct Deferred {
    std::function<void()> resolve;
    std::string context;
  };
  std::string readFile() const;
  void readAhead(const std::string& text) const;
  std::unique_ptr<GameObject> buildScene(const void* doc);
  std::unique_ptr<GameObject> buildObject(const void* json);
  void applyObjectProperties(GameObject& g, const void* json, bool instance);
  void addComponent(GameObject& g, const void* json);
  void readFields(Component& c, const void* json, bool skipReserved);
  void applyOverrides(GameObject& root, const void* overrides);
  void resolveDeferred();
  [[noreturn]] void fail(const std::string& message) const;
  std::string context() const;

  Runtime& runtime_;
  std::string file_;
  std::map<std::string, GameObject*> ids_;
  std::vector<Deferred> deferred_;
  std::vector<std::string> objectStack_;
  std::string field_;
};

// An object key that another module expands into child objects written in the scene format
// itself (the renderer's "model", docs/scenes.md). `expand` gets the key's value as JSON text and
// returns a JSON array of objects, added as the object's first children; it throws DataError
// for a value it cannot use. Call from a static initialiser.
using ObjectExpander = std::string (*)(const std::string& valueJson);
bool registerObjectExpander(const std::string& key, ObjectExpander expand);

// Told every model file ("models/x.glb") a scene or prefab file names, and those of the prefabs
// a scene places, before the objects are built, so that the renderer can read the files on other
// threads while the objects that use them are built. Call from a static initialiser.
using ModelPreloader = void (*)(const std::string& file);
void registerModelPreloader(ModelPreloader preload);
// Told, in the same way, the clip that every clip player ("Animation") of those files plays, asleep
// ones included, so that a player woken in play finds its clip read. Call from a static initialiser.
using ClipPreloader = void (*)(const std::string& clip);
void registerClipPreloader(ClipPreloader preload);

// Deep copy of an object tree: names, tags, layers, active flags, local poses, components with
// their registered fields and enabled flags. References into the tree are remapped to the copy.
std::unique_ptr<GameObject> cloneObjectTree(const GameObject& original);

}  // namespace engine
