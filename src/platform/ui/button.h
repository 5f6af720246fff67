#pragma once
// Button: a clickable element. A press on it tints its graphic, eases its object down to
// `pressedScale` and plays `clickSound`; letting go eases it back with a little overshoot, in
// real time so that a paused game's buttons still answer. Releasing over it calls every
// registered method of its click list, by name, on a component of the referenced object (as
// set in scene data: "onClick": [{"target": "@menu", "method": "Play"}]; "component" names the
// component's type when several on the object have the method).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace engine {

class AudioSource;
class Graphic;

struct ButtonCall {
  Ref<GameObject> target;
  std::string component;  // empty: the first component whose type has the method
  std::string method;
  std::string argument;  // converted to the method's argument kind; empty: none
  static void Fields(StructBuilder<ButtonCall>& s) {
    s.field("target", &ButtonCall::target, "the object whose component gets the call");
    s.field("component", &ButtonCall::component,
            "the component's type; empty: the first component whose type has the method");
    s.field("method", &ButtonCall::method, "the registered method called");
    s.field("argument", &ButtonCall::argument, "converted to the method's argument kind; empty: none");
  }
};

// Runs a list of calls as a click does; `who` names the caller in the warnings about calls
// whose target or method is gone.
void runCalls(const std::vector<ButtonCall>& calls, const std::string& who);

class Button : public Component {
 public:
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<Graphic> targetGraphic;  // empty: the graphic on this object
  std::vector<ButtonCall> onClick;
  float pressedScale = 1.0f;    // 1: the button keeps its size when pressed
  Ref<AudioSource> clickSound;  // its clip is played once at each press; empty: silent

  bool pressed() const { return pressed_; }
  // Runs the click list as a release over the button does.
  void click();

  void Update() override;
  // A button hidden by its own click (a window's close button) comes back at its full size.
  void OnDisable() override;
  static void Register(TypeBuilder<Button>& t);

 private:
  bool under(Vector2 point) const;
  bool releasedOver(Vector2 point) const;
  Graphic* graphic() const;
  void ease(float target, float seconds);
  void animateScale();
  bool pressed_ = false;
  // The press tween: from one scale to another over a duration of real time.
  float scaleFrom_ = 1.0f, scaleTo_ = 1.0f, scaleTime_ = 0.0f, scaleDuration_ = 0.0f;
};

}  // namespace engine
