"""Windmill: the doll is tied to a windmill's still sail; pull it away until the rope snaps, and the
sails start to turn and sweep it up."""
import math

import clips
import kit
import props
import tether_props
from kit import sound
from solution import Solution


def build():
    lv = kit.Level("Windmill", "#9fd07e", "#dcefff", camera=kit.framed(-0.9, 4.1, 0, 4.3),
                   hazard="a white windmill with a red cap and four lattice sails, standing still; a rope runs from the "
                          "lowest sail's tip to the doll's chest",
                   components="`WindMillController` on the sails (the doll's tether, 1000 N, round its chest): the snap "
                              "plays the sails' own clip, which turns them; each sail's "
                              "`BreakRagdollWithTimeForceAndChangeColor` volume (red, break after 0.15 s with a push) "
                              "sweeps the doll up, `LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps; the sails sweep it up")
    spot = [0.0, 0, 0]
    chest = [0.0, 1.25, 0]
    mill = [1.9, -0.7, 0.9]
    hub = [mill[0], mill[1] + 2.9, mill[2] - 0.75]
    turn = clips.timeline("MillSailsTurn", 1.2, tracks=[{"path": "", "rotation": [
        [0.0, [0, 0, 0]], [0.3, [0, 0, -90]], [0.6, [0, 0, -180]], [0.9, [0, 0, -270]], [1.2, [0, 0, -360]]]}], wrap="loop",
        play=False)
    volumes = []
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        v = kit.fading_hazard("Sail %d" % k, [round(math.cos(a) * 1.15, 3), round(math.sin(a) * 1.15, 3), -0.15],
                              [1.0, 1.0, 1.3], [0.85, 0.1, 0.1, 1], break_after=0.15, push=3.0, sound_clip="wind",
                              sound_volume=0.0)
        v["components"].pop()
        volumes.append(v)
    sails = {"name": "Sails", "position": hub, "components": [
        {"type": "MeshFilter", "mesh": "models/windmill.glb#WindMillSails"}, {"type": "MeshRenderer"},
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint("Spine1", anchor=[chest[i] - hub[i] for i in range(3)]),
        turn, {"type": "WindMillController", "hand": "@hand"}], "children": volumes}
    tower = props.sounding(kit.grounded(props.part("Windmill", mill, "windmill", "WindMill"), 0.9, 0.3), "wind", 0.3)
    lv.hazard(tower, sails)
    tip = [hub[0] - 1.9 * math.cos(math.pi / 4), hub[1] - 1.9 * math.sin(math.pi / 4), 0]
    length = round(math.dist(chest[:2], tip[:2]), 3)
    lean = round(-math.degrees(math.atan2(chest[0] - tip[0], chest[1] - tip[1])), 2)
    rope = props.part("Sail Rope", chest, "vault", "Rope", rot=[0, 0, lean])
    rope["scale"] = [1, length, 1]
    sails["components"].append(tether_props.snapping(rope, "sailrope", far_end=True))
    lv.add(rope)
    lv.add(kit.embers("Shreds", [1.5, 1.4, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    lv.solution = Solution("Windmill: pull the doll away until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.5, seconds=2.0)
    return lv
