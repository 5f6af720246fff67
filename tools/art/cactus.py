"""assets/models/cactus.glb: a giant potted cactus bristling with spines.

Node: "Cactus" (terracotta pot 1.2 m wide, a ribbed trunk 0.9 m thick standing 2.6 m tall, an arm
to each side, white spines and a flower on top; pivot bottom centre).
"""
import math
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

RIBS = 10


def ribbed(name, base, axis, length, radius, mat, segments=40):
    """A rounded cactus stem: a capsule with soft ribs along it."""
    profile = [(0, radius * 0.7)] + [(length * t, radius * (1 - (max(0.0, t - 0.8) / 0.2) ** 2) ** 0.5 if t < 1 else 0)
                                    for t in (0.02, 0.2, 0.5, 0.8, 0.88, 0.94, 0.98, 1.0)]
    verts, faces = lathe(base, axis, profile, segments)
    origin, w = Vector(base), Vector(axis).normalized()
    out = []
    for v in verts:
        d = v - origin
        along = d.dot(w)
        across = d - w * along
        if across.length > 1e-6:
            a = math.atan2(across.y, across.x) if abs(w.z) > 0.5 else math.atan2(across.z, across.y)
            across = across * (1 + 0.07 * math.cos(a * RIBS))
        out.append(origin + w * along + across)
    return style.from_data(name, [tuple(v) for v in out], faces, mat)


def spines(prefix, base, axis, length, radius, mat, rows, start):
    parts = []
    origin, w = Vector(base), Vector(axis).normalized()
    u, v, _ = style.frame(w)
    for i in range(rows):
        t = 0.12 + 0.7 * i / max(1, rows - 1)
        for k in range(RIBS // 2):
            a = 2 * math.pi * (2 * k + (i % 2)) / RIBS
            out = u * math.cos(a) + v * math.sin(a)
            p = origin + w * (length * t) + out * radius * 1.05
            tip = [(0, 0), (0, 0.018), (0.16, 0)]
            parts.append(style.shape("%sSpine%d_%d" % (prefix, i, k), lathe(p, out + w * 0.35, tip, 5), mat))
    return parts


def build():
    green = style.material("Cactus", "cactus", 0.7)
    spine = style.material("Spines", "spine", 0.5)
    pot = style.material("Pot", "terracotta", 0.8)
    soil = style.material("Soil", "#5a3b26", 0.95)
    petal = style.material("Flower", "#ff5fa2", 0.6)
    middle = style.material("FlowerMiddle", "yellow", 0.6)
    pot_profile = [(0, 0), (0, 0.5), (0.02, 0.52), (0.24, 0.58), (0.26, 0.62), (0.34, 0.62), (0.36, 0.58),
                   (0.36, 0)]
    parts = [style.shape("Pot", lathe((0, 0, 0), (0, 0, 1), pot_profile, 32, squash=(1.0, 0.82)), pot),
             style.cylinder("Soil", 0.56, 0.04, (0, 0, 0.33), soil, round=0.0, vertices=32)]
    parts[-1].scale = (1, 0.82, 1)
    parts.append(ribbed("Trunk", (0, 0, 0.3), (0, 0, 1), 2.3, 0.42, green))
    parts += spines("Trunk", (0, 0, 0.3), (0, 0, 1), 2.3, 0.42, spine, 8, 0)
    for side, (h, reach, up, r) in ((1, (1.2, 0.55, 0.75, 0.2)), (-1, (1.6, 0.45, 0.55, 0.17))):
        elbow = (side * reach, 0, h)
        parts.append(ribbed("ArmOut%d" % side, (side * 0.3, 0, h), (side, 0, 0.15), reach - 0.2, r, green))
        parts.append(ribbed("ArmUp%d" % side, elbow, (0, 0, 1), up, r, green))
        parts.append(style.sphere("Elbow%d" % side, r * 1.02, elbow, green, segments=20, rings=10))
        parts += spines("Arm%d" % side, elbow, (0, 0, 1), up, r, spine, 3, 0)
    for i in range(6):
        a = 2 * math.pi * i / 6
        parts.append(style.sphere("Petal%d" % i, 0.07, (math.cos(a) * 0.08, math.sin(a) * 0.08 - 0.05, 2.62), petal,
                                  scale=(1, 1, 0.5), segments=10, rings=6))
    parts.append(style.sphere("FlowerMiddle", 0.05, (0, -0.05, 2.64), middle, segments=10, rings=6))
    style.join("Cactus", parts, smooth_angle=70)


if __name__ == "__main__":
    style.main(build)
