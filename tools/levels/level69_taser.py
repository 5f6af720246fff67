"""Taser: the doll, a thief, is caught by the alarm cord of a golden trophy in a museum; pull it away
until the cord snaps, and the guard comes in through the door and tasers it."""
import kit
import trade_props
from solution import Solution


def build():
    lv = kit.Level("Taser", "#b79a78", "#efe3cf", camera=kit.framed(-3.1, 2.7, 0, 2.9),
                   hazard="a golden trophy on a marble plinth in a museum room, a door under an exit sign behind; an "
                          "alarm cord runs from the trophy's handle to the doll's chest",
                   components="`TaserController` on the trophy (the doll's tether, 1000 N, round its chest): the snap "
                              "keeps the trophy frozen where it stands, plays the door's `Tween` open and switches on "
                              "the security guard, who walks in (his `Tween`, the alarm bell and his whistle) and, as "
                              "his walk ends, calls `Shoot`: the taser's shot and the shock come on, whose "
                              "`BreakRagdollWithTimeForceAndChangeColor` volume (soot, break after 0.4 s with a push) "
                              "catches the doll with bolts, sparks, the crack and the camera's jolt, `LevelManager`",
                   won="pull the doll away to the right by its hips until the cord snaps, and hold it there for the "
                       "guard")
    spot = [0.2, 0, 0]
    chest = [spot[0], 1.25, 0]
    hazard, cord, effects = trade_props.museum_guard([-2.3, 0, 1.0], [-0.55, 1.145, 0.45], chest, [1.55, 1.25, 0])
    lv.hazard(*hazard)
    lv.add(cord, *effects)
    lv.add(kit.embers("Soot", [1.4, 1.0, 0], "#3a3a48", active=False, burst=50))
    lv.doll(spot)
    lv.finish("soot")
    lv.solution = Solution("Taser: pull the doll away until the alarm cord snaps, and hold it there for the guard.",
                           lv.camera).pull_until_snaps([spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.5, seconds=2.6)
    return lv
