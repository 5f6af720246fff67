"""assets/models/vault.glb: the jewel vault of the thief level.

Nodes: "LaserPost" (a steel emitter post 1.5 m tall with three red lenses facing +X, for the left
side; pivot bottom centre), "LaserBeams" (three glowing red beams 2.6 m long at 0.3, 0.65 and 1.0 m,
between two posts 2.8 m apart; pivot bottom centre between them), "Pedestal" (a museum plinth
with a big blue gem on a cushion, 1.25 m to the gem's top; pivot bottom centre), "CeilingBeam" (a
steel girder 3.6 m wide with a pulley block under its middle; pivot at the pulley's bottom, where
the rope hangs) and "Rope" (1 m of twisted rope hanging down from its pivot at the top).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

POST_X = 1.4
BEAM_HEIGHTS = (0.3, 0.65, 1.0)


def post(steel, dark, lens, side):
    parts = [style.box("Base", (0.36, 0.36, 0.12), (0, 0, 0.06), dark, 0.04),
             style.box("Column", (0.2, 0.2, 1.36), (0, 0, 0.8), steel, 0.05),
             style.box("Cap", (0.28, 0.28, 0.08), (0, 0, 1.5), dark, 0.03)]
    for i, h in enumerate(BEAM_HEIGHTS):
        parts.append(style.cylinder("Bezel%d" % i, 0.07, 0.05, (side * 0.11, 0, h), dark, axis="X", round=0.015))
        parts.append(style.sphere("Lens%d" % i, 0.05, (side * 0.135, 0, h), lens, scale=(0.6, 1, 1), segments=16, rings=10))
    return parts


def build():
    steel = style.material("PostSteel", "#8e99a6", 0.4, metallic=0.6)
    dark = style.material("PostDark", "#3d434b", 0.5, metallic=0.4)
    lens = style.material("Lens", "#ff2a2a", 0.2, emission="#ff3030", emission_strength=2.0)
    style.join("LaserPost", post(steel, dark, lens, 1))

    beam = style.material("Beam", "#ff3b3b", 0.3, emission="#ff2020", emission_strength=4.0)
    beams = [style.cylinder("Beam%d" % i, 0.028, 2.6, (0, 0, h), beam, axis="X", round=0.0, vertices=12)
             for i, h in enumerate(BEAM_HEIGHTS)]
    style.join("LaserBeams", beams)

    stone = style.material("Plinth", "#e9e2d4", 0.55)
    trim = style.material("PlinthTrim", "#c9a44c", 0.35, metallic=0.7)
    velvet = style.material("Velvet", "#b3263a", 0.8)
    gem = style.material("Gem", "#3fb6ff", 0.05, emission="#2a8cff", emission_strength=0.6)
    plinth = [style.box("Foot", (0.7, 0.7, 0.1), (0, 0, 0.05), trim, 0.03),
              style.box("Shaft", (0.56, 0.56, 0.8), (0, 0, 0.5), stone, 0.04),
              style.box("Top", (0.7, 0.7, 0.08), (0, 0, 0.94), trim, 0.03),
              style.pebble("Cushion", (0.42, 0.42, 0.12), (0, 0, 1.0), velvet, seed=3, lumpy=0.05)]
    # A brilliant cut: a crown of eight facets over a deep pointed pavilion.
    verts, faces = [], []
    top, girdle = 0.16, 0.22
    verts.append((0, 0, 1.26))
    for i in range(8):
        a = 2 * math.pi * i / 8
        verts.append((math.cos(a) * top * 0.55, math.sin(a) * top * 0.55, 1.26))
    for i in range(8):
        a = 2 * math.pi * (i + 0.5) / 8
        verts.append((math.cos(a) * girdle, math.sin(a) * girdle, 1.19))
    verts.append((0, 0, 1.06))
    for i in range(8):
        j = (i + 1) % 8
        faces.append((0, 1 + i, 1 + j))
        faces.append((1 + i, 9 + i, 1 + j))
        faces.append((1 + j, 9 + i, 9 + j))
        faces.append((9 + i, 17, 9 + j))
    plinth.append(style.from_data("Gem", verts, faces, gem))
    style.join("Pedestal", plinth, smooth_angle=20)

    girder = style.material("Girder", "#5d6875", 0.45, metallic=0.5)
    block = style.material("Block", "yellow", 0.5)
    wheel = style.material("Wheel", "iron", 0.4, metallic=0.6)
    beam_parts = [style.box("Web", (3.6, 0.08, 0.3), (0, 0, 0.55), girder, 0.02),
                  style.box("FlangeTop", (3.6, 0.3, 0.05), (0, 0, 0.7), girder, 0.02),
                  style.box("FlangeBottom", (3.6, 0.3, 0.05), (0, 0, 0.4), girder, 0.02),
                  style.box("Hanger", (0.1, 0.06, 0.16), (0, 0, 0.32), block, 0.02),
                  style.box("Cheek", (0.22, 0.2, 0.22), (0, 0, 0.15), block, 0.05),
                  style.cylinder("Sheave", 0.09, 0.24, (0, 0, 0.13), wheel, axis="Y", round=0.02)]
    style.join("CeilingBeam", beam_parts)

    rope = style.material("Rope", "#c9a66b", 0.9)
    strands = []
    for k in range(3):
        points = []
        for i in range(21):
            t = i / 20
            a = 2 * math.pi * (k / 3 + t * 6)
            points.append((math.cos(a) * 0.012, math.sin(a) * 0.012, -t))
        strands.append(style.shape("Strand%d" % k, style.tube(points, 0.016, 6), rope))
    style.join("Rope", strands)


if __name__ == "__main__":
    style.main(build)
