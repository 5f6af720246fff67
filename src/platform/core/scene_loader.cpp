/*
 * Builds trees of game objects from scene and prefab JSON and makes deep copies of such trees.
 * Building runs depth first, and references between objects are queued on the way and resolved
 * once the whole tree stands, so a field can point to an object further down the file. A placed
 * prefab is a clone of its template, changed by what the placing object says. Bad data throws
 * DataError, with the file, object path and field where they are known. Parsing can start ahead on
 * other threads; the load then takes the finished document from a shared map, or reads the file
 * itself when there is none.
 */
#include "platform/core/scene_loader.h"

#include <algorithm>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace engine {

using Json = nlohmann::ordered_json;

namespace {

// The build methods take JSON nodes as untyped pointers. Nothing checks the cast, so a caller must
// pass the address of a Json and keep that node alive during the call.
const Json& J(const void* p) { return *static_cast<const Json*>(p); }

// The built-in keys of an object. buildObject refuses a key that is neither here nor registered
// with an expander, so a misspelt key fails the load.
const std::set<std::string> kObjectKeys = {"id",       "name",  "tag",        "layer",    "active", "position",
                                           "rotation", "scale", "components", "children", "prefab", "overrides"};
// A function-local static is constructed on first use, so registration works even during static
// initialisation of another source file. The map is sorted, so expanders run in key order and not
// in the order of the scene file.
std::map<std::string, ObjectExpander>& expanders() {
  static std::map<std::string, ObjectExpander> map;
  return map;
}

// Null until a hook is registered; readAhead tests for that before calling it.
ModelPreloader& modelPreloader() {
  static ModelPreloader preload = nullptr;
  return preload;
}

// Null until registered, like the model hook.
ClipPreloader& clipPreloader() {
  static ClipPreloader preload = nullptr;
  return preload;
}

// The model files a scene or prefab text names: the JSON strings that end in .glb or .gltf or go
// on from one to a "#part". Read from the text, so that a prefab is looked into unparsed.
std::vector<std::string> modelFilesIn(const std::string& text) {
  // In "props/car.glb#Wheel" the extension is followed by '#', and the nearest quote before it
  // opens the string, which gives props/car.glb.
  std::vector<std::string> files;
  for (const std::string ext : {".glb", ".gltf"}) {
    for (size_t at = text.find(ext); at != std::string::npos; at = text.find(ext, at + 1)) {
      const size_t end = at + ext.size();
      // The extension must end the string or stand before a part name; ".glb" inside a longer word
      // is passed over.
      if (end >= text.size() || (text[end] != '"' && text[end] != '#')) continue;
      const size_t open = text.rfind('"', at);
      if (open == std::string::npos) continue;
      std::string file = text.substr(open + 1, end - open - 1);
      // A backslash means an escape that this scan does not decode, and a raw newline cannot occur
      // within a JSON string, so the quote found is not the right one. Skipping the name only
      // costs its read-ahead.
      if (file.find_first_of("\\\n") != std::string::npos) continue;
      if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(std::move(file));
    }
  }
  return files;
}

// The prefabs a scene text places ("prefab": "name").
std::vector<std::string> prefabsIn(const std::string& text) {
  // Names come out without duplicates, in order of first mention. An escape in a name is not
  // decoded.
  std::vector<std::string> names;
  const std::string key = "\"prefab\"";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    size_t i = text.find_first_not_of(" \t\r\n", at + key.size());
    // Without a colon the match is a string value that happens to be "prefab", not a key.
    if (i == std::string::npos || text[i] != ':') continue;
    i = text.find_first_not_of(" \t\r\n", i + 1);
    if (i == std::string::npos || text[i] != '"') continue;
    const size_t close = text.find('"', i + 1);
    if (close == std::string::npos) continue;
    std::string name = text.substr(i + 1, close - i - 1);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

// The position just past a JSON string value that follows `key` at `at` ("key": "value"), and the
// value; npos when no string value follows.
size_t stringValueAfter(const std::string& text, size_t at, size_t keySize, std::string& value) {
  // For the text "type": "Animation" with at 0 and keySize 6, the colon is at 6, the opening quote
  // at 8 and the closing one at 18, so value becomes Animation and the result is 19. On failure
  // value is left as it was.
  size_t i = text.find_first_not_of(" \t\r\n", at + keySize);
  if (i == std::string::npos || text[i] != ':') return std::string::npos;
  i = text.find_first_not_of(" \t\r\n", i + 1);
  if (i == std::string::npos || text[i] != '"') return std::string::npos;
  const size_t close = text.find('"', i + 1);
  if (close == std::string::npos) return std::string::npos;
  value = text.substr(i + 1, close - i - 1);
  return close + 1;
}

// The clips that the clip players ("type": "Animation") of a scene or prefab text play. A player's
// fields are all plain values, so its "clip" lies between the braces around its type.
std::vector<std::string> animationClipsIn(const std::string& text) {
  std::vector<std::string> clips;
  const std::string typeKey = "\"type\"", clipKey = "\"clip\"";
  for (size_t at = text.find(typeKey); at != std::string::npos; at = text.find(typeKey, at + 1)) {
    std::string type;
    if (stringValueAfter(text, at, typeKey.size(), type) == std::string::npos || type != "Animation") continue;
    // The nearest brace on each side bounds the component. This holds only while a player has no
    // nested object among its fields.
    const size_t open = text.rfind('{', at), close = text.find('}', at);
    if (open == std::string::npos || close == std::string::npos) continue;
    // The search starts at the opening brace and not at the type, so a "clip" written before
    // "type" is found too.
    for (size_t c = text.find(clipKey, open); c != std::string::npos && c < close; c = text.find(clipKey, c + 1)) {
      std::string clip;
      if (stringValueAfter(text, c, clipKey.size(), clip) == std::string::npos || clip.empty()) continue;
      if (std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(std::move(clip));
    }
  }
  return clips;
}

// Keys of an override that change the object itself. Any other key is taken as a component name,
// so "children" or "components" fails there as an unknown component.
const std::set<std::string> kOverrideKeys = {"id", "name", "tag", "layer", "active", "position", "rotation", "scale"};

std::string lineAndColumn(const std::string& text, size_t byte) {
  size_t line = 1, col = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// Splits "Type#2" into the type name and the index of that type on the object.
std::pair<std::string, int> typeAndIndex(const std::string& key) {
  // The index counts from 0: "Light" and "Light#0" both mean the first Light, and "Light#2" the
  // third.
  const size_t hash = key.find('#');
  if (hash == std::string::npos) return {key, 0};
  return {key.substr(0, hash), std::atoi(key.c_str() + hash + 1)};
}

// Compares the exact type name, so a derived type does not match its base. The counter moves only
// on a match, because the name is tested first; null means there are too few of that type.
Component* nthOfType(GameObject& g, const std::string& type, int index) {
  int seen = 0;
  for (const auto& c : g.components()) {
    if (c->type().name == type && seen++ == index) return c.get();
  }
  return nullptr;
}

}  // namespace

SceneLoader::SceneLoader(Runtime& runtime, std::string file) : runtime_(runtime), file_(std::move(file)) {}

// Gives text such as "a.json: object 'Car/Wheel': position". It reads the current object stack and
// field, so those must be set before a step that can fail.
std::string SceneLoader::context() const {
  std::string s = file_;
  if (!objectStack_.empty()) {
    s += ": object '";
    for (size_t i = 0; i < objectStack_.size(); ++i) s += (i ? "/" : "") + objectStack_[i];
    s += "'";
  }
  if (!field_.empty()) s += ": " + field_;
  return s;
}

// Never returns. Callers rely on this and use a value right after the check that would have called
// it.
void SceneLoader::fail(const std::string& message) const { throw DataError(context() + ": " + message); }

std::string SceneLoader::readFile() const {
  return readDataFile(runtime_.assetPath(file_), kMaxSceneFileBytes, "the file");
}

// Scans raw text, so it needs no parsed document. It looks into the prefabs the text places but
// not into prefabs placed by those; loadPrefab scans a prefab's own text when it has to read the
// file.
void SceneLoader::readAhead(const std::string& text) const {
  const ModelPreloader model = modelPreloader();
  const ClipPreloader clip = clipPreloader();
  // With no hook registered, opening the prefab files would serve nothing.
  if (!model && !clip) return;
  const auto readAheadFor = [&](const std::string& t) {
    if (model) {
      for (const std::string& file : modelFilesIn(t)) model(file);
    }
    if (clip) {
      for (const std::string& name : animationClipsIn(t)) clip(name);
    }
  };
  readAheadFor(text);
  for (const std::string& prefab : prefabsIn(text)) {
    std::string prefabText;
    try {
      prefabText = readDataFile(runtime_.assetPath("prefabs/" + prefab + ".json"), kMaxSceneFileBytes, "the file");
    } catch (const DataError&) {
      continue;  // said where the prefab is placed
    }
    readAheadFor(prefabText);
  }
}

namespace {
// Turns the parser's syntax and range errors into DataError, the type the loader's callers catch.
// The nesting check goes first, so a text it refuses is never made into a tree. It uses nothing
// but its arguments, which lets it run on another thread.
Json parse(const std::string& text, const std::string& file) {
  try {
    checkNesting(text);
    return Json::parse(text);
  } catch (const DataError& e) {
    throw DataError(file + ": " + e.what());
  } catch (const Json::parse_error& e) {
    // The parser counts bytes from 1 and lineAndColumn from 0. A byte of 0 is kept, since
    // subtracting from it would wrap around.
    throw DataError(file + ": syntax error at " + lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0));
  } catch (const Json::out_of_range& e) {  // a number beyond a double, such as 1e999
    throw DataError(file + ": number out of range: " + e.what());
  }
}
}  // namespace

namespace {
// Scene and prefab files parsed on other threads ahead of their load (SceneLoader::readSceneAhead), by
// their full path, with the runtime that asked. Only the main thread looks in.
struct Ahead {
  // Only compared, never followed, so it may outlive the runtime it points to.
  const Runtime* runtime = nullptr;
  std::string scene;  // the scene file it was read with: a prefab goes with the scene's load
  // Comes from std::async, so dropping the last copy waits for the parse to finish; erasing an
  // entry can therefore block.
  std::shared_future<std::shared_ptr<const Json>> doc;
};
std::map<std::string, Ahead>& ahead() {
  static std::map<std::string, Ahead> files;
  return files;
}

// The document read ahead for `path`, once; null when there is none. Rethrows what its parse threw.
std::shared_ptr<const Json> takeAhead(const Runtime& runtime, const std::string& path) {
  std::map<std::string, Ahead>& files = ahead();
  const auto it = files.find(path);
  if (it == files.end()) return nullptr;
  // Taken out of the map before get(), which waits for the parse and may throw. A failed parse is
  // thus reported once and the next load reads the file afresh. An entry of another runtime is
  // dropped the same way and counts as absent.
  const Ahead a = std::move(it->second);
  files.erase(it);
  return a.runtime == &runtime ? a.doc.get() : nullptr;
}
}  // namespace

// Files are read on the calling thread; only the parsing goes to other threads. A file that cannot
// be read is left out without an error.
void SceneLoader::readSceneAhead(Runtime& runtime, const std::string& file) {
#if defined(__EMSCRIPTEN__)
  (void)runtime;
  (void)file;  // no threads in the browser: read when loaded
#else
  std::map<std::string, Ahead>& files = ahead();
  // Entries of another runtime would be refused when taken, so they are cleared here.
  std::erase_if(files, [&](const auto& entry) { return entry.second.runtime != &runtime; });
  const auto parseAhead = [&](const std::string& name, std::string text) {
    const std::string path = runtime.assetPath(name);
    // A file already queued keeps its first entry and stays tied to the scene it was first read
    // with.
    if (files.count(path)) return;
    // The task owns its text and name, so it touches neither the map nor this function's locals,
    // which may be gone before it ends.
    files[path] = {&runtime, file, std::async(std::launch::async, [text = std::move(text), name] {
                                     return std::make_shared<const Json>(parse(text, name));
                                   }).share()};
  };
  std::string text;
  try {
    text = readDataFile(runtime.assetPath(file), kMaxSceneFileBytes, "the file");
  } catch (const DataError&) {
    return;  // the load says what is wrong with it
  }
  // Needs the text, as does the prefab scan below, so both come before the text is moved into the
  // scene's own parse.
  SceneLoader(runtime, file).readAhead(text);
  for (const std::string& prefab : prefabsIn(text)) {
    const std::string name = "prefabs/" + prefab + ".json";
    try {
      parseAhead(name, readDataFile(runtime.assetPath(name), kMaxSceneFileBytes, "the file"));
    } catch (const DataError&) {
      continue;  // said where the prefab is placed
    }
  }
  parseAhead(file, std::move(text));
#endif
}

// A document read ahead is used once; otherwise the file is read and parsed here.
std::unique_ptr<GameObject> SceneLoader::loadScene() {
  // Read ahead: its models are on their way too.
  const std::shared_ptr<const Json> doc = takeAhead(runtime_, runtime_.assetPath(file_));
  if (!doc) return loadSceneText(readFile());
  struct Done {  // the prefabs read with it that its build did not take are not kept
    const std::string& file;
    // Being a destructor, it also runs when the build throws, so a failed load leaves none of its
    // prefabs waiting in the map.
    ~Done() {
      std::erase_if(ahead(), [&](const auto& entry) { return entry.second.scene == file; });
    }
  } done{file_};
  return buildScene(doc.get());
}

// The document is local: the objects must not keep pointers into it once the build returns.
std::unique_ptr<GameObject> SceneLoader::loadSceneText(const std::string& text) {
  readAhead(text);
  const Json doc = parse(text, file_);
  return buildScene(&doc);
}

// Returns a holder whose children are the scene's root objects; the holder stands for no object of
// the file. If a step throws, the holder frees what was built so far.
std::unique_ptr<GameObject> SceneLoader::buildScene(const void* docp) {
  const Json& doc = J(docp);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    fail("a scene file is an object with an \"objects\" array");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    // A "name" is accepted but not used here.
    if (it.key() != "objects" && it.key() != "name") fail("unknown key '" + it.key() + "'");
  }
  auto holder = std::make_unique<GameObject>("scene");
  for (const Json& o : doc["objects"]) {
    std::unique_ptr<GameObject> child = buildObject(&o);
    child->parent_ = holder.get();
    holder->children_.push_back(std::move(child));
  }
  // Runs after the last root is built, so the first root can refer to something inside the last.
  resolveDeferred();
  return holder;
}

// The whole document is a single object. References resolve against the ids this loader has
// collected, not those of the scene that places the prefab.
std::unique_ptr<GameObject> SceneLoader::loadPrefab() {
  std::shared_ptr<const Json> ready = takeAhead(runtime_, runtime_.assetPath(file_));
  // A document read ahead had its models and clips announced by readSceneAhead, so the scan is
  // needed only when the file is read here.
  if (!ready) {
    const std::string text = readFile();
    readAhead(text);
    ready = std::make_shared<const Json>(parse(text, file_));
  }
  const Json& doc = *ready;
  if (!doc.is_object()) fail("a prefab file is one object");
  std::unique_ptr<GameObject> root = buildObject(&doc);
  resolveDeferred();
  return root;
}

// Calls itself for children. The order matters: template or new object, properties, components,
// expanded children, listed children, then overrides, each step seeing what the earlier ones made.
std::unique_ptr<GameObject> SceneLoader::buildObject(const void* jp) {
  const Json& j = J(jp);
  if (!j.is_object()) fail("an object must be a JSON object, got " + j.dump().substr(0, 40));
  // Used for error paths and for a new object. A "name" that is not a string falls through here
  // and is left to applyObjectProperties.
  const std::string name = j.contains("name") && j["name"].is_string()       ? j["name"].get<std::string>()
                           : j.contains("prefab") && j["prefab"].is_string() ? j["prefab"].get<std::string>()
                                                                             : "GameObject";
  // Pushed before the key check so that its error names this object; popped at the end, so
  // siblings do not show up in each other's paths.
  objectStack_.push_back(name);
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!kObjectKeys.count(it.key()) && !expanders().count(it.key())) fail("unknown key '" + it.key() + "'");
  }
  std::unique_ptr<GameObject> g;
  if (j.contains("prefab")) {
    if (!j["prefab"].is_string()) fail("\"prefab\" must name a prefab");
    const std::string prefabName = j["prefab"].get<std::string>();
    GameObject* tmpl = nullptr;
    try {
      tmpl = &runtime_.prefab(prefabName);
    } catch (const DataError& e) {
      fail(std::string("prefab '") + prefabName + "': " + e.what());
    }
    // The template serves every placement of the prefab, so changes go to a clone. The clone keeps
    // the template's name unless the object gives its own.
    g = cloneObjectTree(*tmpl);
  } else {
    if (j.contains("overrides")) fail("\"overrides\" needs a \"prefab\"");
    g = std::make_unique<GameObject>(name);
  }
  // Only keys that are present change anything: {"prefab": "Crate", "position": [1, 2, 3]} moves
  // the clone and keeps the template's tag, rotation and scale.
  applyObjectProperties(*g, &j, false);
  if (j.contains("components")) {
    if (!j["components"].is_array()) fail("\"components\" must be an array");
    for (const Json& c : j["components"]) addComponent(*g, &c);
  }
  // An expander gets the JSON text of its key's value and returns the text of a list of objects.
  // They are built like written children, so they may hold components, prefabs and ids, and they
  // come before the listed children.
  for (const auto& [key, expand] : expanders()) {
    if (!j.contains(key)) continue;
    Json children;
    try {
      children = Json::parse(expand(j[key].dump()));
    } catch (const DataError& e) {
      fail("\"" + key + "\": " + e.what());
    }
    for (const Json& c : children) {
      std::unique_ptr<GameObject> child = buildObject(&c);
      child->parent_ = g.get();
      g->children_.push_back(std::move(child));
    }
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) fail("\"children\" must be an array");
    for (const Json& c : j["children"]) {
      std::unique_ptr<GameObject> child = buildObject(&c);
      child->parent_ = g.get();
      g->children_.push_back(std::move(child));
    }
  }
  // Last, so paths can also reach children this object has just added, and an override with an
  // empty path wins over the same property set directly.
  if (j.contains("overrides")) applyOverrides(*g, &j["overrides"]);
  objectStack_.pop_back();
  return g;
}

