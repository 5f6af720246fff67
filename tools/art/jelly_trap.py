"""assets/models/jelly_trap.glb: a trapdoor over a pot of boiling caramel, the big button that
springs it, and a wobbly jelly to press the button with.

Nodes: "Gantry" (four posts and rails of painted steel round the trapdoor, 1.7 m wide, its deck
1.2 m up; pivot bottom centre), "Trapdoor" (the striped hatch, 1.5 m by 0.9 m; pivot at its hinge
on the left edge), "CaramelPot" (a copper pot 1.4 m across and 0.62 m tall; pivot bottom
centre), "ButtonBase" (the striped housing; pivot bottom centre), "ButtonCap" (the red cap;
pivot at its bottom centre, 0.12 m up in its housing), "Jelly" (a fluted green jelly 0.56 m across
and 0.42 m tall, one closed skin; pivot bottom centre), "JellyPlate" (a cake stand; pivot bottom
centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

DECK = 1.2
HINGE_X = -0.75


def gantry():
    paint = style.material("GantrySteel", "teal", 0.45, metallic=0.3)
    bolt = style.material("GantryBolt", "steel", 0.3, metallic=0.8)
    parts = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * 0.82, sy * 0.46
            parts.append(style.box("Post%d%d" % (sx, sy), (0.1, 0.1, DECK), (x, y, DECK / 2), paint, 0.025))
            parts.append(style.cylinder("Foot%d%d" % (sx, sy), 0.09, 0.04, (x, y, 0.02), bolt, round=0.01, vertices=16))
        parts.append(style.box("Rail%d" % sx, (0.1, 1.02, 0.1), (sx * 0.82, 0, DECK - 0.06), paint, 0.025))
    for sy in (-1, 1):
        parts.append(style.box("Beam%d" % sy, (1.74, 0.08, 0.08), (0, sy * 0.46, DECK - 0.06), paint, 0.02))
    style.join("Gantry", parts, smooth_angle=45)


def trapdoor():
    wood = style.material("Hatch", "#ffffff", 0.55, texture="stripes.png")
    hinge = style.material("Hinge", "iron", 0.35, metallic=0.8)
    parts = [style.box("Hatch", (1.5, 0.9, 0.08), (0.75, 0, 0), wood, 0.02)]
    for y in (-0.3, 0.3):
        parts.append(style.cylinder("Knuckle%d" % round(y * 10), 0.035, 0.2, (0.0, y, 0.0), hinge, axis="Y", round=0.008,
                                    vertices=12))
    style.join("Trapdoor", parts, pivot=(0, 0, 0), smooth_angle=45)


def pot():
    copper = style.material("Copper", "#c8743c", 0.3, metallic=0.85)
    rim = style.material("CopperRim", "#e09a5c", 0.25, metallic=0.85)
    iron = style.material("PotHandle", "black", 0.4, metallic=0.5)
    r, h = 0.7, 0.62
    wall = [(0.0, 0.0), (0.0, r - 0.1), (0.04, r - 0.02), (0.12, r), (h - 0.03, r), (h, r - 0.01), (h + 0.01, r - 0.05),
            (h - 0.02, r - 0.07), (0.1, r - 0.07), (0.1, 0.0)]
    parts = [style.shape("Pot", lathe((0, 0, 0), (0, 0, 1), wall, 48), copper),
             style.torus("Lip", r - 0.02, 0.03, (0, 0, h), rim, segments=48, sides=8)]
    for sx in (-1, 1):
        parts.append(style.torus("Handle%d" % sx, 0.1, 0.025, (sx * (r + 0.05), 0, h - 0.15), iron, rot=(90, 0, 0),
                                 segments=16, sides=6))
    style.join("CaramelPot", parts, smooth_angle=50)


def button():
    housing = style.material("ButtonHousing", "#ffffff", 0.5, texture="stripes.png")
    cap = style.material("ButtonCap", "red", 0.3)
    ring = style.material("ButtonRing", "steel_dark", 0.35, metallic=0.7)
    style.join("ButtonBase", [style.cylinder("Housing", 0.38, 0.14, (0, 0, 0.07), housing, round=0.03, vertices=32),
                              style.torus("Ring", 0.3, 0.025, (0, 0, 0.14), ring, segments=32, sides=8)])
    style.join("ButtonCap", [style.cylinder("Cap", 0.27, 0.12, (0, 0, 0.06), cap, round=0.04, vertices=32)])


def jelly():
    """One closed skin (no seams, so the soft body welds it into one piece): a fluted mould shape
    from a wide foot to a rounded crown."""
    green = style.material("Jelly", "#4fd14a", 0.15, emission="#2f9a2c", emission_strength=0.25)
    segments = 24
    profile = [(0.0, 0.28), (0.03, 0.29), (0.09, 0.28), (0.16, 0.265), (0.23, 0.25), (0.3, 0.225), (0.35, 0.185),
               (0.39, 0.13), (0.415, 0.065)]
    verts = [(0.0, 0.0, 0.0)]
    for height, radius in profile:
        for j in range(segments):
            a = 2 * math.pi * j / segments
            flute = 1.0 + 0.07 * math.cos(8 * a)
            verts.append((math.cos(a) * radius * flute, math.sin(a) * radius * flute, height))
    verts.append((0.0, 0.0, 0.42))
    faces = [(0, 1 + (j + 1) % segments, 1 + j) for j in range(segments)]
    for i in range(len(profile) - 1):
        a0, b0 = 1 + i * segments, 1 + (i + 1) * segments
        faces += [(a0 + j, a0 + (j + 1) % segments, b0 + (j + 1) % segments, b0 + j) for j in range(segments)]
    top, last = len(verts) - 1, 1 + (len(profile) - 1) * segments
    faces += [(last + j, last + (j + 1) % segments, top) for j in range(segments)]
    style.join("Jelly", [style.from_data("Jelly", verts, faces, green)], smooth_angle=80)


def plate():
    china = style.material("China", "white", 0.25)
    gold = style.material("Gilt", "yellow", 0.3, metallic=0.7)
    stand = [(0.0, 0.0), (0.0, 0.16), (0.03, 0.15), (0.05, 0.04), (0.16, 0.035), (0.19, 0.3), (0.22, 0.34), (0.23, 0.0)]
    style.join("JellyPlate", [style.shape("Stand", lathe((0, 0, 0), (0, 0, 1), stand, 32), china),
                              style.torus("Gilt", 0.33, 0.012, (0, 0, 0.22), gold, segments=32, sides=6)])


def build():
    gantry()
    trapdoor()
    pot()
    button()
    jelly()
    plate()
    return {"Trapdoor": (HINGE_X, 0, DECK), "ButtonBase": (-1.6, 0, 0), "ButtonCap": (-1.6, 0, 0.12),
            "Jelly": (1.7, 0, 0.25), "JellyPlate": (1.7, 0, 0)}


if __name__ == "__main__":
    style.main(build)
