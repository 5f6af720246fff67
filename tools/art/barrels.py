"""assets/models/barrels.glb: a wooden barrel and the spring board the barrels stand on.

Nodes: "Barrel" (a bellied oak barrel 0.6 m across and 0.8 m tall with two iron hoops, standing
upright; pivot at its centre, as it is a body that jumps) and "SpringBoard" (a board 1.8 x 0.06 x
1.4 m on coil springs, with warning stripes at its edge; pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402


def build():
    oak = style.material("Staves", "#b5651d", 0.7, texture="wood.png")
    hoop = style.material("Hoops", "#3d3d3d", 0.45, metallic=0.6)
    lid = style.material("Lid", "#8b4513", 0.75, texture="wood.png")
    belly = [(-0.4, 0), (-0.4, 0.25), (-0.39, 0.265), (-0.25, 0.29), (0.0, 0.305), (0.25, 0.29), (0.39, 0.265),
             (0.4, 0.25), (0.4, 0)]
    parts = [style.shape("Staves", lathe((0, 0, 0), (0, 0, 1), belly, 24), oak)]
    for z in (-0.26, 0.26, -0.36, 0.36):
        r = 0.292 if abs(z) < 0.3 else 0.272
        parts.append(style.torus("Hoop%d" % round(z * 100), r, 0.018, (0, 0, z), hoop, segments=32, sides=6,
                                 scale=(1, 1, 1.4)))
    parts.append(style.cylinder("Lid", 0.235, 0.02, (0, 0, 0.395), lid, round=0.0, vertices=24))
    parts.append(style.sphere("Bung", 0.03, (0, -0.3, 0.05), lid, scale=(1, 0.5, 1), segments=10, rings=6))
    style.join("Barrel", parts, smooth_angle=50)

    board = style.material("Board", "#5f7a6b", 0.6)
    stripes = style.material("BoardStripes", "#ffffff", 0.5, texture="stripes.png")
    steel = style.material("Springs", "steel", 0.3, metallic=0.8)
    spring_board = [style.box("Board", (1.8, 1.4, 0.04), (0, 0, 0.04), board, 0.015),
                    style.box("Edge", (1.8, 0.06, 0.03), (0, -0.68, 0.045), stripes, 0.01)]
    for x in (-0.75, 0.0, 0.75):
        coil = [(x + 0.06 * math.cos(2 * math.pi * i / 10), -0.72 + 0.06 * math.sin(2 * math.pi * i / 10),
                 0.002 + 0.0012 * i) for i in range(21)]
        spring_board.append(style.shape("Spring%d" % round(x * 10), style.tube(coil, 0.008, 5), steel))
    style.join("SpringBoard", spring_board)
    return {"Barrel": (0, 0, 0.46)}


if __name__ == "__main__":
    style.main(build)
