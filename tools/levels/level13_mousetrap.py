"""Mousetrap: a giant mousetrap; the doll dropped on the bait trips it and the bar snaps down on it."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Mousetrap", "#d6c4a8", "#f3e9d8", camera=kit.framed(-2.1, 2.1, 0, 2.8),
                   hazard="a giant mousetrap with its bait; the doll stands on a stool beside it",
                   components="`DestroyWithDragRagdoll` on the plate snaps the bar over (a `Tween`) half a second after a "
                              "part of the doll touches it; `ApplyForceToBreakedRagdoll` in the jaws breaks the doll with a "
                              "push 0.7 s after its hips arrive, as the bar lands, `LevelManager`; a wooden top spinning on "
                              "the floor (`rotateFidget`)",
                   won="lift the doll high over the trap and drop it on the bait")
    spot = [-1.65, 0.7, 0]
    lv.add(props.stand("Stool", "Stool", [-1.65, 0, 0], [0.6, 0.7, 0.6]))
    lv.hazard(*props.mousetrap([0.7, 0, 0.1]))
    lv.add(kit.embers("Splinters", [0.15, 0.4, 0.1], "#e8d2a8", active=False, burst=60, sprite="Disc"))
    lv.add(props.spinning_top([-0.7, 0, 0.9], scale=1.8))
    lv.doll(spot)
    lv.finish("splinters")
    lv.solution = Solution("Mousetrap: drop the doll on the bait.", lv.camera).drag_part(spot, [0.5, 1.9, 0], hold=2.5)
    return lv
