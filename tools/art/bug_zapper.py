"""assets/models/bug_zapper.glb: a giant bug zapper, the crane the doll hangs from and its rope.

Nodes: "Zapper" (a lantern of glowing blue tubes behind a steel grid, 1.1 m wide and 2.3 m tall
on its foot; pivot bottom centre), "Crane" (a wooden post with an arm and a brace, the arm 4.1 m
up and reaching 1.4 m to the right, a pulley at 0.9 m and at 1.4 m; pivot bottom centre of the post), "Hook" (the iron hook at
the arm's end; pivot at its eye), "Rope" (a plain rope 0.9 m long, one closed skin, hanging
down from its pivot at the top).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

ZAPPER_H = 2.3
ARM_Y, ARM_X = 4.1, 1.4
ROPE = 0.9


def zapper():
    cap = style.material("ZapperCap", "#3a4048", 0.4, metallic=0.5)
    grid = style.material("ZapperGrid", "steel", 0.3, metallic=0.8)
    tube = style.material("UVTube", "#7fb6ff", 0.2, emission="#5a8cff", emission_strength=4.0)
    glow = style.material("UVGlow", "#3a52c8", 0.3, emission="#3048d0", emission_strength=1.5)
    warn = style.material("ZapperWarn", "yellow", 0.5)
    bolt = style.material("ZapperBolt", "black", 0.5)
    w, d = 0.55, 0.4
    parts = [style.box("Foot", (1.2, 0.9, 0.14), (0, 0, 0.07), cap, 0.04),
             style.box("Bottom", (2 * w, 2 * d, 0.16), (0, 0, 0.3), cap, 0.05),
             style.box("Top", (2 * w + 0.08, 2 * d + 0.08, 0.2), (0, 0, ZAPPER_H - 0.1), cap, 0.06),
             style.box("Core", (2 * w - 0.2, 2 * d - 0.2, ZAPPER_H - 0.6), (0, 0, ZAPPER_H / 2 + 0.04), glow, 0.05)]
    parts.append(style.torus("Ring", 0.12, 0.025, (0, 0, ZAPPER_H + 0.05), cap, rot=(90, 0, 0), segments=16, sides=6))
    for i, x in enumerate([-0.3, -0.1, 0.1, 0.3]):
        parts.append(style.cylinder("Tube%d" % i, 0.045, ZAPPER_H - 0.65, (x, -d + 0.14, ZAPPER_H / 2 + 0.04), tube,
                                    round=0.02, vertices=12))
    for i in range(9):
        x = -w + 0.06 + i * (2 * w - 0.12) / 8
        parts.append(style.cylinder("Bar%d" % i, 0.012, ZAPPER_H - 0.6, (x, -d, ZAPPER_H / 2 + 0.04), grid, round=0.0,
                                    vertices=6))
    for i in range(6):
        z = 0.45 + i * (ZAPPER_H - 0.9) / 5
        parts.append(style.box("Rail%d" % i, (2 * w, 0.02, 0.02), (0, -d, z), grid, 0.005))
    for sx in (-1, 1):
        parts.append(style.box("Side%d" % sx, (0.06, 2 * d, ZAPPER_H - 0.5), (sx * w, 0, ZAPPER_H / 2 + 0.04), cap, 0.02))
    parts.append(style.box("Warn", (0.5, 0.03, 0.16), (0, -d - 0.05, 0.3), warn, 0.02))
    parts.append(style.from_data("Flash", [(-0.05, -d - 0.07, 0.38), (0.04, -d - 0.07, 0.31), (-0.01, -d - 0.07, 0.31),
                                           (0.05, -d - 0.07, 0.22), (-0.04, -d - 0.07, 0.29), (0.01, -d - 0.07, 0.29)],
                                 [(0, 4, 1), (1, 4, 5), (1, 5, 2), (2, 5, 3)], bolt))
    style.join("Zapper", parts, smooth_angle=45)


def crane():
    wood = style.material("CraneWood", "wood", 0.6, texture="wood.png")
    dark = style.material("CraneDark", "wood_dark", 0.6)
    iron = style.material("CraneIron", "iron", 0.35, metallic=0.8)
    parts = [style.box("Post", (0.2, 0.2, ARM_Y + 0.15), (0, 0, (ARM_Y + 0.15) / 2), wood, 0.03),
             style.box("Base", (0.7, 0.7, 0.12), (0, 0, 0.06), dark, 0.03),
             style.box("Arm", (ARM_X + 0.3, 0.16, 0.16), ((ARM_X + 0.3) / 2 - 0.1, 0, ARM_Y), wood, 0.03)]
    brace = math.hypot(0.6, 0.6)
    parts.append(style.box("Brace", (brace, 0.1, 0.1), (0.3, 0, ARM_Y - 0.3), dark, 0.02, rot=(0, 45, 0)))
    for i, x in enumerate((ARM_X - 0.5, ARM_X)):
        parts.append(style.cylinder("Pulley%d" % i, 0.07, 0.06, (x, 0, ARM_Y - 0.1), iron, axis="Y", round=0.01,
                                    vertices=16))
    style.join("Crane", parts, smooth_angle=45)
    hook = style.material("Hook", "iron", 0.3, metallic=0.85)
    style.join("Hook", [style.torus("Eye", 0.05, 0.015, (0, 0, 0), hook, rot=(90, 0, 0), segments=16, sides=6),
                        style.cylinder("Shank", 0.015, 0.1, (0, 0, -0.1), hook, round=0.0, vertices=8)])


def rope():
    """A closed tube of eight sides and eighteen rings: enough particles to bend like a rope."""
    fibre = style.material("Rope", "#c9a36a", 0.8)
    sides, rings, radius = 8, 18, 0.03
    verts = [(0.0, 0.0, 0.0)]
    for i in range(rings):
        z = -ROPE * i / (rings - 1)
        for j in range(sides):
            a = 2 * math.pi * j / sides + (0.3 if i % 2 else 0.0)
            verts.append((math.cos(a) * radius, math.sin(a) * radius, z))
    verts.append((0.0, 0.0, -ROPE))
    faces = [(0, 1 + (j + 1) % sides, 1 + j) for j in range(sides)]
    for i in range(rings - 1):
        a0, b0 = 1 + i * sides, 1 + (i + 1) * sides
        faces += [(a0 + j, b0 + j, b0 + (j + 1) % sides, a0 + (j + 1) % sides) for j in range(sides)]
    end, last = len(verts) - 1, 1 + (rings - 1) * sides
    faces += [(last + j, last + (j + 1) % sides, end) for j in range(sides)]
    style.join("Rope", [style.from_data("Rope", verts, faces, fibre)], smooth_angle=80)


def build():
    zapper()
    crane()
    rope()
    return {"Zapper": (1.6, 0, 0), "Hook": (ARM_X, 0, ARM_Y - 0.2), "Rope": (ARM_X, 0, ARM_Y - 0.3)}


if __name__ == "__main__":
    style.main(build)
