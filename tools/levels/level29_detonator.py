"""Detonator: a plunger box wired to a bundle of dynamite; drop the doll on the plunger and the spark
runs down the wire into the dynamite."""
import kit
import props
from solution import Solution

# The dynamite breaks every part within this reach of its blast's centre, under the sticks, and
# throws it away (an acceleration over one physics step).
RADIUS = 3.2
FORCE = 200.0


def build():
    lv = kit.Level("Detonator", "#c9b79c", "#f2e6d4", camera=kit.framed(-2.2, 2.45, 0, 3.0),
                   hazard="a red plunger detonator wired to a bundle of dynamite; the doll stands on a crate beside the "
                          "plunger",
                   components="`DestroyWithDragRagdoll` over the plunger squashes the box (a `Tween`) half a second "
                              "after a part of the doll reaches the plunger and calls `detonate` of "
                              "`detonatorPushDown`, whose \"detonator\" state drives the plunger down and swaps the "
                              "green lamp for the red one with a spark; the spark (a `MovetoTargetGeneric` tagged "
                              "\"pusher\") runs down the wire into the dynamite's `detonatorTrigger`, whose "
                              "\"detonator\" state swells the sticks and calls `blast` of its `bomb`: every part within "
                              "3.2 m of a point under the sticks breaks and flies up and away (flash, fire, debris, "
                              "smoke, shake), `LevelManager`",
                   won="drop the doll on the plunger")
    spot = [-1.65, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-1.65, 0, 0], [0.6, 0.8, 0.8]))
    box, fired, tnt, tnt_blast = props.detonator([-0.2, 0, 0.1], [1.8, 0, 0.1], RADIUS, FORCE)
    lv.hazard(box, tnt)
    lv.add(fired, tnt_blast)
    lv.add(kit.embers("Dust", [1.5, 0.5, 0.1], "#d8c4a4", active=False, burst=50))
    lv.doll(spot)
    lv.finish("dust")
    lv.solution = Solution("Detonator: drop the doll on the plunger.", lv.camera).drag_part(spot, [-0.2, 2.05, 0],
                                                                                            hold=1.0).wait_for(
        "the plunger goes down and the spark runs down the wire into the dynamite", 2.5)
    return lv
