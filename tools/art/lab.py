"""assets/models/lab.glb: the mad scientist's lab: his bubbling vat, the goo in it, the scientist
himself in two poses, his bench and a flask.

Nodes: "LabVat" (an open steel vat 1.7 m across and 0.95 m tall on three stubby feet, with a
glowing green gauge and a pipe; pivot bottom centre), "LabGoo" (the goo filling the vat to 0.8 m,
a closed volume for a wobbling liquid; pivot at the vat's bottom centre), "ScientistWork" and
"ScientistCheer" (a toy scientist 1.55 m tall in a white coat, goggles and wild white hair,
facing the camera: holding up a flask, and cheering with both arms up; pivot between his feet),
"LabBench" (a small lab bench, 1.1 x 0.5 m, 0.8 m tall; pivot bottom centre), "Flask" (a round
glass flask 0.36 m tall; pivot bottom centre) and "FlaskLiquid" (the liquid in it, a closed volume;
same pivot).
"""
import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

RADIUS, HEIGHT, GOO = 0.85, 0.95, 0.8


def vat():
    metal = style.material("VatSteel", "#6f8a99", 0.4, metallic=0.5)
    band = style.material("VatBands", "#4d6470", 0.45, metallic=0.5)
    rivet = style.material("Rivets", "steel", 0.3, metallic=0.8)
    glow = style.material("Gauge", "#7dff5a", 0.3, emission="#7dff5a", emission_strength=1.2)
    brass = style.material("Brass", "#d4a23a", 0.3, metallic=0.8)
    wall = [(0.1, 0.0), (0.1, RADIUS - 0.1), (0.14, RADIUS), (HEIGHT - 0.04, RADIUS), (HEIGHT, RADIUS - 0.02),
            (HEIGHT + 0.01, RADIUS - 0.07), (HEIGHT - 0.03, RADIUS - 0.09), (0.2, RADIUS - 0.09), (0.2, 0.0)]
    parts = [style.shape("Wall", lathe((0, 0, 0), (0, 0, 1), wall, 48), metal)]
    for h in (0.3, 0.8):
        parts.append(style.torus("Band%d" % round(h * 100), RADIUS + 0.01, 0.035, (0, 0, h), band, segments=48, sides=8))
        for i in range(16):
            a = 2 * math.pi * (i + 0.5) / 16
            parts.append(style.sphere("Rivet%d_%d" % (round(h * 100), i), 0.022,
                                      (math.cos(a) * (RADIUS + 0.045), math.sin(a) * (RADIUS + 0.045), h), rivet,
                                      segments=8, rings=5))
    for i in range(3):
        a = 2 * math.pi * i / 3 - math.pi / 2
        parts.append(style.cylinder("Foot%d" % i, 0.09, 0.14, (math.cos(a) * 0.6, math.sin(a) * 0.6, 0.07), band,
                                    round=0.03, vertices=16))
    # A round gauge on the front, glowing green, in a brass bezel.
    parts.append(style.cylinder("Bezel", 0.13, 0.05, (0, -RADIUS - 0.02, 0.55), brass, axis="Y", round=0.015,
                                vertices=24))
    parts.append(style.cylinder("Dial", 0.1, 0.03, (0, -RADIUS - 0.045, 0.55), glow, axis="Y", round=0.01,
                                vertices=24))
    parts.append(style.box("Needle", (0.015, 0.01, 0.09), (0.02, -RADIUS - 0.065, 0.57), band, 0.004, rot=(0, -35, 0)))
    # A pipe out of the side, bent down to the floor.
    pipe = [(RADIUS - 0.02, 0.25, 0.7), (RADIUS + 0.2, 0.25, 0.7), (RADIUS + 0.3, 0.25, 0.62), (RADIUS + 0.32, 0.25, 0.4),
            (RADIUS + 0.32, 0.25, 0.05)]
    parts.append(style.shape("Pipe", style.tube(pipe, 0.06, 12), brass))
    style.join("LabVat", parts, smooth_angle=50)

    goo = style.material("Goo", "#56e83a", 0.25, emission="#56e83a", emission_strength=0.6)
    body = style.cylinder("GooBody", RADIUS - 0.1, GOO - 0.2, (0, 0, (GOO + 0.2) / 2), goo, round=0.0, vertices=40)
    style.join("LabGoo", [body])


