// The type registry: every field kind read from data, and methods called by name.
#include <gtest/gtest.h>

#include "platform/core/scene_loader.h"
#include "test_support.h"

using namespace engine;

namespace {

// Scene data spells these values with the strings given to ENGINE_ENUM below, not with the C++
// names.
enum class Mode { Sever, Explode };

struct Drive {
  float spring = 0.0f;
  float damper = 0.0f;
  // The strings are the keys accepted inside a struct's object in the data. A key not listed here
  // is refused, as the "stiffness" case below shows.
  static void Fields(StructBuilder<Drive>& b) {
    b.field("spring", &Drive::spring, "a struct's float field");
    b.field("damper", &Drive::damper, "a struct's second float field");
  }
};

class Kinds : public Component {
 public:
  bool flag = false;
  int count = 0;
  std::int64_t big = 0;
  float ratio = 0.0f;
  std::string text;
  Vector2 v2{0.0f};
  Vector3 v3{0.0f};
  Vector4 v4{0.0f};
  Quaternion rot{1, 0, 0, 0};
  Color colour;
  Mode mode = Mode::Sever;
  std::vector<int> numbers;
  std::vector<Ref<GameObject>> targets;
  AnimationCurve curve;
  Drive drive;
  // Not registered as a field, so data cannot fill it. The methods append to it, which leaves a
  // record of the calls that got through, in order.
  std::vector<std::string> heard;

  void Hit() { heard.push_back("Hit"); }
  void SetFlag(bool b) { heard.push_back(b ? "true" : "false"); }
  void Count(int n) { heard.push_back(std::to_string(n)); }
  void Scale(float f) { heard.push_back(std::to_string(f)); }
  void Say(std::string s) { heard.push_back(s); }
  // A null object is a legal argument here and is recorded as a word instead of being followed.
  void Touch(GameObject* g) { heard.push_back(g ? g->name() : "nobody"); }

  // The string is the key in scene data and the member pointer's type settles how the value is
  // read. The third argument is the description that the last test in this file demands.
  static void Register(TypeBuilder<Kinds>& t) {
    t.field("flag", &Kinds::flag, "a field of kind bool")
        .field("count", &Kinds::count, "a field of kind int")
        .field("big", &Kinds::big, "a field of kind int64")
        .field("ratio", &Kinds::ratio, "a field of kind float")
        .field("text", &Kinds::text, "a field of kind string")
        .field("v2", &Kinds::v2, "a field of kind vector2")
        .field("v3", &Kinds::v3, "a field of kind vector3")
        .field("v4", &Kinds::v4, "a field of kind vector4")
        .field("rot", &Kinds::rot, "a field of kind rotation")
        .field("colour", &Kinds::colour, "a field of kind color")
        .field("mode", &Kinds::mode, "a field of kind enum")
        .field("numbers", &Kinds::numbers, "a list of ints")
        .field("targets", &Kinds::targets, "a list of references")
        .field("curve", &Kinds::curve, "a field of kind curve")
        .field("drive", &Kinds::drive, "a field of a struct kind");
    // These names are what callMethod looks up. Each method's parameter type decides which
    // argument kind it accepts.
    t.method("Hit", &Kinds::Hit)
        .method("SetFlag", &Kinds::SetFlag)
        .method("Count", &Kinds::Count)
        .method("Scale", &Kinds::Scale)
        .method("Say", &Kinds::Say)
        .method("Touch", &Kinds::Touch);
  }
};

}  // namespace

ENGINE_ENUM(Mode, {"Sever", Mode::Sever}, {"Explode", Mode::Explode})
ENGINE_COMPONENT(Kinds)

