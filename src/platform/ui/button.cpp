/*
 * Turns pointer input into clicks, tints and a short scale animation. Each Update settles pressed_
 * from the pointer and from interactable, then advances the scale change that a press or release
 * started and tints the graphic. A release that counts runs the click list through runCalls, which
 * finds a component for each entry, converts its text argument and calls the method by name.
 * OnDisable drops the press and its scale, so neither carries over to the next enable.
 */
#include "platform/ui/button.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/tween/ease.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
MethodArg convert(const Component& target, const ButtonCall& call) {
  MethodArg a;
  const MethodInfo* m = target.type().method(call.method);
  if (!m) return a;
  a.kind = m->arg;
  try {
    switch (m->arg) {
      case ArgKind::Bool: a.b = call.argument == "true" || call.argument == "1"; break;
      // An empty text means zero; text without a leading number throws, and the call still goes
      // ahead after the warning.
      case ArgKind::Int: a.i = call.argument.empty() ? 0 : std::stoi(call.argument); break;
      case ArgKind::Float: a.f = call.argument.empty() ? 0.0f : std::stof(call.argument); break;
      case ArgKind::String: a.s = call.argument; break;
      case ArgKind::Object: a.object = findGameObject(call.argument); break;
      case ArgKind::None: break;
    }
  } catch (const std::exception&) {
    log::warning("button argument '" + call.argument + "' does not suit " + call.method);
  }
  return a;
}
}  // namespace

Graphic* Button::graphic() const { return targetGraphic ? targetGraphic.get() : getComponent<Graphic>(); }

// The front element under the point belongs to this button when this button is the nearest one
// above it in the hierarchy.
bool Button::under(Vector2 point) const {
  const std::vector<Graphic*> hits = EventSystem::raycastAll(point);
  if (hits.empty()) return false;
  for (const GameObject* g = &hits.front()->gameObject(); g; g = g->parent()) {
    if (const Button* b = g->getComponent<Button>()) return b == this;
  }
  return false;
}

bool Button::releasedOver(Vector2 point) const {
  if (under(point)) return true;
  // A press shrinks the button: a finger lifted where the button was before it shrank, over
  // nothing else, still clicks it.
  const auto* rt = getComponent<RectTransform>();
  const float s = transform().localScale().x;
  if (!rt || s <= 0.0f || s >= 1.0f) return false;
  const Rect r = rt->screenRect();
  const Vector2 about = r.min() + Vector2(r.width, r.height) * rt->pivot;
  // Undoes the shrink around the pivot: at scale 0.9 a side from 5 to 95 with its pivot at 50
  // becomes 0 to 100. The check above rules out a scale of 0, which could not be divided by.
  const Vector2 mn = about + (r.min() - about) / s, mx = about + (r.max() - about) / s;
  if (!Rect{mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}.contains(point)) return false;
  const std::vector<Graphic*> hits = EventSystem::raycastAll(point);
  // A front graphic with no button above it does not block the click; another button's graphic
  // does.
  return hits.empty() || !hits.front()->gameObject().getComponentInParent<Button>();
}

void runCalls(const std::vector<ButtonCall>& calls, const std::string& who) {
  for (const ButtonCall& call : calls) {
    // A bad entry is skipped with a warning, and the entries after it still run.
    if (!call.target) {
      log::warning(who + ": the target of " + call.method + " is gone");
      continue;
    }
    // A named component wins without a look at the others; when the object has none of that type,
    // the search falls back to the first with the method.
    Component* target = call.component.empty() ? nullptr : call.target->getComponent(call.component);
    for (const auto& c : call.target->components()) {
      if (target) break;
      if (c->type().method(call.method)) target = c.get();
    }
    if (!target) {
      log::warning(who + ": " + call.target->name() + " has no method " + call.method);
      continue;
    }
    callMethod(*target, call.method, convert(*target, call));
  }
}

void Button::click() {
  TraceEvent("button_click").str("object", name());
  runCalls(onClick, "button " + name());
}

void Button::ease(float target, float seconds) {
  // Starts from the scale shown now, so a release in the middle of the press animation turns back
  // without a jump.
  scaleFrom_ = transform().localScale().x;
  scaleTo_ = target;
  scaleTime_ = 0.0f;
  scaleDuration_ = seconds;
}

void Button::animateScale() {
  // A duration of zero marks the animation as idle, so a scale set elsewhere is left alone.
  if (scaleDuration_ <= 0.0f) return;
  // Capped so that t ends at exactly 1, where both curves give 1.
  scaleTime_ = std::min(scaleDuration_, scaleTime_ + Time::unscaledDeltaTime());
  const float t = scaleTime_ / scaleDuration_;
  // Down quickly and smoothly; back up with an overshoot that reads as a springy pop.
  const float e = scaleTo_ < scaleFrom_ ? evaluateEase(Ease::OutQuad, t) : evaluateEase(Ease::OutBack, t);
  const float s = scaleFrom_ + (scaleTo_ - scaleFrom_) * e;
  transform().setLocalScale({s, s, transform().localScale().z});
  if (scaleTime_ >= scaleDuration_) scaleDuration_ = 0.0f;
}

void Button::OnDisable() {
  pressed_ = false;
  // A button that does not scale, or rests at full size, is left as it is; only a scale changed by
  // a press is reset.
  if (pressedScale == 1.0f || (scaleDuration_ <= 0.0f && scaleTo_ == 1.0f)) return;
  scaleDuration_ = 0.0f;
  scaleTo_ = 1.0f;
  transform().setLocalScale({1.0f, 1.0f, transform().localScale().z});
}

void Button::Update() {
  const InputState& in = Runtime::current().input();
  const bool wasPressed = pressed_;
  // Turning interactable off in mid-press clears the press without a click.
  if (!interactable)
    pressed_ = false;
  else if (in.pointerWentDown() && under(in.pointerPosition()))
    pressed_ = true;
  if (pressed_ && !wasPressed) {
    if (clickSound && clickSound->clip()) clickSound->playOneShot(clickSound->clip());
    if (pressedScale != 1.0f) ease(pressedScale, 0.08f);
  }
  if (pressed_ && in.pointerWentUp()) {
    pressed_ = false;
    if (releasedOver(in.pointerPosition())) click();
  }
  if (wasPressed && !pressed_ && pressedScale != 1.0f) ease(1.0f, 0.22f);
  animateScale();
  // Written on each Update, so a changed colour field or interactable flag shows without further
  // calls.
  if (Graphic* g = graphic()) g->setTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::Register(TypeBuilder<Button>& t) {
  t.field("interactable", &Button::interactable,
          "the button takes presses; false: drawn in disabledColor and ignores them");
  t.field("normalColor", &Button::normalColor, "tint of the target graphic at rest");
  t.field("pressedColor", &Button::pressedColor, "tint of the target graphic while pressed");
  t.field("disabledColor", &Button::disabledColor, "tint of the target graphic while not interactable");
  t.field("targetGraphic", &Button::targetGraphic, "the graphic tinted; empty: the graphic on this object");
  t.field("onClick", &Button::onClick, "methods called, in order, when the button is clicked");
  t.field("pressedScale", &Button::pressedScale, "scale of the button while pressed; 1: it keeps its size");
  t.field("clickSound", &Button::clickSound, "its clip is played once at each press; empty: silent");
  t.method("Click", &Button::click);
}

ENGINE_COMPONENT(Button)

}  // namespace engine
