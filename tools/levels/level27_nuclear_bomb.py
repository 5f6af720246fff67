"""Nuclear bomb: a fat yellow bomb on its trolley; the doll carried onto it sets it off, and a
mushroom cloud rises where it stood. A glowing atom on the way makes the doll grow."""
import kit
import props
from solution import Solution, carry_pausing

# The nuke breaks every part in reach and throws them all away from its middle (an acceleration
# over one physics step): the doll bursts apart and its pieces stay in the picture.
FORCE = 260.0


def build():
    lv = kit.Level("Nuclear bomb", "#d7d0a8", "#f6eed2", camera=kit.framed(-2.2, 2.5, 0, 3.9),
                   hazard="a fat yellow nuclear bomb with the radiation sign, lying on a red trolley, a glowing atom "
                          "floating over the doll's crate",
                   components="`nukeBomb` on the bomb: the doll's touch switches on its mushroom cloud (it grows from "
                              "nothing and rises, with a flash, fire, debris, smoke and shake), breaks every part of the "
                              "doll and throws them all away from the bomb, and hides the bomb (the cloud takes its shape "
                              "away with `TurnOnOffOnEnableDisable`); the trolley stays; "
                              "`powerUpSize` on a glowing atom floating on the way: the doll carried through it grows "
                              "to 1.4 times its size in 2 s, `LevelManager`",
                   won="carry the doll up through the atom, wait while it grows, then carry it onto the bomb")
    spot = [-1.8, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-1.8, 0, 0], [0.6, 0.8, 0.8]))
    lv.hazard(props.nuke([0.85, 0, 0.1], FORCE))
    lv.add(props.mushroom_cloud([0.85, 0.35, 0.4]))
    # On the way to the bomb floats a glowing atom: carried through it, the doll grows.
    lv.add(props.size_power_up([-0.95, 3.0, 0], 1.4))
    lv.add(kit.embers("Dust", [0.85, 0.6, 0.1], "#d8cdb0", active=False, burst=60))
    lv.doll(spot)
    lv.finish("dust")
    # Up through the atom, a moment there while the doll grows, then over the bomb, and let go.
    what = "Nuclear bomb: carry the doll through the atom, then drop it onto the bomb."
    lv.solution = carry_pausing(Solution(what, lv.camera), spot, [([-0.95, 3.05, 0], 0.9, 1.6), ([0.8, 3.3, 0], 1.0, 0.0)],
                                hold=0.6)
    return lv