// A missing key leaves the object's present value. The helper names the key in field_ while its
// value is read, so a failure points to it.
void SceneLoader::applyObjectProperties(GameObject& g, const void* jp, bool /*instance*/) {
  const Json& j = J(jp);
  auto read = [&](const char* key, auto&& apply) {
    if (!j.contains(key)) return;
    field_ = key;
    try {
      apply(DataNode(&j[key]));
    } catch (const DataError& e) {
      fail(e.what());
    }
    field_.clear();
  };
  // Ids are unique within one loader. Cloned prefab children bring none with them, so an override
  // that sets "id" is the way to make such a child a target for references by its own id.
  read("id", [&](const DataNode& n) {
    const std::string id = n.asString();
    if (ids_.count(id)) throw DataError("id '" + id + "' is used twice");
    ids_[id] = &g;
  });
  read("name", [&](const DataNode& n) { g.setName(n.asString()); });
  read("tag", [&](const DataNode& n) { g.setTag(n.asString()); });
  read("layer", [&](const DataNode& n) { g.setLayer(n.asInt()); });
  // Writes the object's own flag directly, while the tree is still being built.
  read("active", [&](const DataNode& n) { g.activeSelf_ = n.asBool(); });
  read("position", [&](const DataNode& n) { g.transform().setLocalPosition(detail::readVec<3>(n)); });
  read("rotation", [&](const DataNode& n) { g.transform().setLocalRotation(detail::readRotation(n)); });
  // Takes one number or three: "scale": 2 goes to Vector3(2.0f).
  read("scale", [&](const DataNode& n) {
    g.transform().setLocalScale(n.isNumber() ? Vector3(n.asFloat()) : detail::readVec<3>(n));
  });
}

