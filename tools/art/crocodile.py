"""assets/models/crocodile.glb: a crocodile and the pond it waits in.

Nodes: "CrocBody" (a crocodile 2.3 m long facing +X: a skin-modifier body over a stick skeleton,
subdivided, with its upper jaw, teeth, eyes and the scutes down its back; pivot on the ground under
its belly), "CrocJaw" (the lower jaw with its teeth; pivot at the hinge, 0.45 m ahead of the body's
pivot and 0.24 m up) and "Pond" (a pond of green water 3.6 m across ringed with reeds and cattails;
pivot at its middle on the floor).
"""
import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

HINGE = (0.45, 0.0, 0.24)


def teeth(prefix, x0, x1, z, down, mat):
    out = []
    for i in range(7):
        x = x0 + (x1 - x0) * i / 6
        for side in (-1, 1):
            w = 0.075 - 0.035 * i / 6
            out.append(style.cylinder("%s%d_%d" % (prefix, i, side), 0.018, 0.06, (x, side * w, z), mat, round=0.0,
                                      vertices=8, radius2=0.002, rot=(180 if down else 0, 0, 0)))
    return out


def build():
    hide = style.material("CrocSkin", "#4f9a3c", 0.6)
    belly = style.material("CrocBelly", "#c9dd8a", 0.7)
    tooth = style.material("Tooth", "white", 0.3)
    eye = style.material("CrocEye", "#ffd23f", 0.3)
    pupil = style.material("Pupil", "black", 0.3)
    mouth = style.material("Mouth", "#d8556a", 0.6)
    spine = [(-1.3, 0, 0.16), (-0.85, 0, 0.2), (-0.4, 0, 0.26), (0.0, 0, 0.28), (0.35, 0, 0.3), (0.62, 0, 0.32),
             (1.02, 0, 0.29)]
    radii = [(0.03, 0.03), (0.1, 0.08), (0.22, 0.15), (0.26, 0.17), (0.18, 0.13), (0.13, 0.1), (0.07, 0.05)]
    points, edges = list(spine), [(i, i + 1) for i in range(len(spine) - 1)]
    for hip, side in ((-0.38, -1), (-0.38, 1), (0.2, -1), (0.2, 1)):
        a = len(points)
        points += [(hip, side * 0.2, 0.22), (hip + 0.05, side * 0.34, 0.1), (hip + 0.12, side * 0.38, 0.03)]
        edges += [(spine.index((-0.4, 0, 0.26)) if hip < 0 else spine.index((0.0, 0, 0.28)), a), (a, a + 1), (a + 1, a + 2)]
        radii += [(0.07, 0.07), (0.05, 0.05), (0.06, 0.03)]
    body = [style.skin("Body", points, edges, radii, hide)]
    body.append(style.sphere("Belly", 0.2, (-0.1, 0, 0.14), belly, scale=(2.6, 1.0, 0.45), segments=20, rings=10))
    for side in (-1, 1):
        body.append(style.sphere("Eye%d" % side, 0.06, (0.58, side * 0.09, 0.44), eye, segments=14, rings=9))
        body.append(style.sphere("Pupil%d" % side, 0.03, (0.61, side * 0.1, 0.46), pupil, scale=(0.5, 1, 1.3), segments=10,
                                 rings=6))
        body.append(style.sphere("Nostril%d" % side, 0.02, (1.02, side * 0.03, 0.34), pupil, segments=8, rings=5))
    body.append(style.sphere("Palate", 0.1, (0.78, 0, 0.25), mouth, scale=(2.6, 0.8, 0.3), segments=14, rings=8))
    body += teeth("Upper", 0.55, 1.0, 0.22, True, tooth)
    for i in range(9):
        x = -1.0 + 0.17 * i
        body.append(style.pebble("Scute%d" % i, (0.08, 0.06, 0.07), (x, 0, 0.26 + 0.16 * math.sin(math.pi * (i + 1) / 10)),
                                 hide, seed=i, lumpy=0.1))
    style.join("CrocBody", body)

    hx, hy, hz = HINGE
    jaw = [style.skin("Jaw", [(hx, 0, hz), (0.75, 0, hz - 0.04), (1.0, 0, hz - 0.05)], [(0, 1), (1, 2)],
                [(0.1, 0.05), (0.08, 0.04), (0.05, 0.03)], hide)]
    jaw.append(style.sphere("Tongue", 0.07, (0.7, 0, hz - 0.01), mouth, scale=(2.6, 0.9, 0.3), segments=14, rings=8))
    jaw += teeth("Lower", 0.58, 0.97, hz + 0.02, False, tooth)
    style.join("CrocJaw", jaw, pivot=HINGE)

    water = style.material("PondWater", "#3d9a8c", 0.15)
    shallows = style.material("PondShallows", "#69bba8", 0.2)
    mud = style.material("PondMud", "#7a6a4a", 0.9)
    reed = style.material("Reed", "#6b9a3a", 0.7)
    cattail = style.material("Cattail", "#6a4328", 0.8)
    pond = [style.pebble("Bank", (3.8, 1.9, 0.08), (0, 0, 0), mud, seed=11, lumpy=0.08),
            style.pebble("Shallows", (3.5, 1.7, 0.08), (0, 0, 0.01), shallows, seed=12, lumpy=0.06),
            style.pebble("Water", (3.2, 1.5, 0.08), (0, 0, 0.02), water, seed=13, lumpy=0.05)]
    for i in range(8):
        a = math.pi * (0.55 + 0.9 * i / 7) if i < 4 else math.pi * (1.55 + 0.9 * (i - 4) / 3)
        x, y = math.cos(a) * 1.75, math.sin(a) * 0.85 + 0.35
        h = 0.7 + 0.35 * style.hash01(20, i)
        pond.append(style.cylinder("Reed%d" % i, 0.018, h, (x, y, h / 2), reed, round=0.0, vertices=8))
        pond.append(style.cylinder("Cattail%d" % i, 0.04, 0.16, (x, y, h + 0.02), cattail, round=0.015, vertices=10))
    style.join("Pond", pond)


if __name__ == "__main__":
    style.main(build)
