"""Ring of blades: four blades spinning in a ring on a stand; the doll dropped into the ring is shredded."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Ring of blades", "#c4b5dc", "#ece4f6", camera=kit.framed(-1.5, 1.8, 0, 2.6),
                   hazard="four blades spinning in a ring on a stand",
                   components="`BreakRagdollWithTimeForceAndChangeColor` (fade to red, break after 0.2 s with a push, "
                              "shreds), `Tween` (the blades), `LevelManager`",
                   won="drop the doll into the ring")
    spot = [1.35, 0.0, 0]
    ring = [-0.6, 1.45, 0.2]
    lv.hazard(props.blade_ring(ring))
    lv.add(kit.embers("Shreds", [-0.6, 1.45, 0], "#f0f0f0", active=False, burst=60, sprite="Disc"),
           kit.fading_hazard("Blade Ring", [-0.6, 1.45, 0], [1.4, 1.4, 1.0], [0.6, 0.1, 0.15, 1.0], extra_objects=["shreds"],
                             break_after=0.2, push=8.0, sound_clip="saw"))
    lv.doll(spot)
    lv.finish("shreds")
    lv.solution = Solution("Ring of blades: drop the doll into the ring.", lv.camera).drag_part(spot, [-0.6, 2.2, 0])
    return lv
