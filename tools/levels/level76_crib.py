"""Crib: the doll is tied by a rope to the handle of a giant baby's crib; pull it away until the rope
snaps, and the baby leaps out and body-slams it."""
import house_props
import kit
from solution import Solution


def build():
    lv = kit.Level("Crib", "#d9c2e6", "#fbeef2", camera=kit.framed(-2.25, 3.1, 0, 3.0),
                   hazard="a white wooden crib with a giant baby in a nappy sitting up in it, babbling and rocking; a "
                          "rope runs from the crib's brass handle to the doll's chest",
                   components="`CribHandleController` on the rope's knot (the doll's tether, 1000 N, round its chest): "
                              "the snap plays \"BabyWrestlingJump\" on the baby's state machine: it leaps out of the crib "
                              "and belly-flops, its `BreakRagdollWithTimeForceAndChangeColor` volume (red, break after "
                              "0.2 s with a push) catching the doll, with a squeal, a thud, dust and the camera's jolt, "
                              "`LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps; the baby lands on it")
    spot = [0.45, 0, 0]
    chest = [spot[0], 1.25, 0]
    solid, rope, knot = house_props.crib_and_baby([-1.25, 0, 0.45], chest, 1.95)
    lv.hazard(*solid)
    lv.add(rope, knot)
    lv.add(kit.embers("Shreds", [1.9, 0.8, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    lv.solution = Solution("Crib: pull the doll away until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.6, seconds=2.0)
    return lv
