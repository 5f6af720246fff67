"""Hourglass: the doll is tied to a giant hourglass; pull it away until the rope snaps, and the sand
floods out over it."""
import kit
import tether_props
from solution import Solution


def build():
    lv = kit.Level("Hourglass", "#d8c7a0", "#f5ecd8", camera=kit.framed(-1.6, 2.9, 0, 2.8),
                   hazard="a giant hourglass in a turned wooden frame; the doll stands beside it, tied to it by a rope "
                          "round its chest",
                   components="`HourGlassController` on the hourglass (the doll's tether, 1000 N, round its chest): the "
                              "snap enables its state machine, whose clip trembles the glass and sprays the sand, calls "
                              "`BreakRagdoll` (the flood's `BreakRagdollWithTimeForceAndChangeColor` volume: sandy, break "
                              "after 0.4 s) and `AnimationEnd` (the spray stops); the clock ticks meanwhile, `LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps; the sand buries it")
    spot = [0.0, 0, 0]
    chest = [0.0, 1.25, 0]
    glass, rope = tether_props.hourglass([-0.75, 0, 0.2], chest, 1.4)
    lv.hazard(glass)
    lv.add(rope)
    lv.add(kit.embers("Grit", [1.4, 0.8, 0], "#cdb06a", active=False, burst=50))
    lv.doll(spot)
    lv.finish("grit")
    lv.solution = Solution("Hourglass: pull the doll away until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.6, seconds=2.0)
    return lv