void SceneLoader::addComponent(GameObject& g, const void* jp) {
  const Json& j = J(jp);
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) fail("a component is an object with a \"type\"");
  const std::string typeName = j["type"].get<std::string>();
  const TypeInfo* type = Registry::instance().find(typeName);
  if (!type) fail("unknown component type '" + typeName + "'");
  // A type without a create function cannot be made from data. Transform is refused because each
  // object already has one, as its first component.
  if (!type->create || typeName == "Transform") fail("'" + typeName + "' cannot be added as a component");
  // Attached before its fields are read, so the readers work on a component that already belongs
  // to its object.
  Component& c = g.attach(type->create(), *type);
  readFields(c, &j, true);
}

// skipReserved is true for a "components" entry, where "type" chose the class. An override passes
// false, because its key already names the component and a "type" there is looked up as a field.
void SceneLoader::readFields(Component& c, const void* jp, bool skipReserved) {
  const Json& j = J(jp);
  if (!j.is_object()) fail(c.type().name + ": fields must be an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (skipReserved && key == "type") continue;
    field_ = c.type().name + ": field '" + key + "'";
    try {
      if (key == "enabled") {
        c.enabled_ = DataNode(&it.value()).asBool();
      } else if (const FieldInfo* f = c.type().field(key)) {
        // The reader receives this loader, so a reference field can defer its lookup until all ids
        // are known.
        f->read(c, DataNode(&it.value()), *this);
      } else {
        // Without this the message would name the unknown field twice.
        field_ = c.type().name;
        fail("unknown field '" + key + "'");
      }
    } catch (const DataError& e) {
      const std::string what = e.what();
      // The fail call inside the try block lands in this catch as well; its message starts with
      // the file name already and would otherwise get the context twice.
      if (what.rfind(file_ + ":", 0) == 0) throw;  // already carries its context
      fail(what);
    }
  }
  field_.clear();
}

