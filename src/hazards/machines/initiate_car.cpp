/*
 * Spawns copies of a template at this object's position, turned by rotationAngle, from a routine
 * that runs while the template reference holds. Start does not begin the routine without a
 * template.
 */
#include "hazards/machines/initiate_car.h"

void initiateCar::Start() {
  if (!objectToInstantiate) {
    engine::log::warning("initiateCar on '" + gameObject().name() + "' has no objectToInstantiate; no cars come");
    return;
  }
  startRoutine(SpawnObject(), "SpawnObject");
}

engine::Routine initiateCar::SpawnObject() {
  while (objectToInstantiate) {
    // At the default 3 second interval and 15 second lifetime about five cars overlap, under the
    // cap of six; at 1 second the cap is what limits them.
    engine::spawn(*objectToInstantiate, transform().position(), engine::eulerDegrees({rotationAngle, 180.0f, 0.0f}),
                  kCarLifetime, kCarsAlive)
        .setActive(true);
    co_await engine::WaitForSeconds(std::max(spawnInterval, kMinInterval));
  }
}

void initiateCar::Register(engine::TypeBuilder<initiateCar>& t) {
  t.field("objectToInstantiate", &initiateCar::objectToInstantiate, "template of the car spawned");
  t.field("spawnInterval", &initiateCar::spawnInterval, "wait between two cars, seconds");
  t.field("rotationAngle", &initiateCar::rotationAngle, "tilt of each car about its x axis, degrees");
  t.routine("SpawnObject", &initiateCar::SpawnObject);
}

ENGINE_COMPONENT(initiateCar)
