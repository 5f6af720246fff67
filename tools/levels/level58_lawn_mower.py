"""Lawn mower: the doll is tied to the front of a lawn mower ticking over on the lawn; pull the doll
away until the rope snaps, and the mower drives into it."""
import math

import kit
import props
import tether_props
from kit import embers, sound
from solution import Solution


def build():
    lv = kit.Level("Lawn mower", "#8fce6a", "#e3f1d8", camera=kit.framed(-2.25, 2.7, 0, 2.6),
                   hazard="a red push mower ticking over on the lawn, grass flying from it; a rope runs from its front to "
                          "the doll's chest",
                   components="`LawnMowerController` on the mower's tow hook (the doll's tether, 1000 N, round its "
                              "chest): the snap plays the `Tween` on its parent, the mower, which drives on; its blades' "
                              "`BreakRagdollWithTimeForceAndChangeColor` volume (red, break after 0.2 s with a push) "
                              "catches the doll, `LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps, and keep it in the mower's way")
    spot = [0.0, 0, 0]
    chest = [0.0, 1.25, 0]
    at = [-1.0, 0.0, 0.0]
    hook = [0.45, 0.3, 0.0]
    hook_world = [at[i] + hook[i] for i in range(3)]
    clippings = embers("Clippings", [-0.1, 0.1, 0], "#5fae4a")
    clippings.pop("id")
    clippings["components"][0].update({"rateOverTime": 25, "startSpeed": 1.6, "startSize": 0.07, "endSize": 0.05,
                                       "boxSize": [0.3, 0.1, 0.6], "startLifetime": 0.7, "gravityModifier": 0.6,
                                       "sprite": "Disc"})
    blades = kit.fading_hazard("Blades", [0.45, 0.65, 0], [0.8, 1.3, 0.9], [0.85, 0.1, 0.1, 1], break_after=0.2, push=3.0,
                               sound_clip="mower", sound_volume=0.0)
    blades["components"].pop()
    mower = {"name": "Lawn Mower", "position": at, "components": [
        {"type": "Tween", "kind": "Move", "to": [3.4, 0, 0], "relative": True, "duration": 0.9, "ease": "InQuad",
         "autoPlay": False},
        sound("mower", 0.35)],
        "children": [props.part("Mower Body", [0, 0, 0], "lawn_mower", "LawnMower"), clippings, blades,
                     {"id": "towhook", "name": "Tow Hook", "position": hook, "components": [
                         {"type": "Rigidbody", "isKinematic": True},
                         kit.tether_joint("Spine1", anchor=[chest[i] - hook_world[i] for i in range(3)]),
                         {"type": "LawnMowerController"}]}]}
    lv.hazard(kit.grounded(mower, 0.6, 0.3))
    length = round(math.dist(chest[:2], hook_world[:2]), 3)
    lean = round(-math.degrees(math.atan2(chest[0] - hook_world[0], chest[1] - hook_world[1])), 2)
    rope = props.part("Mower Rope", chest, "vault", "Rope", rot=[0, 0, lean])
    rope["scale"] = [1, length, 1]
    next(c for c in mower["children"] if c.get("id") == "towhook")["components"].append(tether_props.snapping(rope, "mowerrope", far_end=True))
    lv.add(rope)
    lv.add(kit.embers("Shreds", [1.3, 0.8, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    lv.solution = Solution("Lawn mower: pull the doll away until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.6, seconds=2.0)
    return lv
