"""assets/models/windmill.glb: a windmill and its sails.

Nodes: "WindMill" (a round white tower 3.4 m tall with a red cap, a door and two windows; pivot
bottom centre) and "WindMillSails" (four lattice sails 1.9 m long on a hub, in the plane of the
screen, in front of the tower; pivot at the hub, 2.9 m up and 0.75 m before the tower's axis).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

HUB = (0.0, -0.75, 2.9)


def build():
    wall = style.material("MillWall", "white", 0.8)
    roof = style.material("MillRoof", "red", 0.6)
    wood = style.material("MillWood", "wood_dark", 0.7, texture="wood.png")
    glass = style.material("MillWindow", "#7fb6d9", 0.2)
    tower = [style.shape("Tower", lathe((0, 0, 0), (0, 0, 1), [(0, 0), (0, 0.75), (3.0, 0.55), (3.05, 0)], 32), wall),
             style.shape("Cap", lathe((0, 0, 2.95), (0, 0, 1), [(0, 0), (0, 0.68), (0.25, 0.62), (0.8, 0.2), (0.95, 0)], 32), roof),
             style.box("Door", (0.4, 0.08, 0.8), (0, -0.72, 0.4), wood, 0.04),
             style.box("WindowLow", (0.26, 0.06, 0.3), (0, -0.66, 1.5), glass, 0.03),
             style.box("WindowHigh", (0.22, 0.06, 0.26), (0, -0.6, 2.3), glass, 0.03),
             style.cylinder("Axle", 0.08, 0.5, (0, -0.5, 2.9), wood, axis="Y", round=0.02, vertices=16)]
    style.join("WindMill", tower)

    sail_cloth = style.material("SailCloth", "#f1e6cc", 0.9)
    sails = [style.cylinder("Hub", 0.16, 0.14, HUB, wood, axis="Y", round=0.04, vertices=20)]
    hx, hy, hz = HUB
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        d = (math.cos(a), math.sin(a))
        rot = (0, -math.degrees(a), 0)
        mid = 1.05
        sails.append(style.box("Spar%d" % k, (1.95, 0.05, 0.06), (hx + d[0] * 0.98, hy, hz + d[1] * 0.98), wood, 0.015,
                               rot=rot))
        perp = (-d[1], d[0])
        sails.append(style.box("Sail%d" % k, (1.3, 0.03, 0.4),
                               (hx + d[0] * mid + perp[0] * 0.22, hy - 0.02, hz + d[1] * mid + perp[1] * 0.22), sail_cloth,
                               0.02, rot=rot))
    style.join("WindMillSails", sails, pivot=HUB)


if __name__ == "__main__":
    style.main(build)
