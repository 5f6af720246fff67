"""Lava bucket: the doll is tied to the rope of a bucket of lava hanging over it; pull it away until the
rope snaps, and the bucket tips its lava onto it."""
import kit
import tether_props
from solution import Solution


def build():
    lv = kit.Level("Lava bucket", "#c9b79c", "#f3e6d3", camera=kit.framed(-1.85, 2.15, 0, 4.4),
                   hazard="a banded steel bucket brim-full of glowing lava, hung from a timber hoist; a rope runs from "
                          "its bottom to the doll's chest",
                   components="`BucketController` on the bucket (the doll's tether, 1000 N, round its chest): the snap "
                              "tips the bucket (its `Tween`) and pours the lava, whose "
                              "`BreakRagdollWithTimeForceAndChangeColor` pool (fade to char, break after 0.5 s with a "
                              "push) is set with a spatter, the pour's hiss and the camera's jolt, `LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps; the lava lands on it")
    spot = [0.0, 0, 0]
    chest = [0.0, 1.25, 0]
    hook = [0.0, 3.55, 0]
    solid, rope, lava = tether_props.lava_bucket(hook, 0.62, chest)
    lv.hazard(*solid)
    lv.add(rope, lava)
    lv.add(kit.embers("Char", [0.9, 0.8, 0], "#3a2a22", active=False, burst=50))
    lv.doll(spot)
    lv.finish("char")
    lv.solution = Solution("Lava bucket: pull the doll away until the bucket's rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.6, seconds=2.0)
    return lv
