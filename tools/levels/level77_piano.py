"""Piano: the doll dangles on a rope under a grand piano slung from a crane; pull it down until the
rope snaps, and the piano comes down on it."""
import house_props
import kit
from solution import Solution


def build():
    lv = kit.Level("Piano", "#b9c6cf", "#f2e8da", camera=kit.framed(-2.6, 2.3, 0, 5.9),
                   hazard="a glossy black grand piano, its lid propped open, slung from a yellow crane's hook; the doll "
                          "dangles under it on a rope tied round its chest",
                   components="`PianoController` on the rope's knot (the doll's tether, 1000 N, round its chest): the "
                              "snap lets the piano's frozen body (`pianoStic`) fall, jangling as it drops "
                              "(`SpeedBasedSoundEffect`); the piano is a heavy \"breaker\" and its blow (above 20 N·s "
                              "here) breaks the doll, `LevelManager`",
                   won="pull the doll down by its hips until the rope snaps, and hold it under the piano")
    spot = [0.0, 0.7, 0]
    chest = [0.0, spot[1] + 1.25, 0]
    piano, crane, rope, knot = house_props.piano_on_crane(0.1, chest)
    lv.hazard(piano)
    lv.add(*crane)
    lv.add(rope, knot)
    lv.add(kit.embers("Splinters", [0, 0.6, 0], "#3a2f2a", active=False, burst=50, sprite="Disc"))
    kit.giving_way(lv.doll(spot), "breakerImpact", 20.0)
    lv.finish("splinters", hint_height=1.0)
    lv.solution = Solution("Piano: pull the doll down until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], spot[1] + 1.0, 0], [0.05, -1.0, 0], distance=1.5, seconds=2.0)
    return lv
