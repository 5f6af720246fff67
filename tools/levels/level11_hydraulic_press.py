"""Hydraulic press: the doll laid on the press's bed sets the ram off, and the ram comes down on it."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Hydraulic press", "#c7c0b5", "#ece7df", camera=kit.framed(-2.0, 2.2, 0, 3.5),
                   hazard="a press with a ram over its bed",
                   components="`DestroyWithDragRagdoll` on the bed starts the ram's stroke (a `Tween`, down and back) half "
                              "a second after the doll arrives; the ram is a kinematic \"breaker\" whose blow (above "
                              "15 N·s here) breaks the part it meets, `LevelManager`",
                   won="lay the doll on the bed")
    spot = [-1.6, 0.0, 0]
    lv.hazard(props.hydraulic_press([0.7, 0, 0.3]))
    lv.add(kit.embers("Dust", [0.7, 0.6, 0.3], "#e8e0d0", active=False, burst=60))
    # The ram's blow is what breaks this doll: every part gives way to it.
    kit.giving_way(lv.doll(spot), "breakerImpact", 15.0)
    lv.finish("dust")
    lv.solution = Solution("Hydraulic press: lay the doll on the bed.", lv.camera).drag_part(spot, [0.7, 1.9, 0.3], hold=0.6)
    return lv