namespace {

TEST(Registry, EveryFieldKindReadsFromSceneData) {
  test::Engine e;
  // The three objects become children of the returned holder in file order, so "K" is child 2. "A"
  // and "B" exist to be referred to, one by the "@" form and one by the "ref" form. The value of
  // "big" does not fit in 32 bits.
  auto holder = SceneLoader(e.rt, "scenes/kinds.json").loadSceneText(R"({"objects": [
    {"id": "a", "name": "A"}, {"id": "b", "name": "B"},
    {"name": "K", "components": [{"type": "Kinds", "flag": true, "count": -3, "big": 9000000000, "ratio": 0.5,
      "text": "héllo", "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "rot": [0, 90, 0],
      "colour": "#ff8000", "mode": "Explode", "numbers": [9, 10, 11], "targets": ["@a", {"ref": "b"}, null],
      "curve": [[0, 0, 0, 2], [1, 1, 0, 0]], "drive": {"spring": 500, "damper": 10}}]}]})");
  auto& k = *holder->children()[2]->getComponent<Kinds>();
  EXPECT_TRUE(k.flag);
  EXPECT_EQ(k.count, -3);
  EXPECT_EQ(k.big, 9000000000LL);
  EXPECT_FLOAT_EQ(k.ratio, 0.5f);
  EXPECT_EQ(k.text, "héllo");
  EXPECT_EQ(k.v4, Vector4(1, 2, 3, 4));
  // A turn of 90 degrees about y takes forward to +x. The small tolerance covers the rounding in
  // the trigonometry.
  EXPECT_LT(glm::length(k.rot * kForward - Vector3(1, 0, 0)), 1e-5f);
  // The green byte 80 is 128 of 255, about 0.502, so an exact half would be wrong.
  EXPECT_FLOAT_EQ(k.colour.g, 128.0f / 255.0f);
  EXPECT_EQ(k.mode, Mode::Explode);
  EXPECT_EQ(k.numbers, (std::vector<int>{9, 10, 11}));
  ASSERT_EQ(k.targets.size(), 3u);
  EXPECT_EQ(k.targets[0]->name(), "A");
  EXPECT_EQ(k.targets[1]->name(), "B");
  // A null entry keeps its place in the list as an empty reference, so the size stays three.
  EXPECT_FALSE(k.targets[2]);
  EXPECT_FLOAT_EQ(k.curve.evaluate(0.0f), 0.0f);
  // A straight line would give 0.25 here; a cubic Hermite curve with these tangents gives 0.4375.
  EXPECT_GT(k.curve.evaluate(0.25f), 0.25f) << "the out tangent of 2 bends the start upwards";
  // Past the last key the curve holds that key's value instead of running on.
  EXPECT_FLOAT_EQ(k.curve.evaluate(5.0f), 1.0f);
  EXPECT_FLOAT_EQ(k.drive.spring, 500.0f);
}

TEST(Registry, WrongKindsAndRangesAreRefused) {
  test::Engine e;
  // One bad field per case: a fraction for an int, a number above 2147483647, an unlisted enum
  // name, a colour with four digits, an unknown struct key, a quaternion of zero length, which has
  // no direction, and a string among numbers.
  for (const char* fields :
       {R"("count": 2.5)", R"("count": 3000000000)", R"("mode": "Shatter")", R"("colour": "#ff80")",
        R"("drive": {"stiffness": 1})", R"("rot": {"quat": [0, 0, 0, 0]})", R"("v3": [1, "2", 3])"}) {
    // The text around the fragment is well-formed, so the refusal comes from the field and not
    // from the syntax.
    const std::string text =
        std::string(R"({"objects": [{"name": "K", "components": [{"type": "Kinds", )") + fields + "}]}]}";
    EXPECT_THROW(SceneLoader(e.rt, "scenes/kinds.json").loadSceneText(text), DataError) << fields;
  }
}

TEST(Registry, MethodsByNameWithEachArgumentKind) {
  test::Engine e;
  GameObject& g = createGameObject("g");
  Kinds& k = g.addComponent<Kinds>();
  MethodArg arg;
  EXPECT_TRUE(callMethod(k, "Hit"));
  arg.kind = ArgKind::Bool;
  arg.b = true;
  EXPECT_TRUE(callMethod(k, "SetFlag", arg));
  // Starting from an empty argument before each new kind keeps the previous value from lingering
  // in it.
  arg = {};
  arg.kind = ArgKind::Int;
  arg.i = 7;
  EXPECT_TRUE(callMethod(k, "Count", arg));
  arg = {};
  arg.kind = ArgKind::String;
  arg.s = "boom";
  EXPECT_TRUE(callMethod(k, "Say", arg));
  arg = {};
  arg.kind = ArgKind::Object;
  arg.object = &g;
  EXPECT_TRUE(callMethod(k, "Touch", arg));
  // A default argument is not of kind Int, so the call returns false without running the method.
  EXPECT_FALSE(callMethod(k, "Count", MethodArg{})) << "an argument of the wrong kind is refused";
  EXPECT_FALSE(callMethod(k, "Missing"));
  // The exact list also proves that the two refused calls left no entry.
  EXPECT_EQ(k.heard, (std::vector<std::string>{"Hit", "true", "7", "boom", "g"}));
}

// Every field of every registered type says what it means (`seams types` prints it for level
// authors): a component added without descriptions fails here, named with its fields.
TEST(Registry, EveryRegisteredFieldSaysWhatItMeans) {
  // Collects every gap before failing, so one run names them all.
  std::string missing;
  size_t fields = 0;
  for (const engine::TypeInfo* type : engine::Registry::instance().all()) {
    for (const engine::FieldInfo& f : type->fields) {
      ++fields;
      if (f.description.empty()) missing += type->name + "." + f.name + "\n";
      for (const engine::FieldPart& p : f.parts) {
        if (p.description.empty()) missing += type->name + "." + f.name + "." + p.name + "\n";
      }
    }
  }
  // Without this floor an empty registry would pass, as no field would be there to lack a
  // description.
  EXPECT_GT(fields, 500u);
  EXPECT_EQ(missing, "");
}

}  // namespace