// For {"Arm/Hand": {"active": false, "Light#1": {"enabled": false}}} it finds the child Hand,
// disables its second Light, then clears its active flag. A path or component that does not exist
// fails the load.
void SceneLoader::applyOverrides(GameObject& root, const void* jp) {
  const Json& overrides = J(jp);
  if (!overrides.is_object()) fail("\"overrides\" must map child paths to changes");
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    const std::string& path = it.key();
    Transform* t = path.empty() ? &root.transform() : root.transform().find(path);
    if (!t) fail("override: no child '" + path + "' in the prefab");
    GameObject& target = t->gameObject();
    objectStack_.push_back(path.empty() ? "." : path);
    const Json& change = it.value();
    if (!change.is_object()) fail("an override is an object");
    // Object properties are gathered while component changes are applied at once, so they take
    // effect after them, whatever the order in the file.
    Json props = Json::object();
    for (auto c = change.begin(); c != change.end(); ++c) {
      if (kOverrideKeys.count(c.key())) {
        props[c.key()] = c.value();
        continue;
      }
      const auto [typeName, index] = typeAndIndex(c.key());
      Component* comp = nthOfType(target, typeName, index);
      if (!comp) fail("override: no component '" + c.key() + "'");
      readFields(*comp, &c.value(), false);
    }
    applyObjectProperties(target, &props, true);
    objectStack_.pop_back();
  }
}

