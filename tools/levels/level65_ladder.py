"""Ladder: the doll stands on top of a decorator's stepladder, tied to its handrail by a safety line;
pull it off until the line snaps, and it falls to the hard floor with the ladder and the paint."""
import kit
import trade_props
from solution import Solution


def build():
    lv = kit.Level("Ladder", "#c9b08c", "#f1e4cf", camera=kit.framed(-1.5, 2.9, 0, 3.9),
                   hazard="a tall wooden stepladder splashed with paint, a tin of blue paint on its top step and a "
                          "roller tray lower down; the doll stands on the top step, tied to the handrail by a safety "
                          "line round its chest",
                   components="`LadderController` on the ladder (the doll's tether, 1000 N, round its chest): the snap "
                              "switches on the hard floor's `BreakRagdollWithTimeForceAndChangeColor` volume (bruised, "
                              "break after 0.25 s with a push, a splash of paint, the clatter and the camera's jolt); "
                              "half a second on it slackens the doll's pinning (`Puppet` pin power 8, distance falloff "
                              "100) and sets the ladder, its tin, its tray and the broken line loose (the tray and the "
                              "line drop, the ladder rocks as the doll's legs kick it), `LevelManager`",
                   won="pull the doll off the ladder, down to the right by its hips, until the line snaps, and let "
                       "go: it falls to the floor")
    x = 0.0
    spot = [x, trade_props.LADDER_TOP, 0]
    chest = [x, spot[1] + 1.25, 0]
    ladder, loose = trade_props.stepladder(x, chest, 2.7)
    lv.hazard(*ladder)
    lv.add(*loose)
    lv.add(kit.embers("Chips", [1.2, 0.5, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("chips", hint_height=1.6)
    lv.solution = Solution("Ladder: pull the doll off the ladder until its line snaps, and let it fall.",
                           lv.camera).pull_until_snaps([spot[0], spot[1] + 1.0, 0], [0.9, -0.44, 0], distance=1.5,
                                                       seconds=2.0)
    return lv
