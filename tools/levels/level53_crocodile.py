"""Crocodile: the doll hangs by a rope from a tree over a crocodile's pond; pull it down until the
rope snaps, and the crocodile leaps up and bites."""
import kit
import props
import tether_props
from solution import Solution


def build():
    lv = kit.Level("Crocodile", "#b5cf8e", "#e4f0d8", camera=kit.framed(-2.45, 3.05, 0, 5.4),
                   hazard="a green crocodile lying in a reedy pond under a tree; the doll hangs over the water on a rope "
                          "from the tree's bough",
                   components="`CrocodileController` on the rope's knot (the doll's tether, 1000 N, round its chest): the "
                              "snap sets the crocodile's \"BiteHigh\" (it rears and opens its jaws) and its "
                              "`MovetoTargetGeneric` leap up to the doll; its jaws' `BreakRagdollWithTimeForceAndChangeColor` "
                              "volume (red, break after 0.3 s with a push) bites, with a splash, the snap and the camera's "
                              "jolt; 0.7 s on it is solid and drops back, `LevelManager`",
                   won="pull the doll down by its hips towards the crocodile until the rope snaps")
    spot = [0.0, 1.1, 0]
    chest = [0.0, spot[1] + 1.25, 0]
    top = [0.0, 3.68, 0]
    lv.hazard(kit.grounded(props.part("Tree", [0, 0, 0.2], "beehive", "Tree"), 0.6, 0.3))
    rope, knot = tether_props.hanging_rope(top, chest, [
        {"type": "CrocodileController", "crocodileParent": "@croc",
         "movetoTargetGeneric": {"ref": "croc", "component": "MovetoTargetGeneric"}, "hand": "@hand"}])
    lv.add(rope, knot)
    croc, target, pond = tether_props.crocodile([1.6, 0.0, 0], [1.1, 0.75, 0])
    lv.hazard(croc, pond)
    lv.add(target)
    lv.add(kit.embers("Bits", [0.6, 1.0, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("bits")
    lv.solution = Solution("Crocodile: pull the doll down towards the crocodile until its rope snaps.",
                           lv.camera).pull_until_snaps([spot[0], spot[1] + 1.0, 0], [0.5, -0.87, 0], distance=1.4,
                                                       seconds=2.0)
    return lv