// The context is stored as text now, because the object stack and field will have moved on by the
// time the reference is resolved.
void SceneLoader::defer(std::function<void()> resolve) { deferred_.push_back({std::move(resolve), context()}); }

// Runs the lookups in the order they were queued. Their errors know only the reference, so the
// stored context is put in front to show which field held it.
void SceneLoader::resolveDeferred() {
  for (auto& d : deferred_) {
    try {
      d.resolve();
    } catch (const DataError& e) {
      throw DataError(d.context + ": " + e.what());
    }
  }
  deferred_.clear();
}

// "@car/Wheel/Hub" has its slash at 4, so the id is the 3 characters after '@', car, and the path
// is Wheel/Hub. The object form {"ref": "car", "path": "Wheel/Hub"} means the same and takes no
// '@'. Use it from deferred work: before that, ids_ lacks objects not yet built.
GameObject* SceneLoader::resolveObject(const DataNode& ref) {
  std::string id, path;
  if (ref.isString()) {
    const std::string s = ref.asString();
    if (s.empty() || s[0] != '@') throw DataError("a reference is \"@id\" or {\"ref\": \"id\"}, got " + ref.describe());
    const size_t slash = s.find('/');
    id = s.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    if (slash != std::string::npos) path = s.substr(slash + 1);
  } else if (ref.isObject() && ref.has("ref")) {
    id = ref["ref"].asString();
    if (ref.has("path")) path = ref["path"].asString();
  } else {
    throw DataError("a reference is \"@id\" or {\"ref\": \"id\"}, got " + ref.describe());
  }
  auto it = ids_.find(id);
  if (it == ids_.end()) throw DataError("dangling reference: no object with id '" + id + "'");
  GameObject* g = it->second;
  if (!path.empty()) {
    Transform* t = g->transform().find(path);
    if (!t) throw DataError("dangling reference: '" + id + "' has no child '" + path + "'");
    g = &t->gameObject();
  }
  return g;
}

