"""assets/models/electric_chair.glb: a wooden electric chair with its helmet, wired to a switch panel.

Nodes: "ElectricChair" (the chair, its seat 0.5 m up and 0.8 m wide, the back and the helmet on its
boom above the sitter's head, the cable over to the switch panel standing 1.5 m to the right;
pivot bottom centre under the seat), "SwitchLever" (the big switch's handle with its red knob,
0.55 m long, pointing up from its hinge; pivot at the hinge, 1.35 m right of and 1.25 m above the
chair's pivot, on the panel's face; it turns about z) and "Beacon" (a red warning lamp with a
bright reflector inside, pivot at its foot; it turns about y).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

SEAT = 0.5
PANEL_X = 1.5
HINGE = (1.35, -0.2, 1.25)
LEVER = 0.55


def zigzag(name, at, size, mat):
    """A flat lightning bolt on the panel's face."""
    x0, y0, z0 = at
    pts = [(0.15, 0.5), (-0.25, -0.05), (0.0, -0.05), (-0.15, -0.5), (0.25, 0.1), (0.0, 0.1)]
    front = [(x0 + px * size, y0, z0 + pz * size) for px, pz in pts]
    back = [(x, y0 + 0.02, z) for x, _, z in front]
    n = len(pts)
    faces = [tuple(range(n)), tuple(range(2 * n - 1, n - 1, -1))] + [(i, (i + 1) % n, n + (i + 1) % n, n + i)
                                                                     for i in range(n)]
    return style.from_data(name, front + back, faces, mat)


