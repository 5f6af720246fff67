"""assets/models/piranha_tank.glb: a big aquarium of hungry piranhas.

Nodes: "PiranhaTank" (the tank's frame without its glass: a wooden plinth, a black steel frame
1.9 m wide, 1.3 m tall (1.52 m with its plinth) and 1.0 m deep, gravel, stones and water weed inside, a warning sign low on the
front; pivot bottom centre), "Piranha" (one fish, 0.42 m long, facing +X, open jaws full of teeth;
pivot at its middle).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

WIDTH, DEPTH, HEIGHT, PLINTH = 1.9, 1.0, 1.3, 0.22


def tank():
    wood = style.material("Plinth", "wood_dark", 0.6, texture="wood.png")
    frame = style.material("TankFrame", "#2e3238", 0.35, metallic=0.6)
    gravel = style.material("Gravel", "#c9b48a", 0.9)
    stone = style.material("TankStone", "stone", 0.8)
    weed = style.material("Weed", "#3fae5a", 0.6)
    sign = style.material("TankSign", "yellow", 0.5)
    mark = style.material("SignMark", "black", 0.6)
    w, d = WIDTH / 2, DEPTH / 2
    parts = [style.box("Plinth", (WIDTH + 0.12, DEPTH + 0.12, PLINTH), (0, 0, PLINTH / 2), wood, 0.05)]
    # The frame: four posts and the two rims, thick enough to read at phone size.
    bar = 0.07
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(style.box("Post%d%d" % (sx, sy), (bar, bar, HEIGHT), (sx * w, sy * d, PLINTH + HEIGHT / 2),
                                   frame, 0.02))
    for z in (PLINTH + 0.02, PLINTH + HEIGHT):
        for sy in (-1, 1):
            parts.append(style.box("RimX%d%d" % (round(z * 100), sy), (WIDTH, bar, bar), (0, sy * d, z), frame, 0.02))
        for sx in (-1, 1):
            parts.append(style.box("RimY%d%d" % (round(z * 100), sx), (bar, DEPTH, bar), (sx * w, 0, z), frame, 0.02))
    # A bed of gravel, a few stones and weed swaying up from it.
    parts.append(style.box("Gravel", (WIDTH - 0.08, DEPTH - 0.08, 0.08), (0, 0, PLINTH + 0.06), gravel, 0.03))
    for i, (x, y, s) in enumerate([(-0.62, 0.2, 0.16), (0.55, 0.25, 0.2), (0.1, 0.3, 0.12), (-0.2, -0.2, 0.1)]):
        parts.append(style.pebble("Stone%d" % i, (s * 1.4, s, s * 0.8), (x, y, PLINTH + 0.1 + s * 0.3), stone, seed=i))
    for i, x in enumerate([-0.75, -0.5, 0.35, 0.72]):
        h = 0.5 + 0.3 * style.hash01(31, i)
        points = [(x + 0.06 * math.sin(k * 1.3 + i), 0.3, PLINTH + 0.1 + h * k / 6) for k in range(7)]
        parts.append(style.shape("Weed%d" % i, style.tube(points, 0.035, 6), weed))
    # The warning sign hanging on the front rim: a yellow plate with a fish's silhouette.
    sx, sz = w - 0.32, PLINTH + 0.2
    parts.append(style.box("Sign", (0.4, 0.03, 0.26), (sx, -d - 0.05, sz), sign, 0.03))
    parts.append(style.shape("SignFish", style.ellipsoid((sx + 0.03, -d - 0.07, sz), (0.1, 0.01, 0.06)), mark))
    parts.append(style.from_data("SignTail", [(sx - 0.07, -d - 0.07, sz), (sx - 0.15, -d - 0.07, sz + 0.06),
                                              (sx - 0.15, -d - 0.07, sz - 0.06)], [(0, 2, 1)], mark))
    style.join("PiranhaTank", parts, smooth_angle=45)


def piranha():
    body = style.material("PiranhaBody", "#6e7f8f", 0.4, metallic=0.2)
    belly = style.material("PiranhaBelly", "red", 0.5)
    fin = style.material("PiranhaFin", "#4a5866", 0.5)
    tooth = style.material("Tooth", "white", 0.3)
    eye = style.material("PiranhaEye", "lava_hot", 0.3, emission="lava_hot", emission_strength=0.6)
    pupil = style.material("Pupil", "black", 0.2)
    # A deep, flat body along +X (the head), its red belly a lower half-shell.
    profile = [(-0.18, 0), (-0.16, 0.05), (-0.08, 0.12), (0.02, 0.14), (0.1, 0.12), (0.16, 0.07), (0.2, 0)]
    parts = [style.shape("Body", lathe((0, 0, 0), (1, 0, 0), profile, 20, squash=(0.45, 1.0)), body),
             style.shape("Belly", lathe((0.01, 0, -0.045), (1, 0, 0), [(-0.13, 0), (-0.06, 0.09), (0.06, 0.1),
                                                                        (0.15, 0.05), (0.18, 0)], 16,
                                        squash=(0.5, 0.8)), belly)]
    tail = [(-0.17, 0, 0), (-0.3, 0, 0.11), (-0.26, 0, 0), (-0.3, 0, -0.11)]
    parts.append(style.from_data("Tail", [(x, y - 0.012, z) for x, y, z in tail] + [(x, y + 0.012, z) for x, y, z in tail],
                                 [(0, 1, 2, 3), (7, 6, 5, 4), (0, 4, 5, 1), (1, 5, 6, 2), (2, 6, 7, 3), (3, 7, 4, 0)], fin))
    parts.append(style.box("Dorsal", (0.12, 0.02, 0.08), (-0.02, 0, 0.15), fin, 0.008, rot=(0, -25, 0)))
    # Jaws agape: a row of teeth along each jaw.
    for i in range(5):
        x = 0.12 + 0.017 * i
        for sy in (-1, 1):
            y = sy * (0.035 - 0.005 * i)
            parts.append(style.cylinder("ToothUp%d%d" % (i, sy), 0.012, 0.04, (x, y, 0.01), tooth, round=0.0, vertices=6,
                                        radius2=0.0, rot=(180, 0, 0)))
            parts.append(style.cylinder("ToothDown%d%d" % (i, sy), 0.012, 0.04, (x, y, -0.04), tooth, round=0.0,
                                        vertices=6, radius2=0.0))
    for sy in (-1, 1):
        parts.append(style.sphere("Eye%d" % sy, 0.032, (0.08, sy * 0.055, 0.045), eye, segments=12, rings=8))
        parts.append(style.sphere("Pupil%d" % sy, 0.016, (0.095, sy * 0.08, 0.05), pupil, segments=10, rings=6))
    style.join("Piranha", parts, smooth_angle=40)


def build():
    tank()
    piranha()
    return {"Piranha": (0, -0.8, 0.8)}


if __name__ == "__main__":
    style.main(build)