// With "component" the exact type name and index decide, and accepts still has to agree that the
// field can hold it. Without it, the first component that accepts approves is taken, in the
// object's component order.
Component* SceneLoader::resolveComponent(const DataNode& ref, const std::function<bool(const Component&)>& accepts) {
  GameObject* g = resolveObject(ref);
  if (ref.isObject() && ref.has("component")) {
    const std::string typeName = ref["component"].asString();
    const int index = ref.has("index") ? ref["index"].asInt() : 0;
    Component* c = nthOfType(*g, typeName, index);
    if (!c) throw DataError("dangling reference: '" + g->name() + "' has no component " + typeName);
    if (!accepts(*c)) throw DataError("'" + typeName + "' is not the kind of component this field holds");
    return c;
  }
  for (const auto& c : g->components()) {
    if (accepts(*c)) return c.get();
  }
  throw DataError("dangling reference: '" + g->name() + "' has no component of the kind this field holds");
}

// Gives the template itself, not a clone, so changing it would change later placements.
GameObject* SceneLoader::prefabTemplate(const std::string& name) {
  try {
    return &runtime_.prefab(name);
  } catch (const DataError& e) {
    throw DataError(std::string("prefab '") + name + "': " + e.what());
  }
}

// --- cloning --------------------------------------------------------------------------------------

