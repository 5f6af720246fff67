"""Nuclear bomb: a fat yellow bomb on its trolley; the doll dropped on it sets it off, and a mushroom
cloud rises where it stood."""
import kit
import props
from solution import Solution

# The nuke breaks every part in reach and throws them all away from its middle (an acceleration
# over one physics step): the doll bursts apart and its pieces stay in the picture.
FORCE = 260.0


def build():
    lv = kit.Level("Nuclear bomb", "#d7d0a8", "#f6eed2", camera=kit.framed(-2.2, 2.5, 0, 3.7),
                   hazard="a fat yellow nuclear bomb with the radiation sign, lying on a red trolley; the doll stands on "
                          "a crate beside it",
                   components="`nukeBomb` on the bomb: the doll's touch switches on its mushroom cloud (it grows from "
                              "nothing and rises, with a flash, fire, debris, smoke and shake), breaks every part of the "
                              "doll and throws them all away from the bomb, and hides the bomb; the trolley stays, "
                              "`LevelManager`",
                   won="drop the doll onto the bomb")
    spot = [-1.8, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-1.8, 0, 0], [0.6, 0.8, 0.8]))
    lv.hazard(props.nuke([0.85, 0, 0.1], FORCE))
    lv.add(props.mushroom_cloud([0.85, 0.35, 0.4]))
    lv.add(kit.embers("Dust", [0.85, 0.6, 0.1], "#d8cdb0", active=False, burst=60))
    lv.doll(spot)
    lv.finish("dust")
    lv.solution = Solution("Nuclear bomb: drop the doll onto the bomb.", lv.camera).drag_part(spot, [0.8, 3.2, 0],
                                                                                               hold=1.2)
    return lv
