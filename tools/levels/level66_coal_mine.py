"""Coal mine: the doll is tied to a pit prop in a coal mine's gallery, under loose coal that trembles
now and then; pull the doll away until the rope snaps, and the coal comes down on it."""
import kit
import trade_props
from solution import Solution


def build():
    lv = kit.Level("Coal mine", "#8c7a66", "#4d4741", camera=kit.framed(-1.5, 2.6, 0, 3.9),
                   hazard="a coal mine's timbered gallery lit by a miner's lamp, big lumps of coal wedged under its "
                          "rock roof; the doll is tied by a rope round its chest to a pit prop",
                   components="`CoalMineController` on the pit prop (the doll's tether, 1000 N, round its chest): its "
                              "clip calls `VibrateRocks` every 2.6 s while the prop holds (the coal's `Tween`s tremble "
                              "it, grit trickles with a creak); the snap lets the coal and the rope fall; the lumps are "
                              "\"breaker\"s whose blow (above 8 N·s here) breaks the part it lands on, with the rumble "
                              "of the fall, `LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps, and hold it under the coal")
    spot = [0.0, 0, 0]
    chest = [0.0, 1.25, 0]
    rocks = [[0.35, 3.2, 0.0], [0.75, 3.26, 0.05], [1.1, 3.18, -0.02], [1.45, 3.24, 0.05], [1.8, 3.2, 0.0],
             [0.95, 3.36, 0.08]]
    gallery, pit_prop, rope, coal = trade_props.coal_mine([0.6, 0, 0.3], [-0.5, 0, -0.1], chest, rocks)
    lv.hazard(gallery, pit_prop, *coal)
    lv.add(rope)
    lv.add(kit.embers("Dust", [1.2, 0.6, 0], "#9a9088", active=False, burst=60))
    kit.giving_way(lv.doll(spot), "breakerImpact", 8.0)
    lv.finish("dust", hint_height=1.6)
    lv.solution = Solution("Coal mine: pull the doll away until its rope snaps, and hold it under the coal.",
                           lv.camera).pull_until_snaps([spot[0], 1.0, 0], [0.96, 0.28, 0], distance=1.5, seconds=2.2)
    return lv
