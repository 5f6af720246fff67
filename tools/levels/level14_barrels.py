"""Barrels: a pile of barrels on a spring board; the doll dropped on them sets them jumping up into it."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Barrels", "#b9d3c6", "#e6f2ec", camera=kit.framed(-2.05, 2.0, 0, 3.2),
                   hazard="three barrels on a spring board; the doll stands on a loading dock",
                   components="every barrel carries `ApplyForce` (700, the whole pile): each touch of the doll makes every "
                              "barrel jump; the barrels are \"breaker\" and their jump (above 10 N·s here) breaks the part "
                              "it meets, `LevelManager`",
                   won="drop the doll onto the barrels")
    spot = [-1.6, 1.2, 0]
    lv.add(props.stand("Loading Dock", "LoadingDock", [-1.6, 0, 0], [0.8, 1.2, 1.2]))
    lv.hazard(*props.barrel_pile([0.9, 0, 0.1]))
    lv.add(kit.embers("Splinters", [0.9, 1.0, 0], "#d9b48a", active=False, burst=60, sprite="Disc"))
    # The barrels' jump is what breaks this doll: every part gives way to it.
    kit.giving_way(lv.doll(spot), "breakerImpact", 10.0)
    lv.finish("splinters")
    lv.solution = Solution("Barrels: drop the doll onto the barrels.", lv.camera).drag_part(spot, [0.9, 2.7, 0], hold=0.8)
    return lv