namespace {

// Pairs originals with their copies. A pointer with no pair comes back unchanged, so references to
// things outside the copied tree stay shared and null stays null.
class MapRemap final : public RefRemap {
 public:
  std::unordered_map<Object*, Object*> map_;
  Object* map(Object* original) const override {
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
  }
};

// First pass: makes the objects and components and records each pair, without copying component
// fields. A reference may point anywhere in the tree, so no field can be remapped until all pairs
// exist.
std::unique_ptr<GameObject> cloneShape(const GameObject& src, MapRemap& remap) {
  auto g = std::make_unique<GameObject>(src.name());
  g->setTag(src.tag());
  g->setLayer(src.layer());
  // The const is cast away only to form a map key; the source is not changed.
  remap.map_[const_cast<GameObject*>(&src)] = g.get();
  remap.map_[const_cast<Transform*>(&src.transform())] = &g->transform();
  const Transform& st = src.transform();
  g->transform().setLocalPosition(st.localPosition());
  g->transform().setLocalRotation(st.localRotation());
  g->transform().setLocalScale(st.localScale());
  // Index 0 is the Transform, which the new object already has and which was copied above.
  for (size_t i = 1; i < src.components().size(); ++i) {
    const Component& c = *src.components()[i];
    Component& copy = g->addComponent(c.type());
    remap.map_[const_cast<Component*>(&c)] = &copy;
  }
  for (const auto& child : src.children()) {
    detail::Hierarchy::appendChild(*g, cloneShape(*child, remap));
  }
  return g;
}

// Second pass: matches components and children by index, so it relies on cloneShape having added
// them in the source's order.
void cloneFields(const GameObject& src, GameObject& dst, const MapRemap& remap) {
  for (size_t i = 1; i < src.components().size(); ++i) {
    const Component& s = *src.components()[i];
    Component& d = *dst.components()[i];
    for (const FieldInfo& f : s.type().fields) f.copy(d, s, remap);
    d.setEnabled(s.enabled());
    // Comes after the fields and the enabled flag, so it finds both already set on the copy.
    d.copyStateFrom(s);
  }
  for (size_t i = 0; i < src.children().size(); ++i) cloneFields(*src.children()[i], *dst.children()[i], remap);
}

}  // namespace

// There is one hook: a later registration replaces the earlier, and null switches model read-ahead
// off.
void registerModelPreloader(ModelPreloader preload) { modelPreloader() = preload; }
void registerClipPreloader(ClipPreloader preload) { clipPreloader() = preload; }

// The key also becomes a legal object key. Registering it again replaces the expander. The
// constant result lets a call initialise a static variable.
bool registerObjectExpander(const std::string& key, ObjectExpander expand) {
  expanders()[key] = expand;
  return true;
}

// The passes must keep this order: shape, fields, active flags. The result has no parent and
// belongs to the caller.
std::unique_ptr<GameObject> cloneObjectTree(const GameObject& original) {
  MapRemap remap;
  std::unique_ptr<GameObject> copy = cloneShape(original, remap);
  cloneFields(original, *copy, remap);
  // Copies each object's own flag, not whether its parents are active. It is a std::function
  // because it calls itself.
  std::function<void(const GameObject&, GameObject&)> flags = [&](const GameObject& s, GameObject& d) {
    detail::Hierarchy::setActiveFlag(d, s.activeSelf());
    for (size_t i = 0; i < s.children().size(); ++i) flags(*s.children()[i], *d.children()[i]);
  };
  flags(original, *copy);
  return copy;
}

}  // namespace engine
