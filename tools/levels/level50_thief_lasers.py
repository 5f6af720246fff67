"""Thief and lasers: the doll, a jewel thief, hangs on a rope over a vault; pull it until the rope
snaps, and the laser grid it drops into comes on."""
import kit
import props
import tether_props
from solution import Solution


def build():
    lv = kit.Level("Thief and lasers", "#8f9bb3", "#dfe5f0", camera=kit.framed(-1.95, 1.95, 0, 4.35),
                   hazard="a jewel vault: a laser grid between two steel posts before a plinth with a big blue gem; the "
                          "doll hangs over it on a rope from a pulley on a girder",
                   components="`ThiefController` on the rope's knot (the doll's tether, 1000 N): half a second after it "
                              "snaps the lasers come on, their `BreakRagdollWithTimeForceAndChangeColor` volume (fade to "
                              "red, break after 0.6 s with a push), sparks, the alarm and the camera's jolt, `LevelManager`",
                   won="pull the doll down by its hips until the rope snaps; the lasers catch it below")
    spot = [0, 1.3, 0]
    chest = [0, spot[1] + 1.25, 0]
    top = [0, 4.0, 0]
    lv.add(props.part("Girder", top, "vault", "CeilingBeam"))
    rope, knot = tether_props.hanging_rope(top, chest, [{"type": "ThiefController", "lasers": "@lasers"}])
    lv.add(rope, knot)
    posts, lasers = tether_props.laser_vault([0, 0, 0])
    lv.hazard(*posts)
    lv.add(lasers)
    lv.add(kit.grounded(props.part("Pedestal", [-0.65, 0, 1.1], "vault", "Pedestal"), 0.45, 0.3))
    lv.add(kit.embers("Shreds", [0, 0.8, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    lv.solution = Solution("Thief and lasers: pull the doll down until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], spot[1] + 1.0, 0], [0.55, -0.84, 0], distance=1.3, seconds=2.0)
    return lv
