"""Oxygen mask: the doll stands in a hospital ward with an oxygen mask over its face, hanging on its
hose from the ceiling, a heart monitor beeping beside it; pull the doll away until the mask's
strap snaps, and it suffocates while the monitor's trace runs flat."""
import kit
import outdoor_props
from solution import Solution


def build():
    lv = kit.Level("Oxygen mask", "#86b3a6", "#e4f0ec", camera=kit.framed(-2.2, 2.3, 0, 2.75),
                   hazard="a heart monitor on a wheeled stand beeping its green trace, an oxygen tank beside it; the "
                          "doll wears an oxygen mask hanging on its hose from the ceiling",
                   components="`OxygenMaskController` on the mask (the doll's tether, 1000 N, round its chest): the snap "
                              "starts, on the mask, the fade, break and dying routines of the ward's "
                              "`BreakRagdollWithTimeForceAndChangeColor` (cold blue, break after 1.1 s with a push); half "
                              "a second on, the monitor's screen (its second material) shows the trace running flat and "
                              "the hint goes, `LevelManager`",
                   won="pull the doll away to the right by its hips until the mask's strap snaps; the doll breaks by itself")
    spot = [0.35, 0, 0]
    chest = [spot[0], 1.25, 0]
    face = [spot[0], 1.62, -0.15]
    solid, rest = outdoor_props.oxygen_ward([-1.05, 0, 0.35], face, chest)
    lv.hazard(*solid)
    lv.add(*rest)
    lv.add(kit.embers("Gasp", [1.4, 1.0, 0], "#bcd6ff", active=False, burst=50))
    lv.doll(spot)
    lv.finish("gasp")
    lv.solution = Solution("Oxygen mask: pull the doll away until the mask's strap snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.4, seconds=2.0)
    return lv