def build():
    wood = style.material("ChairWood", "wood_dark", 0.7, texture="wood.png")
    strap = style.material("Straps", "#4a2f1a", 0.8)
    buckle = style.material("Buckles", "steel", 0.3, metallic=0.8)
    steel = style.material("Helmet", "#b7c0c9", 0.3, metallic=0.7)
    copper = style.material("Copper", "#d9823b", 0.3, metallic=0.8)
    cable = style.material("Cable", "black", 0.6)
    parts = [style.box("Seat", (0.8, 0.66, 0.12), (0, -0.1, SEAT - 0.06), wood, 0.04)]
    for x in (-0.33, 0.33):
        for y in (-0.36, 0.17):
            parts.append(style.box("Leg", (0.12, 0.12, SEAT - 0.1), (x, y, (SEAT - 0.1) / 2), wood, 0.03))
        parts.append(style.box("Rail", (0.08, 0.5, 0.08), (x, -0.1, 0.14), wood, 0.02))
    parts.append(style.box("Back", (0.8, 0.12, 0.85), (0, 0.28, SEAT + 0.42), wood, 0.05))
    parts.append(style.box("BackTop", (0.92, 0.16, 0.12), (0, 0.28, SEAT + 0.86), wood, 0.04))
    for x in (-0.47, 0.47):
        parts.append(style.box("Armrest", (0.14, 0.66, 0.08), (x, -0.08, SEAT + 0.3), wood, 0.03))
        parts.append(style.box("ArmPost", (0.1, 0.1, 0.3), (x, -0.35, SEAT + 0.13), wood, 0.03))
        parts.append(style.box("ArmStrap", (0.16, 0.1, 0.1), (x, -0.12, SEAT + 0.32), strap, 0.03))
        parts.append(style.box("ArmBuckle", (0.05, 0.04, 0.06), (x, -0.17, SEAT + 0.32), buckle, 0.01))
    parts.append(style.box("Plate", (0.5, 0.4, 0.02), (0, -0.12, SEAT + 0.005), copper, 0.01))
    # The boom from the back up and over the sitter, holding the helmet.
    parts.append(style.box("Boom", (0.1, 0.1, 0.95), (0, 0.32, SEAT + 1.32), wood, 0.03))
    parts.append(style.box("BoomArm", (0.1, 0.42, 0.1), (0, 0.15, SEAT + 1.78), wood, 0.03))
    helmet_z = SEAT + 1.08
    parts.append(style.shape("Helmet", style.lathe((0, -0.02, helmet_z), (0, 0, 1),
                                                   [(0.0, 0.2), (0.05, 0.205), (0.14, 0.18), (0.22, 0.11), (0.26, 0)],
                                                   segments=32), steel))
    parts.append(style.torus("HelmetRim", 0.2, 0.025, (0, -0.02, helmet_z), copper, segments=32, sides=8))
    for i in range(3):
        parts.append(style.torus("Coil%d" % i, 0.05, 0.014, (0, -0.02, helmet_z + 0.28 + 0.035 * i), copper,
                                 segments=16, sides=6))
    parts.append(style.cylinder("HelmetRod", 0.025, 0.5, (0, -0.02, helmet_z + 0.5), buckle, round=0.0, vertices=10))
    # The cable from the helmet over to the panel.
    wire = []
    for i in range(25):
        t = i / 24
        x = t * (PANEL_X - 0.1)
        z = helmet_z + 0.32 + 0.35 * math.sin(math.pi * t) - t * 0.05
        wire.append((x, -0.02 + 0.1 * t, z))
    parts.append(style.shape("Cable", style.tube(wire, 0.03, 8), cable))

    grey = style.material("Panel", "#5d6b7a", 0.5, metallic=0.2)
    dark = style.material("PanelDark", "#3d4854", 0.5)
    yellow = style.material("Warning", "yellow", 0.4)
    parts.append(style.box("PanelBox", (0.8, 0.3, 1.0), (PANEL_X, 0, 1.3), grey, 0.06))
    parts.append(style.box("PanelFace", (0.7, 0.04, 0.9), (PANEL_X, -0.15, 1.3), dark, 0.02))
    parts.append(style.box("PanelPost", (0.16, 0.16, 0.8), (PANEL_X, 0.05, 0.4), grey, 0.04))
    parts.append(style.box("PanelFoot", (0.5, 0.4, 0.08), (PANEL_X, 0.05, 0.04), dark, 0.03))
    parts.append(zigzag("Bolt", (PANEL_X + 0.17, -0.175, 1.55), 0.36, yellow))
    hx, hy, hz = HINGE
    parts.append(style.cylinder("HingePlate", 0.1, 0.04, (hx, -0.17, hz), grey, axis="Y", round=0.01, vertices=20))
    # The contacts the blade drops into, at the bottom of its throw (down and to the right).
    cx, cz = hx + LEVER * math.sin(math.radians(45)) * 0.75, hz - LEVER * math.cos(math.radians(45)) * 0.75
    for dx in (-0.06, 0.06):
        parts.append(style.box("Contact", (0.04, 0.08, 0.16), (cx + dx, -0.2, cz), copper, 0.01, rot=(0, -45, 0)))
    style.join("ElectricChair", parts)

    red = style.material("Knob", "red", 0.35)
    blade = style.material("Blade", "chrome", 0.2, metallic=0.9)
    lever = [style.cylinder("Pin", 0.06, 0.12, (hx, hy - 0.02, hz), blade, axis="Y", round=0.015, vertices=16),
             style.box("Bar", (0.07, 0.04, LEVER), (hx, hy - 0.04, hz + LEVER / 2), blade, 0.015),
             style.cylinder("Grip", 0.05, 0.2, (hx, hy - 0.04, hz + LEVER - 0.02), red, round=0.02, vertices=16),
             style.sphere("Ball", 0.1, (hx, hy - 0.04, hz + LEVER + 0.1), red, segments=20, rings=12)]
    style.join("SwitchLever", lever, pivot=HINGE)

    lamp = style.material("Lamp", "#ff3b30", 0.3, emission="#ff3b30", emission_strength=1.2)
    shine = style.material("Reflector", "#fff2b0", 0.2, emission="#fff2b0", emission_strength=2.0)
    foot = style.material("LampFoot", "black", 0.5)
    beacon = [style.cylinder("Foot", 0.13, 0.08, (0, 0, 0.04), foot, round=0.02, vertices=24),
              style.shape("Dome", style.lathe((0, 0, 0.08), (0, 0, 1), [(0.0, 0.11), (0.14, 0.11), (0.2, 0.07),
                                                                         (0.23, 0)], segments=24), lamp),
              style.box("Shine", (0.04, 0.17, 0.12), (0, -0.04, 0.17), shine, 0.01)]
    style.join("Beacon", beacon)
    return {"SwitchLever": (0.4, 0, 0), "Beacon": (-1.0, 0, 1.0)}


if __name__ == "__main__":
    style.main(build)
