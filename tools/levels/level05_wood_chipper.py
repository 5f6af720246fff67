"""Wood chipper: a chipper with a spinning drum in its hopper; the doll dropped in comes out as chips."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Wood chipper", "#9fb98a", "#e3efd6", camera=kit.framed(-1.8, 2.3, 0, 2.8),
                   hazard="a chipper with a spinning drum in its hopper",
                   components="`BreakRagdollWithTimeForceAndChangeColor` (fade to wood brown, break after 0.3 s with a "
                              "push, chips), `Tween` (the drum), `LevelManager`",
                   won="drop the doll into the hopper")
    spot = [-1.3, 0.0, 0]
    lv.hazard(props.wood_chipper([1.0, 0, 0.1]))
    lv.add(kit.embers("Chips", [1.95, 1.0, 0.1], "#d8a56a", active=False, burst=70, sprite="Disc"),
           kit.fading_hazard("Hopper", [1.0, 1.3, 0.1], [1.0, 0.8, 1.0], [0.45, 0.3, 0.15, 1.0], extra_objects=["chips"],
                             break_after=0.3, push=6.0, sound_clip="saw"))
    lv.doll(spot)
    lv.finish("chips")
    lv.solution = Solution("Wood chipper: drop the doll into the hopper.", lv.camera).drag_part(spot, [1.0, 2.6, 0.1])
    return lv