def scientist(name, cheering):
    coat = style.material("LabCoat", "#f7f7f2", 0.7)
    trousers = style.material("SciTrousers", "#3b3f58", 0.7)
    skin_mat = style.material("SciSkin", "#f2c49b", 0.6)
    hair = style.material("SciHair", "#fbfbfb", 0.85)
    glove = style.material("SciGlove", "#6ad14a", 0.45)
    shoe = style.material("SciShoe", "#2a2a2e", 0.5)
    lens = style.material("Goggles", "#9fe6ff", 0.15, metallic=0.3, emission="#9fe6ff", emission_strength=0.3)
    rim = style.material("GoggleRim", "#3a3a3a", 0.4)
    mouth = style.material("SciMouth", "#7a2a2a", 0.5)
    parts = []
    # Legs in trousers, from the hips to the ankles.
    legs = [(0, 0, 0.78), (-0.1, 0, 0.74), (-0.11, 0, 0.4), (-0.11, 0, 0.1), (0.1, 0, 0.74), (0.11, 0, 0.4),
            (0.11, 0, 0.1)]
    parts.append(style.skin("Legs", legs, [(0, 1), (1, 2), (2, 3), (0, 4), (4, 5), (5, 6)],
                      [0.12, 0.09, 0.075, 0.065, 0.09, 0.075, 0.065], trousers))
    # The coat: a flared skirt, the body, and the sleeves (arms raised when cheering).
    if cheering:
        left = [(0.2, 0, 1.24), (0.36, 0, 1.46), (0.42, 0, 1.7)]
        right = [(-0.2, 0, 1.24), (-0.36, 0, 1.46), (-0.42, 0, 1.7)]
    else:
        # The viewer's left arm (his right) holds a flask up high; the other rests on his hip.
        right = [(-0.2, 0, 1.24), (-0.38, -0.04, 1.38), (-0.4, -0.08, 1.6)]
        left = [(0.2, 0, 1.24), (0.32, -0.02, 1.02), (0.2, -0.06, 0.9)]
    body = [(0, 0, 0.62), (0, 0, 0.82), (0, 0, 1.05), (0, 0, 1.24), (0, 0, 1.32)] + left + right
    body_edges = [(0, 1), (1, 2), (2, 3), (3, 4), (3, 5), (5, 6), (6, 7), (3, 8), (8, 9), (9, 10)]
    parts.append(style.skin("Coat", body, body_edges, [0.2, 0.17, 0.18, 0.16, 0.07, 0.065, 0.06, 0.055, 0.065, 0.06, 0.055],
                      coat))
    for i, p in enumerate((left[-1], right[-1])):
        parts.append(style.sphere("Glove%d" % i, 0.07, (p[0], p[1], p[2] + 0.05), glove, segments=14, rings=9))
    for side in (-1, 1):
        parts.append(style.sphere("Shoe%d" % side, 0.08, (side * 0.11, -0.04, 0.05), shoe, scale=(1, 1.5, 0.6),
                                  segments=14, rings=8))
    # A big round head with goggles, a grin and a shock of white hair.
    head_z = 1.47
    parts.append(style.sphere("Head", 0.17, (0, 0, head_z), skin_mat, scale=(1, 0.95, 1.05), segments=24, rings=14))
    parts.append(style.sphere("Nose", 0.04, (0, -0.17, head_z - 0.02), skin_mat, segments=12, rings=8))
    for side in (-1, 1):
        parts.append(style.torus("GoggleRim%d" % side, 0.055, 0.018, (side * 0.07, -0.145, head_z + 0.05), rim,
                                 rot=(90, 0, 0), segments=20, sides=8))
        parts.append(style.cylinder("Lens%d" % side, 0.05, 0.02, (side * 0.07, -0.15, head_z + 0.05), lens, axis="Y",
                                    round=0.005, vertices=20))
        parts.append(style.sphere("Ear%d" % side, 0.04, (side * 0.17, 0, head_z), skin_mat, scale=(0.5, 1, 1),
                                  segments=10, rings=6))
    parts.append(style.box("Strap", (0.36, 0.3, 0.03), (0, 0.0, head_z + 0.05), rim, 0.012))
    parts.append(style.box("Grin", (0.12, 0.02, 0.035), (0, -0.16, head_z - 0.09), mouth, 0.012))
    for i in range(9):
        a = 2 * math.pi * i / 9
        parts.append(style.pebble("Hair%d" % i, (0.14, 0.14, 0.12),
                                  (math.cos(a) * 0.16, math.sin(a) * 0.1 + 0.03, head_z + 0.1 + 0.05 * math.sin(3 * a)),
                                  hair, seed=40 + i, lumpy=0.4, flat=False))
    if not cheering:
        # The flask held up in the raised hand, glowing green.
        hand = right[-1]
        flask = [(0.0, 0.0), (0.0, 0.05), (0.03, 0.08), (0.08, 0.07), (0.12, 0.03), (0.16, 0.025), (0.16, 0.0)]
        parts.append(style.shape("HeldFlask", lathe((hand[0], hand[1] - 0.02, hand[2] + 0.05), (0, 0, 1), flask, 16),
                                 style.material("FlaskGlow", "#7dff5a", 0.2, emission="#7dff5a", emission_strength=1.0)))
    style.join(name, parts, smooth_angle=60)


