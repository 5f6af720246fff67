"""Car brake: the doll is tied to a ring in the road before a little car idling with its brake on; pull the doll
away until the rope snaps, and the car rolls into it."""
import math

import kit
import props
import tether_props
from solution import Solution


def build():
    lv = kit.Level("Car brake", "#a9c98f", "#eef1f4", camera=kit.framed(-2.5, 2.6, 0, 2.8),
                   hazard="a little open car idling with its brake on; a rope runs from a ring in the road in front of it to the doll's chest",
                   components="`CarBreakController` on the tow ring (the doll's tether, 1000 N, round its chest): the "
                              "snap kills the car's idling `Tween` and plays its roll; the car's body parts are "
                              "\"breaker\" and their blow (above 12 N·s here) breaks the doll, `LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps, and keep it in the car's way")
    spot = [0.0, 0, 0]
    chest = [0.0, 1.25, 0]
    car_at = [-1.35, 0.0, 0.0]
    lv.add(*props.road(0.0))
    car = props.car(car_at, drive=3.2)
    car["id"] = "carroot"
    lv.hazard(car)
    # The rope is made fast to a ring in the road, not to the idling car, which would tug at it.
    ring = [-0.45, 0.05, 0.0]
    tow_ring = lv.add({"id": "towring", "name": "Tow Ring", "position": ring, "components": [
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint("Spine1", anchor=[chest[i] - ring[i] for i in range(3)]),
        {"type": "CarBreakController", "carIdle": {"ref": "carroot", "component": "Tween"},
         "carMove": {"ref": "car", "component": "Tween"}, "hand": "@hand"}]})
    length = round(((chest[0] - ring[0]) ** 2 + (chest[1] - ring[1]) ** 2) ** 0.5, 3)
    lean = round(-math.degrees(math.atan2(chest[0] - ring[0], chest[1] - ring[1])), 2)
    rope = props.part("Car Rope", chest, "vault", "Rope", rot=[0, 0, lean])
    rope["scale"] = [1, length, 1]
    tow_ring["components"].append(tether_props.snapping(rope, "carrope", far_end=True))
    lv.add(rope)
    lv.add(kit.embers("Dust", [1.3, 0.5, 0], "#e0b8a0", active=False, burst=60))
    kit.giving_way(lv.doll(spot), "breakerImpact", 12.0)
    lv.finish("dust")
    lv.solution = Solution("Car brake: pull the doll away until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.6, seconds=2.0)
    return lv
