"""assets/models/blades.glb: a ring of four spinning blades on a stand.

Nodes: "BladeStand" (a weighted base, a column and the ring, 1.5 m across, facing the camera;
pivot bottom centre) and "Blades" (the hub and four curved steel blades in the ring's plane;
pivot at the hub, 1.45 m above the stand's pivot; they spin about the camera's view axis).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

HUB = 1.45
RING = 0.75


def blade(name, turn, mat, edge_mat):
    """A flat sickle: wide at the hub, sweeping to a point near the ring."""
    outline = []
    for i in range(9):
        t = i / 8
        r = 0.1 + t * 0.56
        a = math.radians(turn) + t * 0.55
        w = 0.11 * (1 - t) ** 0.8 + 0.005
        outline.append((r, a, w))
    top, bottom = [], []
    for r, a, w in outline:
        c, s = math.cos(a), math.sin(a)
        n = (-s, c)
        top.append((r * c + n[0] * w, r * s + n[1] * w))
        bottom.append((r * c - n[0] * w * 0.4, r * s - n[1] * w * 0.4))
    ring = bottom + top[::-1]
    verts = [(x, -0.02, z + HUB) for x, z in ring] + [(x, 0.02, z + HUB) for x, z in ring]
    n = len(ring)
    faces = [tuple(range(n)), tuple(range(2 * n - 1, n - 1, -1))]
    faces += [(i, (i + 1) % n, n + (i + 1) % n, n + i) for i in range(n)]
    body = style.from_data(name, verts, faces, mat)
    style.bevel(body, 0.012, 2, 30)
    edge = [(x, 0, z + HUB) for x, z in top]
    return [body, style.shape(name + "Edge", style.tube(edge, 0.012, 4), edge_mat)]


def build():
    frame = style.material("Frame", "purple", 0.45)
    base = style.material("Base", "#5b4e73", 0.6)
    bolt = style.material("Bolts", "steel", 0.3, metallic=0.7)
    stand = [style.cylinder("Foot", 0.5, 0.16, (0, 0, 0.08), base, round=0.05, vertices=32, rot=(0, 0, 0)),
             style.box("Column", (0.26, 0.26, HUB - RING), (0, 0.12, (HUB - RING) / 2 + 0.1), frame, 0.06),
             style.torus("Ring", RING, 0.07, (0, 0, HUB), frame, rot=(90, 0, 0), segments=48, sides=12),
             style.box("Bracket", (0.34, 0.2, 0.16), (0, 0.1, HUB - RING), frame, 0.05)]
    for i in range(8):
        a = 2 * math.pi * (i + 0.5) / 8
        stand.append(style.sphere("Bolt%d" % i, 0.03, (math.cos(a) * RING, -0.07, HUB + math.sin(a) * RING), bolt,
                                  segments=10, rings=6))
    stand.append(style.cylinder("Axle", 0.05, 0.16, (0, 0.1, HUB), bolt, axis="Y", round=0.01, vertices=16))
    style.join("BladeStand", stand)

    steel = style.material("Blade", "steel", 0.25, metallic=0.85)
    edge = style.material("Edge", "chrome", 0.15, metallic=0.9)
    hub = style.material("Hub", "red", 0.4)
    parts = [style.cylinder("Hub", 0.13, 0.1, (0, -0.01, HUB), hub, axis="Y", round=0.03, vertices=24),
             style.cylinder("HubCap", 0.06, 0.14, (0, -0.02, HUB), steel, axis="Y", round=0.02, vertices=16)]
    for i in range(4):
        parts += blade("Blade%d" % i, i * 90, steel, edge)
    style.join("Blades", parts, pivot=(0, 0, HUB), smooth_angle=30)


if __name__ == "__main__":
    style.main(build)
