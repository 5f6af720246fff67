"""Spike walls: the doll is tied to a post in a dungeon between two walls of spikes; pull it away
until the rope snaps, and the walls slam together on it."""
import kit
import tether_props
from solution import Solution


def build():
    lv = kit.Level("Spike walls", "#b9b2a6", "#e2ddd3", camera=kit.framed(-2.2, 3.55, 0, 3.2),
                   hazard="two stone walls bristling with steel spikes, facing each other across a dungeon floor lit by "
                          "torches; the doll is tied to a post between them by a rope round its chest",
                   components="`WallsController` on the post (the doll's tether, 1000 N, round its chest, and a joint "
                              "that stands the post): the snap slams both walls together (their `Tween`s) and takes the "
                              "post's joints away; the spikes' `BreakRagdollWithTimeForceAndChangeColor` volumes (red, "
                              "break after 0.1 s with a push) catch the doll, with a slam, dust and the camera's jolt, "
                              "`LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps; the walls meet on it")
    spot = [0.0, 0, 0]
    chest = [0.0, 1.25, 0]
    walls, slam, torches = tether_props.spike_walls(-1.7, 3.0, 1.45, [-0.45, 0, 0.35], chest)
    lv.hazard(*walls)
    lv.add(slam, *torches)
    lv.add(kit.embers("Shreds", [1.45, 1.0, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    lv.solution = Solution("Spike walls: pull the doll away until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.6, seconds=2.0)
    return lv
