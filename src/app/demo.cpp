// Components of the engine's demo scene: a spinning prop and a narrator that shows routines,
// delayed calls, templates and destruction at work, and recolours the doll when its button is
// clicked.
#include <cstdio>

#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/gui.h"
#include "platform/ui/text.h"

namespace seams::demo {

class Spinner : public engine::Component {
 public:
  engine::Vector3 degreesPerSecond{0.0f, 90.0f, 0.0f};
  void Update() override { transform().rotate(degreesPerSecond * engine::Time::deltaTime()); }
  static void Register(engine::TypeBuilder<Spinner>& t) {
    t.field("degreesPerSecond", &Spinner::degreesPerSecond, "turning rate about the up axis, degrees per second");
  }
};

class DemoNarrator : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ballTemplate;
  engine::Ref<engine::Transform> dropPoint;
  int balls = 3;
  float interval = 1.0f;
  engine::Ref<engine::GameObject> doll;
  engine::Ref<engine::ParticleSystem> confetti;
  engine::Ref<engine::Text> title;

  void Start() override {
    engine::log::info("demo: the doll stands on its platform");
    // The method is named by a string, which has to match the name given to t.method in Register;
    // the compiler does not notice when the two drift apart.
    invoke("Announce", 0.5f);
    startRoutine(DropBalls(), "DropBalls");
  }

  void Announce() { engine::log::info("demo: a delayed call arrived after 0.5 s of game time"); }

  // Each part gets its own copy of its material: the ball template and the scene file keep
  // their colours.
  void Recolour() {
    // Counted before the references are tested, so the title shows how often this ran, even when
    // no doll is set.
    ++recolours_;
    if (doll) {
      for (engine::MeshRenderer* r : doll->getComponentsInChildren<engine::MeshRenderer>()) {
        // Each renderer draws its own three channels, so parts end up in different colours. The
        // lower bound of 0.2 keeps them away from black, and alpha stays at 1.
        r->material().color = engine::Color(engine::Random::range(0.2f, 1.0f), engine::Random::range(0.2f, 1.0f),
                                            engine::Random::range(0.2f, 1.0f), 1.0f);
      }
    }
    if (confetti) confetti->play();
    if (title) title->setText("Recoloured " + std::to_string(recolours_) + (recolours_ == 1 ? " time" : " times"));
    engine::log::info("demo: recoloured the doll");
  }

  void OnGUI() override {
    char line[64];
    std::snprintf(line, sizeof line, "%.1f s", engine::Time::time());
    engine::GUI::label({12, 12, 200, 30}, line, 22, engine::Color(1, 1, 1, 0.85f));
  }

  // Runs as a routine that sleeps between drops. With 3 balls and an interval of 1 s the drops
  // come about 1, 2 and 3 s after the start. Zero or fewer balls goes straight to the closing
  // message.
  engine::Routine DropBalls() {
    for (int i = 0; i < balls; ++i) {
      co_await engine::WaitForSeconds(interval);
      // Tested after the wait and on each pass, since either object can go away while the routine
      // sleeps. Leaving here skips the closing message.
      if (!ballTemplate || !dropPoint) co_return;
      engine::GameObject& ball =
          engine::instantiate(*ballTemplate, dropPoint->position(), engine::Quaternion(1, 0, 0, 0));
      engine::log::info("demo: dropped " + ball.name() + " " + std::to_string(i + 1) + " of " + std::to_string(balls));
      // With the default interval of 1 s a ball is gone 0.25 s before the next one drops; an
      // interval under 0.75 s lets balls overlap.
      engine::destroy(ball, 0.75f);
    }
    engine::log::info("demo: all balls dropped");
  }

  static void Register(engine::TypeBuilder<DemoNarrator>& t) {
    t.field("ballTemplate", &DemoNarrator::ballTemplate, "the ball copied at each drop");
    t.field("dropPoint", &DemoNarrator::dropPoint, "where the balls appear");
    t.field("balls", &DemoNarrator::balls, "how many balls are dropped");
    t.field("interval", &DemoNarrator::interval, "wait before each drop, seconds");
    t.field("doll", &DemoNarrator::doll, "the doll whose parts Recolour paints");
    t.field("confetti", &DemoNarrator::confetti, "particles played at each recolouring");
    t.field("title", &DemoNarrator::title, "the label that counts the recolourings");
    t.method("Recolour", &DemoNarrator::Recolour);
    t.method("Announce", &DemoNarrator::Announce);
    t.routine("DropBalls", &DemoNarrator::DropBalls);
  }

 private:
  int recolours_ = 0;
};

ENGINE_COMPONENT(Spinner)
ENGINE_COMPONENT(DemoNarrator)

}  // namespace seams::demo
