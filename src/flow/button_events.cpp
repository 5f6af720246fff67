/*
 * Activates every assigned object in a list and skips empty entries; nothing here switches them
 * off again, so a repeated call changes nothing more.
 */
#include "flow/button_events.h"

void buttonEvents::startevents() {
  for (const auto& g : events) {
    if (g) g->setActive(true);
  }
}

void buttonEvents::Register(engine::TypeBuilder<buttonEvents>& t) {
  t.field("events", &buttonEvents::events, "objects activated together by startevents");
  t.method("startevents", &buttonEvents::startevents);
}

ENGINE_COMPONENT(buttonEvents)
