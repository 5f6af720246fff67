"""Pirate ship: a pirate ship lies off the doll's island; three taps fire its cannons, the last
a real shell that blows the doll apart, and the ship comes apart with them."""
import kit
import launcher_props
from solution import Solution

SEA = 0.4
TOP = 1.3


def build():
    lv = kit.Level("Pirate ship", "#3f9fd6", "#cfeaf7", camera=kit.framed(-2.5, 2.7, 0.4, 4.1),
                   hazard="a pirate ship with a deck cannon, lying off the doll's little island",
                   components="`ShipCannonController` (the first two taps run out and fire a side cannon, each knocking "
                              "a hull section loose; the third fires the deck cannon's shell and frees the last "
                              "section); the shell is a `bomb` that blows up on the doll (breaks the parts within 1.1 m, "
                              "throws them), `MovetoTargetGeneric` (a gull), `Tween` (the sea, the sail and the flag), "
                              "`LevelManager`",
                   won="tap the ship three times")
    spot = [-1.95, TOP, 0]
    lv.add(launcher_props.island([-1.95, 0.75, 0.1], TOP))
    hazard, effects = launcher_props.pirate_ship([0.95, SEA + 0.1, 0.1], shot_direction=[-1, 0.45, 0], shot_speed=9.0)
    lv.hazard(*hazard)
    lv.add(*effects)
    lv.add(launcher_props.sea([0, SEA, 0]))
    lv.add(*launcher_props.gull([3.6, 3.7, 0.8], [-3.6, 3.3, 0.8], 6.0, wait=0.5))
    lv.add(kit.embers("Splinters", [-1.95, 2.2, 0], "#e8d2a8", active=False, burst=60, sprite="Disc"))
    lv.doll(spot)
    lv.finish("splinters")
    for o in lv.objects:
        if o.get("id") == "hand":
            o["position"] = [1.3, 1.6, -0.4]  # the hint points at the ship's side
    tap = [1.2, 1.5, 0]
    lv.solution = Solution("Pirate ship: tap the ship three times.", lv.camera).tap(tap).wait_for(
        "the first cannon", 0.4).tap(tap).wait_for("the second cannon", 0.4).tap(tap).wait_for(
        "the shell reaches the doll", 2.0)
    return lv
