"""Dog: the doll holds a guard dog by its lead, tied round its chest; pull the doll away until the
lead snaps, and the dog runs at it and leaps."""
import kit
import trade_props
from solution import Solution


def build():
    lv = kit.Level("Dog", "#a8d08a", "#e6f2da", camera=kit.framed(-3.2, 2.5, 0, 2.9),
                   hazard="a big tan guard dog with a studded red collar, growling by its kennel; its lead runs from "
                          "the collar to the doll's chest",
                   components="`DogController` on the lead (the doll's tether, 1000 N, round its chest): the snap lets "
                              "the lead drop and come off the dog, plays the dog's \"Run\" (galloping legs, a bark) and "
                              "its run's `Tween`, whose end calls `AttackDog`: the dog leaps (\"AttackJump\") and its "
                              "bite's `BreakRagdollWithTimeForceAndChangeColor` volume (red, break after 0.2 s with a "
                              "push) catches the doll with the camera's jolt, `LevelManager`",
                   won="pull the doll away to the right by its hips until the lead snaps, and keep it in the dog's way")
    spot = [0.3, 0, 0]
    chest = [spot[0], 1.25, 0]
    lv.add(*trade_props.kennel([-2.55, 0, 0.6]))
    lv.hazard(trade_props.guard_dog([-1.85, 0, 0], 2.45, chest))
    lv.add(kit.embers("Shreds", [1.4, 1.0, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    lv.solution = Solution("Dog: pull the doll away until the dog's lead snaps, and hold it in the dog's way.",
                           lv.camera).pull_until_snaps([spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.5, seconds=2.2)
    return lv
