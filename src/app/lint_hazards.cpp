/*
 * Walks a loaded tree and reports hazard and toy components that lack a reference they need or
 * have a radius that is not positive. checkHazards looks for each component type on every visited
 * object and passes its fields to a Checker, which writes the problem lines. The tests are
 * independent, so an object with several of these components gets lines for each. The tree is only
 * read, and the results go into the caller's LintReport.
 */
#include "app/lint_hazards.h"

#include "hazards/electric/electric_socket.h"
#include "hazards/electric/electric_tower.h"
#include "hazards/explosives/contact_bomb.h"
#include "hazards/explosives/nuke_bomb.h"
#include "hazards/explosives/radius_bomb.h"
#include "hazards/launchers/ball_thrower.h"
#include "hazards/launchers/cannon_controller.h"
#include "hazards/launchers/ship_cannon_controller.h"
#include "hazards/machines/initiate_car.h"
#include "hazards/machines/toaster.h"
#include "toys/magnet_force.h"
#include "toys/tornado_script.h"

namespace seams {

namespace {

// Made anew for each visited object and holds only references, so it must not outlive the visit.
// It is filled by brace initialisation, which ties the order of these members to the call in
// checkHazards.
struct Checker {
  engine::GameObject& g;
  const std::string& file;
  LintReport& report;

  // A template because the fields have different reference types; all it asks of them is a test
  // for being set.
  template <typename T>
  void set(const char* type, const char* field, const T& ref) {
    if (!ref) report.problems.push_back(file + ": object '" + g.name() + "': " + type + " has no " + field);
  }
  // Zero is refused along with negative values: a radius of 0 is reported as "0.000000, not a
  // positive radius", as std::to_string prints six decimals.
  void radius(const char* type, const char* field, float r) {
    if (r <= 0.0f)
      report.problems.push_back(file + ": object '" + g.name() + "': " + type + " " + field + " is " +
                                std::to_string(r) + ", not a positive radius");
  }
};

}  // namespace

void checkHazards(engine::GameObject& root, const std::string& file, LintReport& report) {
  root.visit([&](engine::GameObject& g) {
    Checker c{g, file, report};
    if (auto* b = g.getComponent<bomb>()) {
      c.set("bomb", "particle2", b->particle2);
      c.radius("bomb", "searchRadius", b->searchRadius);
    }
    if (auto* b = g.getComponent<nukeBomb>()) {
      c.set("nukeBomb", "objectPrefab", b->objectPrefab);
      c.radius("nukeBomb", "searchRadius", b->searchRadius);
    }
    // A different type from the bomb above: the names differ only in case, so the label passed on
    // must keep the capital for the report to tell them apart.
    if (auto* b = g.getComponent<Bomb>()) {
      c.set("Bomb", "explosionEffect", b->explosionEffect);
      c.radius("Bomb", "explosionRadius", b->explosionRadius);
    }
    if (auto* s = g.getComponent<electricSocket>()) {
      c.set("electricSocket", "particlePrefab", s->particlePrefab);
      c.radius("electricSocket", "searchRadius", s->searchRadius);
    }
    if (auto* s = g.getComponent<electricTower>()) {
      c.set("electricTower", "electricParticles", s->electricParticles);
      c.radius("electricTower", "searchRadius", s->searchRadius);
    }
    if (auto* t = g.getComponent<toaster>()) c.radius("toaster", "searchRadius", t->searchRadius);
    if (auto* l = g.getComponent<BallThrower>()) c.set("BallThrower", "ball", l->ball);
    if (auto* l = g.getComponent<CannonController>()) {
      // The label says "bomb template" for the field bomb, a name that is also a component type
      // here.
      c.set("CannonController", "bomb template", l->bomb);
      c.set("CannonController", "shootPoint", l->shootPoint);
    }
    if (auto* l = g.getComponent<ShipCannonController>()) {
      c.set("ShipCannonController", "bomb template", l->bomb);
      c.set("ShipCannonController", "shootPoint", l->shootPoint);
      // Either list being short gives the same single line: three shipParts with one
      // animatedCannon is reported, while longer lists pass.
      if (l->shipParts.size() < 3 || l->animatedCannon.size() < 2)
        report.problems.push_back(file + ": object '" + g.name() +
                                  "': ShipCannonController needs three shipParts and two animatedCannon");
    }
    if (auto* l = g.getComponent<initiateCar>()) c.set("initiateCar", "objectToInstantiate", l->objectToInstantiate);
    if (auto* m = g.getComponent<magnetForce>()) c.radius("magnetForce", "magnetRadius", m->magnetRadius);
    if (auto* t = g.getComponent<TornadoScript>()) c.radius("TornadoScript", "tornadoRadius", t->tornadoRadius);
  });
}

}  // namespace seams
