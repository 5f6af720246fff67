"""assets/models/beehive.glb: a leafy tree with a beehive hanging from its branch, and its bees.

Nodes: "Tree" (a trunk 1.5 m to the left of its pivot, a bough reaching over the pivot at 3.8 m
and a round crown of leaves; pivot on the floor under the hive), "Beehive" (a striped papery hive
0.75 m tall with its hole at the front; pivot at its top, where it hangs) and "Bee" (a fat
striped bee with two wings, 0.14 m long; pivot at its middle).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

BOUGH = 3.8
TRUNK_X = -1.5


def build():
    bark = style.material("Bark", "#8a5a34", 0.9)
    leaves = [style.material("Leaves", "#5fae4a", 0.8), style.material("LeavesLight", "#7cc35a", 0.8),
              style.material("LeavesDark", "#478f3c", 0.8)]
    tree = [style.shape("Trunk", lathe((TRUNK_X, 0, 0), (0, 0, 1), [(0, 0), (0, 0.26), (0.3, 0.2), (4.3, 0.15), (4.6, 0)], 20),
                        bark)]
    bough = [(TRUNK_X + 0.05, 0, 3.4), (TRUNK_X + 0.6, 0, 3.75), (-0.3, 0, BOUGH + 0.05), (0.45, 0, BOUGH + 0.1)]
    tree.append(style.shape("Bough", style.tube(bough, 0.09, 10), bark))
    tree.append(style.cylinder("Stalk", 0.035, 0.16, (0, 0, BOUGH - 0.06), bark, round=0.01, vertices=10))
    for i in range(9):
        a = 2 * math.pi * i / 9
        r = 0.55 + 0.25 * style.hash01(5, i)
        c = (TRUNK_X + 0.25 + math.cos(a) * r * 0.85, 0.15 + math.sin(a) * 0.3, 4.55 + math.sin(a) * r * 0.55)
        tree.append(style.sphere("Leaf%d" % i, 0.45 + 0.15 * style.hash01(6, i), c, leaves[i % 3], segments=16, rings=10))
    tree.append(style.sphere("LeafTop", 0.6, (TRUNK_X + 0.25, 0.2, 4.7), leaves[1], segments=16, rings=10))
    style.join("Tree", tree)

    paper = [style.material("Hive", "#e0b25a", 0.85), style.material("HiveBand", "#c8913e", 0.85)]
    hole = style.material("HiveHole", "#3a2612", 0.9)
    hive = []
    rings = 6
    for i in range(rings):
        t = (i + 0.5) / rings
        r = 0.12 + 0.26 * math.sin(math.pi * min(1.0, t * 1.05))
        z = -0.06 - t * 0.66
        hive.append(style.torus("Ring%d" % i, r, 0.075, (0, 0, z), paper[i % 2], segments=28, sides=10, scale=(1, 1, 1.1)))
    hive.append(style.shape("Core", lathe((0, 0, -0.02), (0, 0, -1), [(0, 0), (0.02, 0.12), (0.3, 0.3), (0.55, 0.3),
                                                                        (0.72, 0.12), (0.76, 0)], 24), paper[0]))
    hive.append(style.sphere("Hole", 0.07, (0, -0.33, -0.45), hole, scale=(1, 0.4, 0.8), segments=14, rings=8))
    style.join("Beehive", hive)

    yellow = style.material("BeeYellow", "#ffcc1f", 0.5)
    black = style.material("BeeBlack", "#2a2220", 0.5)
    wing = style.material("Wing", "#e8f4ff", 0.2)
    bee = [style.sphere("Body", 0.05, (0, 0, 0), yellow, scale=(1.4, 1, 1), segments=14, rings=9),
           style.sphere("Head", 0.035, (0.065, 0, 0.01), black, segments=12, rings=8),
           style.torus("Stripe1", 0.046, 0.012, (-0.01, 0, 0), black, rot=(0, 90, 0), segments=16, sides=6),
           style.torus("Stripe2", 0.04, 0.012, (-0.04, 0, 0), black, rot=(0, 90, 0), segments=16, sides=6)]
    for side in (-1, 1):
        bee.append(style.sphere("Wing%d" % side, 0.04, (0, side * 0.035, 0.05), wing, scale=(0.8, 0.5, 0.15), segments=10,
                                rings=6, rot=(side * 25, 0, 0)))
    style.join("Bee", bee)


if __name__ == "__main__":
    style.main(build)
