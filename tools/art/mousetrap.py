"""assets/models/mousetrap.glb: a giant spring mousetrap with its cheese.

Nodes: "TrapBase" (a wooden board 2.4 x 0.12 x 1.3 m with the coiled spring and staples on its
hinge line; pivot bottom centre), "TrapBait" (a wedge of cheese, 0.35 x 0.2 x 0.3 m; pivot bottom
centre, 0.65 m left of the base's centre) and "TrapBar" (the snapping bar: a steel loop reaching
1.1 m to the right of its hinge and 1.16 m across; pivot on the hinge, 0.2 m above the base's
centre; it snaps over about the camera's view axis, through 180 degrees onto the bait side).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

HINGE = 0.2


def build():
    board = style.material("Board", "#c9a06a", 0.75, texture="wood.png")
    steel = style.material("Wire", "steel", 0.3, metallic=0.8)
    copper = style.material("Plate", "#d49a4a", 0.35, metallic=0.6)
    base = [style.box("Board", (2.4, 1.3, 0.12), (0, 0, 0.06), board, 0.03),
            style.box("BaitPlate", (0.5, 0.4, 0.02), (-0.65, 0, 0.13), copper, 0.01)]
    # Two coils either side of the middle, wound about the hinge line.
    for side in (-1, 1):
        coil = []
        for i in range(72):
            a = 2 * math.pi * i / 18
            y = side * (0.18 + 0.2 * i / 72)
            coil.append((0.09 * math.cos(a), y, HINGE + 0.09 * math.sin(a)))
        base.append(style.shape("Coil%d" % side, style.tube(coil, 0.022, 6), steel))
        base.append(style.box("Staple%d" % side, (0.06, 0.06, 0.14), (0.0, side * 0.6, 0.17), steel, 0.02))
    base.append(style.cylinder("HingeRod", 0.025, 1.25, (0, 0, HINGE), steel, axis="Y", round=0.01, vertices=12))
    base.append(style.box("Catch", (0.8, 0.04, 0.03), (-0.3, 0.0, 0.14), steel, 0.01))
    style.join("TrapBase", base, smooth_angle=50)

    cheese = style.material("Cheese", "cheese", 0.6)
    holes = style.material("CheeseHoles", "#e0a820", 0.7)
    # A wedge: a triangle in plan, rounded a little at the edges.
    tri = [(-0.17, -0.15), (0.18, -0.15), (-0.17, 0.15)]
    verts = [(x, y, 0.0) for x, y in tri] + [(x, y, 0.2) for x, y in tri]
    faces = [(0, 2, 1), (3, 4, 5), (0, 1, 4, 3), (1, 2, 5, 4), (2, 0, 3, 5)]
    wedge = style.from_data("Wedge", verts, faces, cheese, at=(-0.65, 0, 0.12))
    style.bevel(wedge, 0.025, 2, 30)
    parts = [wedge]
    for i, (x, y, z, r) in enumerate([(-0.62, -0.151, 0.22, 0.035), (-0.7, -0.151, 0.27, 0.025), (-0.55, -0.151, 0.18, 0.02)]):
        parts.append(style.sphere("Hole%d" % i, r, (x, y, z), holes, scale=(1, 0.3, 1), segments=10, rings=6))
    style.join("TrapBait", parts, pivot=(-0.65, 0, 0.12), smooth_angle=40)

    bar = []
    loop = [(0.0, -0.58, HINGE), (1.05, -0.58, HINGE), (1.1, -0.53, HINGE), (1.1, 0.53, HINGE), (1.05, 0.58, HINGE),
            (0.0, 0.58, HINGE)]
    bar.append(style.shape("Loop", style.tube(loop, 0.05, 10), steel))
    style.join("TrapBar", bar, pivot=(0, 0, HINGE), smooth_angle=50)


if __name__ == "__main__":
    style.main(build)
