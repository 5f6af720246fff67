// The patch under an object: dark where the object touches the floor, fainter and wider as it rises,
// gone past its fade height, and never cast on the object's own colliders.
#include "image_support.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/contact_shadow.h"

namespace {

using imagetest::ImageTest;

struct Lift {
  float height;      // metres between the object and the floor
  int darkestBelow;  // the floor's darkest red under the object is below this...
  int darkestAbove;  // ...and above this
};

class ContactShadowImage : public ImageTest, public testing::WithParamInterface<Lift> {};

TEST_P(ContactShadowImage, DarkensTheFloorUnderTheObjectByItsHeight) {
  // Looking straight down at a white floor one metre below the object's lowest point.
  engine::Camera& cam = camera(engine::Color(0.2f, 0.2f, 0.2f, 1));
  cam.transform().setPosition({0, 4, 0});
  cam.transform().setEulerAngles({90, 0, 0});
  engine::MeshRenderer& floor = primitive("cube", {0, -0.5f, 0}, engine::Color(1, 1, 1, 1));
  floor.transform().setLocalScale({20, 1, 20});
  floor.gameObject().addComponent<engine::BoxCollider>();
  // The object is only a collider (nothing hides the patch); its patch sits on a child of it.
  engine::GameObject& object = engine::createGameObject("Ball");
  object.transform().setPosition({0, GetParam().height + 0.25f, 0});
  object.addComponent<engine::SphereCollider>().setRadius(0.25f);
  engine::GameObject& patch = engine::createGameObject("Shadow");
  patch.transform().setParent(&object.transform(), false);
  auto& shadow = patch.addComponent<engine::ContactShadow>();
  shadow.target = &object;
  shadow.strength = 0.6f;
  shadow.fadeHeight = 2.5f;
  shadow.lift = 0.0f;

  const imagetest::Shot s = shoot("contact_shadow_" + std::to_string(static_cast<int>(GetParam().height * 10)));
  int darkest = 255;
  for (int y = s.height() / 2 - 4; y <= s.height() / 2 + 4; ++y) {
    for (int x = s.width() / 2 - 4; x <= s.width() / 2 + 4; ++x) darkest = std::min(darkest, s.at(x, y).r);
  }
  EXPECT_LT(darkest, GetParam().darkestBelow);
  EXPECT_GT(darkest, GetParam().darkestAbove);
  // The patch fades out towards its rim: the floor a metre and a half off to the side is untouched.
  EXPECT_GT(s.at(s.width() / 2 + static_cast<int>(s.height() * 0.25f), s.height() / 2).r, 250);
}

// Touching (its centre a quarter metre up): about half as bright at the centre; at a metre, fainter;
// past the fade height, nothing.
INSTANTIATE_TEST_SUITE_P(Heights, ContactShadowImage,
                         testing::Values(Lift{0.0f, 145, 60}, Lift{1.0f, 225, 130}, Lift{3.0f, 256, 250}),
                         [](const testing::TestParamInfo<Lift>& p) {
                           return "at" + std::to_string(static_cast<int>(p.param.height * 10)) + "dm";
                         });

}  // namespace
