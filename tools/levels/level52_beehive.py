"""Beehive: the doll is tied to a beehive hanging from a tree; pull it away until the rope snaps,
and the swarm comes out after it."""
import kit
import tether_props
from solution import Solution


def build():
    lv = kit.Level("Beehive", "#a9cf8c", "#e6f2dc", camera=kit.framed(-2.6, 2.3, 0, 5.4),
                   hazard="a leafy tree with a striped beehive hanging from its bough, bees crawling on it; a rope runs "
                          "from the hive to the doll's chest",
                   components="`BeehiveController` on the hive (the doll's tether, 1000 N, round its chest): 0.2 s after "
                              "the snap the bees leave the hive, 0.2 s later the swarm is round the doll with its "
                              "`BreakRagdollWithTimeForceAndChangeColor` volume (stung red, break after 0.6 s with a "
                              "push), the buzz and the camera's jolt; the swarm thins out 2 s on, `LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps; the bees do the rest")
    spot = [0.0, 0, 0]
    chest = [0.0, 1.25, 0]
    solid, rope, swarm = tether_props.beehive([0.0, 3.68, 0], chest, [1.0, 1.1, 0])
    lv.hazard(*solid)
    lv.add(rope, *swarm)
    lv.add(kit.embers("Welts", [1.0, 1.0, 0], "#ee5a6b", active=False, burst=50))
    lv.doll(spot)
    lv.finish("welts")
    lv.solution = Solution("Beehive: pull the doll away until the hive's rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.6, seconds=2.0)
    return lv
