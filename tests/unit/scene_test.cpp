// Scene and prefab files, the build list and the scene manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/scene_loader.h"
#include "test_support.h"

using namespace engine;
using test::calls;
using test::Recorder;

namespace {

TEST(SceneFiles, PrefabInstancesOverridesAndReferencesResolve) {
  test::Engine e;
  Scene& s = e.rt.loadSceneNow("scenes/level.json");
  EXPECT_EQ(s.name(), "level");
  GameObject* player = findGameObject("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->tag(), "Player");
  EXPECT_FLOAT_EQ(player->transform().position().x, 3.0f);

  GameObject& hips = player->transform().find("mixamorig:Hips")->gameObject();
  GameObject& head = hips.transform().find("Head")->gameObject();
  EXPECT_EQ(hips.tag(), "ragdoll");
  EXPECT_EQ(head.getComponent<Recorder>()->label, "renamed head");
  // The prefab's own references point into this instance.
  auto* dollRec = player->getComponent<Recorder>();
  // Compared by address: another instance's hips, or the prefab's own, would have the same name
  // and still be wrong.
  EXPECT_EQ(dollRec->other.get(), &hips);
  EXPECT_EQ(dollRec->peer.get(), head.getComponent<Recorder>());
  // The scene's references reach into the instance by id, path and override id.
  auto* hazard = findGameObject("Hazard")->getComponent<Recorder>();
  EXPECT_EQ(hazard->other.get(), &hips);
  EXPECT_EQ(hazard->peer.get(), head.getComponent<Recorder>());

  // A template field holds the prefab, not a scene object; instantiating it gives a live copy.
  auto* spawner = findGameObject("Spawner")->getComponent<Recorder>();
  ASSERT_TRUE(spawner->other);
  // A null scene marks the object as a template that is in no scene.
  EXPECT_EQ(spawner->other->scene(), nullptr);
  GameObject& copy = instantiate(*spawner->other);
  EXPECT_EQ(copy.scene(), &s);
  // References inside the template are redirected to the copy's own objects. Without that, the
  // copy would point at the template's hips.
  EXPECT_EQ(copy.getComponent<Recorder>()->other.get(), &copy.transform().find("mixamorig:Hips")->gameObject());
}

struct BadScene {
  const char* text;
  const char* message;  // expected part of the error
};

class BadSceneFiles : public testing::TestWithParam<BadScene> {};

TEST_P(BadSceneFiles, FailWholeWithOneMessageNamingFileObjectAndField) {
  test::Engine e;
  // Counted before the load, so that the comparison after the error shows whether a half-built
  // object was left behind.
  const size_t before = e.rt.activeScene()->rootObjects().size();
  try {
    SceneLoader(e.rt, "scenes/bad.json").loadSceneText(GetParam().text);
    // Reached when no error is thrown. Errors of another type are not caught and fail the test as
    // well.
    FAIL() << "loaded";
  } catch (const DataError& err) {
    EXPECT_NE(std::string(err.what()).find(GetParam().message), std::string::npos) << err.what();
    // Searching backwards from position 0 can match at the very start alone, so the message has to
    // begin with the file name.
    EXPECT_EQ(std::string(err.what()).rfind("scenes/bad.json", 0), 0u) << err.what();
  }
  EXPECT_EQ(e.rt.activeScene()->rootObjects().size(), before);
  EXPECT_TRUE(calls().empty()) << "nothing of a failed load is awoken";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneFiles,
    testing::Values(BadScene{R"({"objects": [ {"name": "A",, } ]})", "syntax error at line 1, column 28"},
                    BadScene{"{\"objects\": [\n  {\"name\": \"A\"}\n  {\"name\": \"B\"}]}", "syntax error at line 3"},
                    BadScene{R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})",
                             "object 'A': unknown component type 'NoSuchType'"},
                    BadScene{R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "lable": "x"}]}]})",
                             "object 'A': Recorder: unknown field 'lable'"},
                    BadScene{R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": 5}]}]})",
                             "object 'A': Recorder: field 'label': expected a string, got 5"},
                    BadScene{R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "other": "@ghost"}]}]})",
                             "object 'A': Recorder: field 'other': dangling reference: no object with id 'ghost'"},
                    BadScene{R"({"objects": [{"name": "A", "children": [{"name": "B", "position": [1, 2]}]}]})",
                             "object 'A/B': position: expected an array of 3 numbers"},
                    BadScene{R"({"objects": [{"name": "A", "prefab": "missing"}]})", "prefab 'missing'"},
                    BadScene{R"({"objects": [{"prefab": "cycle_a"}]})", "prefab cycle: cycle_a -> cycle_b -> cycle_a"},
                    BadScene{R"({"objects": [{"name": "A", "prefab": "doll", "overrides": {"Nope": {}}}]})",
                             "override: no child 'Nope'"},
                    BadScene{R"({"objects": [{"name": "A", "colour": "red"}]})", "object 'A': unknown key 'colour'"},
                    BadScene{R"({"objects": [{"id": "x"}, {"id": "x"}]})", "id 'x' is used twice"},
                    BadScene{R"({"things": []})", "a scene file is an object with an \"objects\" array"}));

