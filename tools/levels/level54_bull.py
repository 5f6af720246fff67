"""Bull: the doll is tied to a post in a bull's paddock; pull it away until the rope snaps, and the
bull charges."""
import kit
import tether_props
from solution import Solution


def build():
    lv = kit.Level("Bull", "#d9c48f", "#f4ead2", camera=kit.framed(-3.45, 3.0, 0, 2.7),
                   hazard="a black bull with white horns and a gold nose ring, pawing at the far side of a paddock; the "
                          "doll is tied to a post by a rope round its chest",
                   components="`BullController` on the post (the doll's tether, 1000 N, round its chest): a second after "
                              "the snap its `Tween` charges the bull across the paddock playing \"Run\" (galloping legs, "
                              "dust, the stampede, the camera's jolt); the horns' `BreakRagdollWithTimeForceAndChangeColor` "
                              "volume (red, break after 0.15 s with a push) catches the doll; at the end of the run "
                              "`BullIdle` stands it (\"Idle\"), `LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps, and keep it in the bull's way")
    spot = [0.0, 0, 0]
    chest = [0.0, 1.25, 0]
    the_bull, post = tether_props.bull([-2.25, 0, 0], 6.5, [-0.45, 0, 0.35], chest)
    lv.hazard(the_bull, post)
    lv.add(kit.embers("Shreds", [1.5, 1.0, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    lv.solution = Solution("Bull: pull the doll away until its rope snaps and hold it in the bull's way.",
                           lv.camera).pull_until_snaps([spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.6, seconds=2.5)
    return lv
