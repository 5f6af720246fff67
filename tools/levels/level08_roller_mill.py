"""Roller mill: two rollers turning towards each other; the doll dropped between them is crushed."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Roller mill", "#bdbdbd", "#eeeeee", camera=kit.framed(-1.7, 1.8, 0, 2.6, pitch=30),
                   hazard="two rollers turning towards each other",
                   components="`BreakRagdollWithTimeForceAndChangeColor` (fade to red, break after 0.3 s with a push, "
                              "dust), `Tween` (the rollers), `LevelManager`",
                   won="drop the doll between the rollers")
    spot = [1.35, 0.0, 0]
    gap = [-0.7, 0, 0.2]
    lv.hazard(props.roller_mill(gap))
    lv.add(kit.embers("Dust", [-0.7, 0.8, 0.2], "#dddddd", active=False, burst=60),
           kit.fading_hazard("Rollers", [-0.7, 0.95, 0.2], [1.3, 0.7, 1.0], [0.5, 0.1, 0.1, 1.0], extra_objects=["dust"],
                             break_after=0.3, push=4.0, sound_clip="engine"))
    lv.doll(spot)
    lv.finish("dust")
    lv.solution = Solution("Roller mill: drop the doll between the rollers.", lv.camera).drag_part(spot, [-0.7, 2.4, 0.2])
    return lv
