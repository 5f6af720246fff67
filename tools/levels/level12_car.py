"""Car: a little car parked before a brick wall; put the doll in the gap and the car drives off into it."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Car", "#a9c98f", "#eef1f4", camera=kit.framed(-2.15, 2.75, 0, 2.8),
                   hazard="a little car parked before a brick wall; the doll stands on a crate behind it",
                   components="`DestroyWithDragRagdoll` in the gap between the car and the wall sets the car off half a "
                              "second after the doll arrives (its idling bob is killed); the car's body parts are "
                              "\"breaker\" and their blow (above 15 N·s here) breaks the doll against the wall, "
                              "`LevelManager`",
                   won="lift the doll over the car and drop it into the gap")
    spot = [-1.72, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-1.72, 0, 0], [0.6, 0.8, 0.8]))
    lv.add(*props.road(0.1))
    lv.hazard(props.brick_wall(1.32, 0.1), props.car([-0.6, 0.0, 0.1]))
    lv.add({"name": "Gap", "position": [0.95, 0.6, 0.1], "components": [
               {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 1.2, 1.0]},
               {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "car", "component": "Tween"}}]},
           kit.embers("Dust", [1.6, 1.0, 0], "#e0b8a0", active=False, burst=60))
    # Caught between the car and the wall: that blow breaks this doll.
    kit.giving_way(lv.doll(spot), "breakerImpact", 15.0)
    lv.finish("dust")
    lv.solution = Solution("Car: drop the doll between the car and the wall.", lv.camera).drag_part(
        spot, [0.9, 2.4, 0], hold=2.5)
    return lv
