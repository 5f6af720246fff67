#pragma once
// Button: a clickable element. A press on it tints its graphic; releasing over it calls every
// registered method of its click list, by name, on a component of the referenced object (as
// set in scene data: "onClick": [{"target": "@menu", "method": "Play"}]; "component" names the
// component's type when several on the object have the method).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace engine {

class Graphic;

struct ButtonCall {
  Ref<GameObject> target;
  std::string component;  // empty: the first component whose type has the method
  std::string method;
  std::string argument;  // converted to the method's argument kind; empty: none
  static void Fields(StructBuilder<ButtonCall>& s) {
    s.field("target", &ButtonCall::target);
    s.field("component", &ButtonCall::component);
    s.field("method", &ButtonCall::method);
    s.field("argument", &ButtonCall::argument);
  }
};

class Button : public Component {
 public:
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<Graphic> targetGraphic;  // empty: the graphic on this object
  std::vector<ButtonCall> onClick;

  bool pressed() const { return pressed_; }
  // Runs the click list as a release over the button does.
  void click();

  void Update() override;
  static void Register(TypeBuilder<Button>& t);

 private:
  bool under(Vector2 point) const;
  Graphic* graphic() const;
  bool pressed_ = false;
};

}  // namespace engine
