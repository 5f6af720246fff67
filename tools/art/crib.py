"""assets/models/crib.glb: a big baby and its crib.

Nodes: "Crib" (a white wooden crib 1.8 m long with bars all round, a pale blue mattress 0.5 m up
and a brass pull handle on its right-hand post, 1.2 m up; pivot bottom centre) and "Baby" (a
giant baby 1.6 m tall sitting up, in a nappy, with a curl of hair, button eyes and a dummy, its
arms up to grab; a skin-modifier body over a stick skeleton; pivot under its seat).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

LENGTH, DEPTH, HEIGHT = 1.8, 0.9, 1.25
HANDLE = (LENGTH / 2 + 0.07, -DEPTH / 2, 1.2)


def build():
    paint = style.material("CribPaint", "white", 0.55)
    wood = style.material("CribWood", "wood_light", 0.6, texture="wood.png")
    mattress = style.material("CribMattress", "#9fd0ef", 0.8)
    brass = style.material("CribBrass", "#e0b04a", 0.3, metallic=0.8)
    hx, hy = LENGTH / 2, DEPTH / 2
    crib = []
    for x in (-hx, hx):
        for y in (-hy, hy):
            crib.append(style.cylinder("Post%d%d" % (x > 0, y > 0), 0.06, HEIGHT + 0.1, (x, y, (HEIGHT + 0.1) / 2), paint,
                                       round=0.02, vertices=14))
            crib.append(style.sphere("Finial%d%d" % (x > 0, y > 0), 0.08, (x, y, HEIGHT + 0.13), wood, segments=14, rings=8))
    for y in (-hy, hy):
        for z in (0.42, HEIGHT - 0.03):
            crib.append(style.box("RailX%d%d" % (y > 0, z > 1), (LENGTH, 0.07, 0.08), (0, y, z), wood, 0.025))
        n = 13
        for i in range(1, n):
            x = -hx + LENGTH * i / n
            crib.append(style.cylinder("BarX%d%d" % (y > 0, i), 0.022, HEIGHT - 0.45, (x, y, 0.42 + (HEIGHT - 0.45) / 2), paint,
                                       round=0.0, vertices=8))
    for x in (-hx, hx):
        crib.append(style.box("End%d" % (x > 0), (0.07, DEPTH, 0.34), (x, 0, HEIGHT - 0.2), wood, 0.03))
        for i in range(1, 5):
            y = -hy + DEPTH * i / 5
            crib.append(style.cylinder("BarY%d%d" % (x > 0, i), 0.022, 0.5, (x, y, 0.67), paint, round=0.0, vertices=8))
    crib.append(style.box("Mattress", (LENGTH - 0.1, DEPTH - 0.1, 0.16), (0, 0, 0.5), mattress, 0.06))
    crib.append(style.box("Base", (LENGTH, DEPTH, 0.05), (0, 0, 0.4), wood, 0.02))
    # The pull handle: a brass loop on the right-hand front post.
    cx, cy, cz = HANDLE
    crib.append(style.torus("Handle", 0.09, 0.025, (cx + 0.03, cy, cz), brass, rot=(90, 0, 0), segments=18, sides=8))
    crib.append(style.cylinder("HandleBoss", 0.04, 0.1, (cx - 0.04, cy, cz), brass, axis="X", round=0.01, vertices=10))
    style.join("Crib", crib)

    skin = style.material("BabySkin", "#ffc9a8", 0.65)
    nappy = style.material("Nappy", "#fbfbff", 0.8)
    hair = style.material("BabyHair", "#e8b04a", 0.7)
    eye = style.material("BabyEye", "#1b1b22", 0.15)
    shine = style.material("BabyShine", "white", 0.2)
    cheek = style.material("BabyCheek", "#ff8f95", 0.7)
    dummy = style.material("Dummy", "#4fb4e8", 0.4)
    pts = [(0, 0, 0.25), (0, 0, 0.5), (0, 0, 0.76), (0, 0, 0.92),
           (0.2, -0.05, 0.2), (0.28, -0.38, 0.16), (0.28, -0.55, 0.16),
           (-0.2, -0.05, 0.2), (-0.28, -0.38, 0.16), (-0.28, -0.55, 0.16),
           (0.27, 0, 0.82), (0.48, -0.08, 0.7), (0.6, -0.2, 0.92),
           (-0.27, 0, 0.82), (-0.48, -0.08, 0.7), (-0.6, -0.2, 0.92)]
    edges = [(0, 1), (1, 2), (2, 3), (0, 4), (4, 5), (5, 6), (0, 7), (7, 8), (8, 9),
             (2, 10), (10, 11), (11, 12), (2, 13), (13, 14), (14, 15)]
    radii = [0.3, 0.36, 0.3, 0.14, 0.15, 0.12, 0.12, 0.15, 0.12, 0.12, 0.11, 0.09, 0.1, 0.11, 0.09, 0.1]
    baby = [style.skin("BabyBody", pts, edges, radii, skin)]
    baby.append(style.sphere("Nappy", 0.36, (0, 0, 0.22), nappy, scale=(1.05, 0.95, 0.62), segments=22, rings=12))
    baby.append(style.sphere("Head", 0.38, (0, 0, 1.25), skin, scale=(1.0, 0.95, 0.95), segments=24, rings=14))
    for s in (-1, 1):
        baby.append(style.sphere("Ear%d" % s, 0.08, (s * 0.37, 0.02, 1.25), skin, scale=(0.5, 0.8, 1), segments=10, rings=6))
        baby.append(style.sphere("Eye%d" % s, 0.065, (s * 0.14, -0.33, 1.32), eye, segments=14, rings=8))
        baby.append(style.sphere("Shine%d" % s, 0.02, (s * 0.14 + 0.025, -0.385, 1.35), shine, segments=8, rings=5))
        baby.append(style.sphere("Cheek%d" % s, 0.07, (s * 0.24, -0.29, 1.16), cheek, scale=(1, 0.5, 0.7), segments=12,
                                 rings=6))
        baby.append(style.sphere("Foot%d" % s, 0.12, (s * 0.28, -0.62, 0.17), skin, scale=(0.8, 1.1, 0.8), segments=12,
                                 rings=8))
        baby.append(style.sphere("Fist%d" % s, 0.11, (s * 0.6, -0.22, 0.98), skin, segments=12, rings=8))
    baby.append(style.cylinder("DummyShield", 0.09, 0.03, (0, -0.37, 1.12), dummy, axis="Y", round=0.01, vertices=16))
    baby.append(style.torus("DummyRing", 0.06, 0.015, (0, -0.41, 1.08), dummy, rot=(90, 0, 0), segments=14, sides=6))
    curl = [(0.0, 0.0, 1.6), (0.03, -0.04, 1.68), (0.1, -0.05, 1.7), (0.12, -0.02, 1.64), (0.07, 0.0, 1.62)]
    baby.append(style.shape("Curl", style.tube(curl, 0.035, 8), hair))
    style.join("Baby", baby)
    return {"Crib": (-2.2, 0, 0)}


if __name__ == "__main__":
    style.main(build)
