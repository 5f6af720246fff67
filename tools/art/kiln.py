"""assets/models/kiln.glb: a brick kiln roaring with fire.

Nodes: "Kiln" (a domed brick kiln 1.8 m wide and 2.0 m tall on a stone plinth, a chimney at its
back, its arched mouth facing the camera, 0.2 m in front of the pivot; pivot bottom centre),
"KilnFire" (the flames in the mouth, glowing; pivot at the same bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

MOUTH_Y, MOUTH_W, MOUTH_H, MOUTH_BOTTOM = -0.78, 0.9, 0.95, 0.35


def kiln():
    brick = style.material("KilnClay", "brick", 0.8)
    stone = style.material("KilnStone", "stone", 0.85)
    soot = style.material("KilnSoot", "#1d1b1a", 0.9)
    iron = style.material("KilnIron", "iron", 0.4, metallic=0.8)
    dome = [(0.0, 0.0), (0.0, 0.9), (0.9, 0.9), (1.3, 0.78), (1.6, 0.55), (1.8, 0.28), (1.86, 0.0)]
    parts = [style.box("Plinth", (2.0, 1.8, 0.3), (0, 0.1, 0.15), stone, 0.05),
             style.shape("Dome", lathe((0, 0.1, 0.3), (0, 0, 1), dome, 40), brick),
             style.cylinder("Chimney", 0.18, 0.9, (0.35, 0.45, 2.0), brick, round=0.03, vertices=20),
             style.torus("ChimneyLip", 0.18, 0.04, (0.35, 0.45, 2.45), stone, segments=20, sides=8)]
    # The arched mouth: a sooty recess framed by a stone arch.
    r = MOUTH_W / 2
    parts.append(style.box("Recess", (MOUTH_W, 0.1, MOUTH_H - r), (0, MOUTH_Y + 0.02, MOUTH_BOTTOM + (MOUTH_H - r) / 2),
                           soot, 0.01))
    parts.append(style.cylinder("RecessTop", r, 0.1, (0, MOUTH_Y + 0.02, MOUTH_BOTTOM + MOUTH_H - r), soot, axis="Y",
                                round=0.0, vertices=32))
    for i in range(9):
        a = math.pi * i / 8
        parts.append(style.box("Arch%d" % i, (0.2, 0.14, 0.16),
                               (math.cos(a) * (r + 0.08), MOUTH_Y - 0.02, MOUTH_BOTTOM + MOUTH_H - r + math.sin(a) * (r + 0.08)),
                               stone, 0.03, rot=(0, -math.degrees(a) + 90, 0)))
    for sx in (-1, 1):
        parts.append(style.box("Jamb%d" % sx, (0.16, 0.14, MOUTH_H - r), (sx * (r + 0.08), MOUTH_Y - 0.02,
                                                                       MOUTH_BOTTOM + (MOUTH_H - r) / 2), stone, 0.03))
    parts.append(style.box("Sill", (MOUTH_W + 0.4, 0.3, 0.08), (0, MOUTH_Y - 0.08, MOUTH_BOTTOM - 0.03), iron, 0.02))
    style.join("Kiln", parts, smooth_angle=45)


def fire():
    hot = style.material("KilnFlame", "lava_hot", 0.3, emission="lava_hot", emission_strength=3.0)
    flame = style.material("KilnFlameRed", "lava", 0.3, emission="lava", emission_strength=2.5)
    parts = [style.box("Embers", (MOUTH_W - 0.1, 0.05, 0.12), (0, MOUTH_Y - 0.05, MOUTH_BOTTOM + 0.06), flame, 0.03)]
    for i, (x, h) in enumerate([(-0.3, 0.35), (-0.12, 0.55), (0.05, 0.65), (0.22, 0.5), (0.34, 0.32)]):
        tongue = [(0.0, 0), (0.02, 0.09), (h * 0.4, 0.075), (h * 0.8, 0.035), (h, 0)]
        parts.append(style.shape("Tongue%d" % i, lathe((x, MOUTH_Y - 0.06, MOUTH_BOTTOM + 0.05), (0, 0, 1), tongue, 12,
                                                       squash=(1.0, 0.5)), hot if i % 2 else flame))
    style.join("KilnFire", parts, smooth_angle=60)


def build():
    kiln()
    fire()


if __name__ == "__main__":
    style.main(build)
