"""Bear trap: the doll hangs by a rope from a log frame in the woods over an open bear trap; pull it
down until the rope snaps, and it drops into the trap, whose jaws snap shut."""
import kit
import outdoor_props
from solution import Solution


def build():
    lv = kit.Level("Bear trap", "#9dbb74", "#e3ecd3", camera=kit.framed(-1.9, 1.9, 0, 3.6),
                   hazard="an open steel bear trap with toothed jaws lying under a log frame; the doll hangs over it on a "
                          "rope from the frame's pulley",
                   components="`BearTrapController` on the rope's knot (the doll's tether, 1000 N, round its chest; its "
                              "trigger volume is the trap's mouth): the snap lets the trap go of the frame and makes it "
                              "100000 kg; the doll's breaker landing in the mouth plays the trap's clip (the jaws stand "
                              "up; their `BreakRagdollWithTimeForceAndChangeColor` bite, red, breaks after 0.15 s with a "
                              "push, a clank and a jolt) and 0.1 s on the trap is a \"breaker\", `LevelManager`",
                   won="pull the doll down into the trap by its hips until the rope snaps")
    spot = [0.0, 0.95, 0]
    chest = [0.0, spot[1] + 1.25, 0]
    top = [0.0, 2.9, 0]
    frame, hold = outdoor_props.bear_trap([0, 0, 0.5], chest, top)
    lv.hazard(frame)
    lv.add(*hold)
    lv.add(kit.embers("Bits", [0, 0.6, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("bits")
    lv.solution = Solution("Bear trap: pull the doll down into the trap until its rope snaps.",
                           lv.camera).pull_until_snaps([spot[0], spot[1] + 1.0, 0], [0.0, -1.0, 0], distance=1.6,
                                                       seconds=2.0)
    return lv
