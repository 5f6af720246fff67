"""assets/models/giant_dart.glb: a giant dart, the stand it waits on and a dartboard.

Nodes: "Dart" (1.3 m long along +X, point to the right: a steel point, a red barrel, a shaft and
three flights; pivot at its middle, on the axis), "DartStand" (a turned wooden pedestal with a
cradle, its top 1.1 m up; pivot bottom centre), "DartBoard" (a board 1.7 m across on a post, its
face towards the camera, its centre 1.45 m up; pivot bottom centre of the post).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402


def dart():
    steel = style.material("DartPoint", "chrome", 0.2, metallic=0.9)
    barrel = style.material("DartBarrel", "red", 0.3, metallic=0.3)
    grip = style.material("DartGrip", "steel_dark", 0.4, metallic=0.7)
    shaft = style.material("DartShaft", "black", 0.4)
    flight = style.material("DartFlight", "yellow", 0.5)
    parts = [style.shape("Point", lathe((0, 0, 0), (1, 0, 0), [(0.38, 0.045), (0.5, 0.03), (0.62, 0.012), (0.66, 0)], 16),
                         steel),
             style.shape("Barrel", lathe((0, 0, 0), (1, 0, 0), [(-0.12, 0), (-0.11, 0.05), (0.0, 0.075), (0.3, 0.075),
                                                               (0.38, 0.05), (0.39, 0)], 24), barrel)]
    for i in range(5):
        parts.append(style.torus("Grip%d" % i, 0.077, 0.008, (0.04 + 0.055 * i, 0, 0), grip, rot=(0, 90, 0), segments=24,
                                 sides=6))
    parts.append(style.cylinder("Shaft", 0.028, 0.5, (-0.35, 0, 0), shaft, axis="X", round=0.01, vertices=12))
    for k in range(3):
        a = 2 * math.pi * k / 3 + math.pi / 2
        c, s = math.cos(a), math.sin(a)
        fin = [(-0.62, 0.02), (-0.62, 0.2), (-0.5, 0.22), (-0.34, 0.03)]
        verts = [(x, c * r - s * t, s * r + c * t) for x, r in fin for t in (-0.006, 0.006)]
        faces = [(0, 2, 4, 6), (7, 5, 3, 1), (0, 1, 3, 2), (2, 3, 5, 4), (4, 5, 7, 6), (6, 7, 1, 0)]
        parts.append(style.from_data("Flight%d" % k, verts, faces, flight))
    style.join("Dart", parts, smooth_angle=40)


def stand():
    wood = style.material("StandWood", "wood", 0.55, texture="wood.png")
    felt = style.material("Felt", "#2f7a4a", 0.9)
    body = [(0.0, 0.0), (0.0, 0.3), (0.06, 0.3), (0.1, 0.12), (0.7, 0.08), (0.95, 0.12), (1.02, 0.2), (1.02, 0.0)]
    parts = [style.shape("Pedestal", lathe((0, 0, 0), (0, 0, 1), body, 32), wood)]
    for sx in (-1, 1):
        parts.append(style.box("Fork%d" % sx, (0.06, 0.24, 0.14), (sx * 0.12, 0, 1.07), wood, 0.02, rot=(0, -sx * 25, 0)))
    parts.append(style.box("Cradle", (0.3, 0.2, 0.04), (0, 0, 1.03), felt, 0.015))
    style.join("DartStand", parts, smooth_angle=50)


def board():
    black = style.material("BoardBlack", "#26282c", 0.7)
    cream = style.material("BoardCream", "#f3e3c0", 0.7)
    red = style.material("BoardRed", "red", 0.6)
    green = style.material("BoardGreen", "green", 0.6)
    rim = style.material("BoardRim", "steel_dark", 0.4, metallic=0.6)
    post = style.material("BoardPost", "wood_dark", 0.6, texture="wood.png")
    centre = 1.45
    parts = [style.cylinder("Back", 0.86, 0.1, (0, 0.05, centre), black, axis="Y", round=0.03, vertices=48),
             style.torus("Rim", 0.86, 0.035, (0, 0.0, centre), rim, rot=(90, 0, 0), segments=48, sides=8)]
    # Twenty sectors in turn black and cream, the double and treble rings red and green.
    bands = [(0.1, 0.42, (black, cream), -0.006), (0.42, 0.48, (red, green), -0.008), (0.48, 0.7, (black, cream), -0.006),
             (0.7, 0.76, (red, green), -0.008)]
    for b, (r0, r1, mats, y) in enumerate(bands):
        for i in range(20):
            a0, a1 = 2 * math.pi * (i - 0.5) / 20, 2 * math.pi * (i + 0.5) / 20
            pts = []
            for k in range(4):
                a = a0 + (a1 - a0) * k / 3
                pts.append((math.cos(a), math.sin(a)))
            verts = [(c * r0, y, centre + s * r0) for c, s in pts] + [(c * r1, y, centre + s * r1) for c, s in pts]
            faces = [(0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6)]
            parts.append(style.from_data("Band%d_%d" % (b, i), verts, faces, mats[i % 2]))
    parts.append(style.cylinder("Outer Bull", 0.1, 0.02, (0, -0.0, centre), green, axis="Y", round=0.005, vertices=24))
    parts.append(style.cylinder("Bull", 0.045, 0.03, (0, -0.01, centre), red, axis="Y", round=0.005, vertices=20))
    parts.append(style.box("Post", (0.16, 0.12, centre), (0, 0.18, centre / 2), post, 0.03))
    parts.append(style.box("Foot", (0.9, 0.5, 0.08), (0, 0.18, 0.04), post, 0.03))
    style.join("DartBoard", parts, smooth_angle=40)


def build():
    dart()
    stand()
    board()
    return {"Dart": (0, -0.6, 1.6), "DartStand": (-1.4, 0, 0), "DartBoard": (1.2, 0.6, 0)}


if __name__ == "__main__":
    style.main(build)