def bench():
    wood = style.material("BenchTop", "#c98f5a", 0.7, texture="wood.png")
    leg = style.material("BenchLegs", "#4d6470", 0.45, metallic=0.5)
    parts = [style.box("Top", (1.1, 0.5, 0.06), (0, 0, 0.77), wood, 0.02)]
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(style.box("Leg%d%d" % (sx, sy), (0.05, 0.05, 0.74), (sx * 0.5, sy * 0.2, 0.37), leg, 0.015))
    parts.append(style.box("Shelf", (1.0, 0.42, 0.03), (0, 0, 0.25), leg, 0.01))
    style.join("LabBench", parts)

    glass = style.material("FlaskGlass", "#d8f2fa", 0.1, metallic=0.1)
    outer = [(0.0, 0.0), (0.0, 0.06), (0.02, 0.11), (0.1, 0.14), (0.18, 0.1), (0.22, 0.045), (0.33, 0.04), (0.34, 0.05),
             (0.36, 0.05), (0.36, 0.038), (0.35, 0.0)]
    style.join("Flask", [style.shape("Glass", lathe((0, 0, 0), (0, 0, 1), outer, 24), glass)])
    brew = style.material("Brew", "#ff4fb2", 0.25, emission="#ff4fb2", emission_strength=0.5)
    inner = [(0.012, 0.0), (0.012, 0.05), (0.03, 0.1), (0.1, 0.128), (0.17, 0.09), (0.2, 0.035), (0.2, 0.0)]
    style.join("FlaskLiquid", [style.shape("Brew", lathe((0, 0, 0), (0, 0, 1), inner, 24), brew)])


def build():
    vat()
    scientist("ScientistWork", False)
    scientist("ScientistCheer", True)
    bench()
    return {"ScientistWork": (2.0, 0, 0), "ScientistCheer": (2.6, 0, 0), "LabBench": (-2.2, 0, 0), "Flask": (-1.2, 0.8, 0),
            "FlaskLiquid": (-1.2, 0.8, 0)}


if __name__ == "__main__":
    style.main(build)
