"""assets/models/hourglass.glb: a giant hourglass, and the sand that floods out of it.

Nodes: "HourGlass" (an hourglass 2.4 m tall: two glass bulbs in a turned wooden frame of two
discs and three spindles, the upper bulb full of sand; pivot bottom centre) and "SandPile" (a
wide heap of sand 2.4 m across and 0.7 m high; pivot at its middle on the floor).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

HIGH = 2.4


def build():
    wood = style.material("FrameWood", "wood_dark", 0.6, texture="wood.png")
    glass = style.material("Glass", "#d8eef6", 0.05)
    sand = style.material("Sand", "#e8c77a", 0.9)
    parts = [style.cylinder("Base", 0.62, 0.14, (0, 0, 0.07), wood, round=0.04, vertices=40),
             style.cylinder("Top", 0.62, 0.14, (0, 0, HIGH - 0.07), wood, round=0.04, vertices=40)]
    for i in range(3):
        a = 2 * math.pi * (i + 0.25) / 3
        x, y = math.cos(a) * 0.5, math.sin(a) * 0.5
        parts.append(style.shape("Spindle%d" % i, lathe((x, y, 0.14), (0, 0, 1), [
            (0, 0.05), (0.1, 0.07), (0.3, 0.04), (1.06, 0.05), (1.8, 0.04), (2.02, 0.07), (2.12, 0.05)], 12), wood))
    bulb = [(0, 0.0), (0.02, 0.3), (0.3, 0.42), (0.7, 0.3), (0.98, 0.05), (1.0, 0.04)]
    parts.append(style.shape("LowerBulb", lathe((0, 0, 0.14), (0, 0, 1), bulb, 32), glass))
    parts.append(style.shape("UpperBulb", lathe((0, 0, HIGH - 0.14), (0, 0, -1), bulb, 32), glass))
    parts.append(style.shape("UpperSand", lathe((0, 0, HIGH - 0.2), (0, 0, -1), [(0, 0.0), (0.02, 0.26), (0.28, 0.36),
                                                                                (0.6, 0.24), (0.82, 0.04), (0.84, 0)], 24),
                             sand))
    parts.append(style.shape("LowerSand", lathe((0, 0, 0.16), (0, 0, 1), [(0, 0.0), (0.0, 0.22), (0.1, 0.1), (0.16, 0)], 24),
                             sand))
    style.join("HourGlass", parts)
    style.join("SandPile", [style.pebble("Heap", (2.4, 1.4, 0.7), (0, 0, 0), sand, seed=31, lumpy=0.1),
                            style.pebble("Heap2", (1.2, 0.9, 0.45), (0.6, 0.2, 0.3), sand, seed=32, lumpy=0.15)])


if __name__ == "__main__":
    style.main(build)