TEST(SceneManager, SingleLoadsDestroyAllButSurvivorsAndNotifyListeners) {
  test::Engine e;
  // A scene's place in this list is its build index, so "level" is 0 and "other" is 1. Names
  // passed to the manager leave out the folder and the extension.
  e.rt.setBuildList({"scenes/level.json", "scenes/other.json"});
  e.rt.loadSceneNow("scenes/level.json", LoadSceneMode::Single, 0);
  GameObject& keeper = createGameObject("Keeper");
  keeper.addComponent<Recorder>().label = "keeper";
  dontDestroyOnLoad(keeper);
  std::vector<std::string> loaded;
  // Added after the first load, so the list below holds the second load alone.
  SceneManager::addSceneLoaded([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });

  EXPECT_TRUE(SceneManager::canLoad("other"));
  EXPECT_FALSE(SceneManager::canLoad("nowhere"));
  SceneManager::loadScene("other");
  EXPECT_NE(findGameObject("Player"), nullptr) << "loads happen at the end of the frame";
  e.frames(1);
  EXPECT_EQ(findGameObject("Player"), nullptr);
  EXPECT_NE(findGameObject("Keeper"), nullptr);
  EXPECT_NE(findGameObject("Other"), nullptr);
  EXPECT_EQ(SceneManager::activeScene()->name(), "other");
  EXPECT_EQ(SceneManager::activeScene()->buildIndex(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"other"}));
  // The persistent scene that now holds the keeper is not counted.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// A root that marks itself to survive loads while it wakes up moves to the persistent scene.
class WakesUpSurviving : public Component {
 public:
  // This takes the object out of its scene's list of roots while the loader is still waking that
  // list, which is the situation the next test checks.
  void Awake() override { dontDestroyOnLoad(gameObject()); }
  static void Register(TypeBuilder<WakesUpSurviving>&) {}
};

TEST(SceneManager, ARootThatSurvivesLoadsAsItWakesDoesNotSkipTheNextRoot) {
  test::Engine e;
  e.rt.loadSceneNow("scenes/survivor_first.json", LoadSceneMode::Single, -1);
  // The root after the one that moved is woken, and once. Stepping through a list that shrinks
  // under the loop would pass over it.
  EXPECT_EQ(calls(), (std::vector<std::string>{"next.Awake", "next.OnEnable"}));
  EXPECT_EQ(findGameObject("Services")->scene(), &e.rt.persistentScene());
}

TEST(SceneManager, AsynchronousLoadFinishesOnALaterFrame) {
  test::Engine e;
  e.rt.setBuildList({"scenes/level.json", "scenes/other.json"});
  // Loads by build index, here "other". The first frame leaves it unfinished and the second
  // completes it.
  auto op = SceneManager::loadSceneAsync(1);
  e.frames(1);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(findGameObject("Other"), nullptr);
  e.frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(findGameObject("Other"), nullptr);

  auto held = SceneManager::loadSceneAsync(0);
  // Set before a frame has run, so the load cannot complete first.
  held->allowSceneActivation = false;
  // One frame more than the load above needed, so it is the hold, not a lack of time, that keeps
  // it unfinished at 0.9.
  e.frames(3);
  EXPECT_FALSE(held->isDone());
  EXPECT_FLOAT_EQ(held->progress(), 0.9f);
  held->allowSceneActivation = true;
  // The waiting part is already done, so a single frame is enough once the hold is lifted.
  e.frames(1);
  EXPECT_TRUE(held->isDone());
  EXPECT_NE(findGameObject("Player"), nullptr);
}

// A scene read ahead, with the prefab it places, loads the same objects as one read at its load;
// one that cannot be read is left to its load, which fails as it would have.
TEST(SceneManager, AReadAheadSceneLoadsTheSameObjectsAndAMissingOneFailsAtItsLoad) {
  test::Engine e;
  e.rt.setBuildList({"scenes/level.json", "scenes/missing.json"});
  // Loads the level in place of the current scene and writes its tree as text, one line per
  // object: indent by depth, name, tag, local x and number of components. Two loads can then be
  // compared as strings, child order included.
  const auto load = [&] {
    Scene& s = e.rt.loadSceneNow("scenes/level.json", LoadSceneMode::Single, 0);
    std::string tree;
    // The function has a declared type and captures itself by reference so that it can call itself
    // for the children.
    const std::function<void(const GameObject&, int)> walk = [&](const GameObject& g, int depth) {
      const Vector3 p = g.transform().localPosition();
      tree += std::string(static_cast<size_t>(depth), ' ') + g.name() + " " + g.tag() + " " + std::to_string(p.x) +
              " " + std::to_string(g.components().size()) + "\n";
      for (int i = 0; i < g.transform().childCount(); ++i) walk(g.transform().child(i)->gameObject(), depth + 1);
    };
    for (const auto& root : s.rootObjects()) walk(*root, 0);
    return tree;
  };
  const std::string readAtLoad = load();
  // Guards the comparison below, which would also hold if both loads had left the prefab out.
  ASSERT_NE(readAtLoad.find("mixamorig:Hips ragdoll"), std::string::npos) << "the prefab's objects are there";
  SceneManager::readAhead("level");
  // The missing file raises no error here; the throw is expected from the load itself.
  SceneManager::readAhead("missing");
  EXPECT_EQ(load(), readAtLoad);
  EXPECT_THROW(e.rt.loadSceneNow("scenes/missing.json", LoadSceneMode::Single, 1), DataError);
}

TEST(SceneManager, BadSceneOrUnknownIndexKeepsTheGameRunning) {
  test::Engine e;
  e.rt.setBuildList({"scenes/other.json", "scenes/missing.json"});
  e.rt.loadSceneNow("scenes/other.json", LoadSceneMode::Single, 0);
  // Index 1 is listed but its file does not exist, and index 7 is past the end of a list of two.
  // Neither call throws.
  SceneManager::loadScene(1);
  SceneManager::loadScene(7);
  // Requested loads run at the end of a frame, so the failures happen in here.
  e.frames(2);
  // The old scene is still whole, so a load that fails must do so before the current objects are
  // destroyed.
  EXPECT_NE(findGameObject("Other"), nullptr);
  EXPECT_EQ(SceneManager::activeScene()->name(), "other");
}

}  // namespace

ENGINE_COMPONENT(WakesUpSurviving)
