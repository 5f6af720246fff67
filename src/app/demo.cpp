// Components of the engine's demo scene: a spinning prop and a narrator that shows routines,
// delayed calls, templates and destruction at work.
#include "platform/engine.h"

namespace seams::demo {

class Spinner : public engine::Component {
 public:
  engine::Vector3 degreesPerSecond{0.0f, 90.0f, 0.0f};
  void Update() override { transform().rotate(degreesPerSecond * engine::Time::deltaTime()); }
  static void Register(engine::TypeBuilder<Spinner>& t) { t.field("degreesPerSecond", &Spinner::degreesPerSecond); }
};

class DemoNarrator : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ballTemplate;
  engine::Ref<engine::Transform> dropPoint;
  int balls = 3;
  float interval = 1.0f;

  void Start() override {
    engine::log::info("demo: the doll stands on its platform");
    invoke("Announce", 0.5f);
    startRoutine(DropBalls(), "DropBalls");
  }

  void Announce() { engine::log::info("demo: a delayed call arrived after 0.5 s of game time"); }

  engine::Routine DropBalls() {
    for (int i = 0; i < balls; ++i) {
      co_await engine::WaitForSeconds(interval);
      if (!ballTemplate || !dropPoint) co_return;
      engine::GameObject& ball =
          engine::instantiate(*ballTemplate, dropPoint->position(), engine::Quaternion(1, 0, 0, 0));
      engine::log::info("demo: dropped " + ball.name() + " " + std::to_string(i + 1) + " of " + std::to_string(balls));
      engine::destroy(ball, 0.75f);
    }
    engine::log::info("demo: all balls dropped");
  }

  static void Register(engine::TypeBuilder<DemoNarrator>& t) {
    t.field("ballTemplate", &DemoNarrator::ballTemplate);
    t.field("dropPoint", &DemoNarrator::dropPoint);
    t.field("balls", &DemoNarrator::balls);
    t.field("interval", &DemoNarrator::interval);
    t.method("Announce", &DemoNarrator::Announce);
    t.routine("DropBalls", &DemoNarrator::DropBalls);
  }
};

ENGINE_COMPONENT(Spinner)
ENGINE_COMPONENT(DemoNarrator)

}  // namespace seams::demo
