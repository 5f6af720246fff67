"""assets/models/detonator.glb: a plunger detonator, its wire and the bundle of dynamite it fires.

Nodes: "DetonatorBox" (a red wooden box 0.8 x 0.6 x 0.55 m with brass corners and a lamp socket
on its front; pivot bottom centre), "Plunger" (the T-handle on its rod, standing 0.45 m out of
the box's top; pivot where the rod enters the box, 0.55 m up, moving straight down), "LampGreen"
and "LampRed" (the glowing lamp on the box's front, ready and fired; pivot as the box's),
"Wire" (a black cable from the box's right side along the floor, 1.5 m to the right; pivot at the
box's pivot) and "TntBundle" (six red sticks taped together standing on end, 0.75 m tall with a
short fuse; pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

BOX_TOP = 0.55
WIRE = 1.5


def box():
    red = style.material("BoxRed", "#c8402f", 0.6, texture="wood.png")
    brass = style.material("BoxBrass", "#d9a441", 0.35, metallic=0.8)
    black = style.material("BoxBlack", "black", 0.5)
    parts = [style.box("Body", (0.8, 0.6, BOX_TOP - 0.04), (0, 0, (BOX_TOP - 0.04) / 2), red, 0.03),
             style.box("Lid", (0.86, 0.66, 0.06), (0, 0, BOX_TOP - 0.03), red, 0.025)]
    for x in (-0.4, 0.4):
        for y in (-0.3, 0.3):
            parts.append(style.box("Corner%d%d" % (round(x * 10), round(y * 10)), (0.07, 0.07, BOX_TOP - 0.06),
                                   (x, y, (BOX_TOP - 0.06) / 2 + 0.01), brass, 0.02))
    parts.append(style.cylinder("Collar", 0.07, 0.05, (0, 0, BOX_TOP + 0.02), brass, round=0.015, vertices=20))
    parts.append(style.cylinder("LampSocket", 0.075, 0.04, (-0.2, -0.31, 0.34), black, axis="Y", round=0.01,
                                vertices=20))
    for i, x in enumerate((0.15, 0.28)):
        parts.append(style.cylinder("Terminal%d" % i, 0.03, 0.06, (x, -0.32, 0.2), brass, axis="Y", round=0.01,
                                    vertices=12))
    style.join("DetonatorBox", parts)


def plunger():
    black = style.material("PlungerBlack", "black", 0.45)
    steel = style.material("PlungerRod", "chrome", 0.3, metallic=0.8)
    parts = [style.cylinder("Rod", 0.03, 0.42, (0, 0, BOX_TOP + 0.19), steel, round=0.008, vertices=16),
             style.cylinder("Handle", 0.06, 0.62, (0, 0, BOX_TOP + 0.42), black, axis="X", round=0.025, vertices=20)]
    for x in (-0.32, 0.32):
        parts.append(style.sphere("Knob%d" % round(x * 10), 0.075, (x, 0, BOX_TOP + 0.42), black, segments=16, rings=10))
    style.join("Plunger", parts, pivot=(0, 0, BOX_TOP))


def lamps():
    green = style.material("LampGreen", "#5fe35a", 0.3, emission="#5fe35a", emission_strength=2.0)
    red = style.material("LampRed", "#ff4a2a", 0.3, emission="#ff3a1a", emission_strength=3.0)
    for name, mat in (("LampGreen", green), ("LampRed", red)):
        style.join(name, [style.sphere(name + "Bulb", 0.06, (-0.2, -0.33, 0.34), mat, scale=(1, 0.6, 1), segments=16,
                                       rings=10)])


def wire():
    cable = style.material("Wire", "#1d1f22", 0.6)
    points = [(0.4, 0.1, 0.25), (0.55, 0.1, 0.12), (0.7, 0.05, 0.02)]
    for i in range(1, 13):
        x = 0.7 + (WIRE - 0.7 + 0.4) * i / 12
        points.append((x, 0.05 + 0.08 * math.sin(i * 0.9), 0.02))
    style.join("Wire", [style.shape("Cable", style.tube(points, 0.018, 6), cable)])


def tnt():
    red = style.material("Dynamite", "#d83a2e", 0.55)
    paper = style.material("DynamiteEnds", "#f1e3c4", 0.8)
    tape = style.material("DynamiteTape", "#8a6a45", 0.7)
    fuse = style.material("DynamiteFuse", "#e8dcc0", 0.9)
    parts = []
    sticks = [(-0.09, -0.05), (0.0, -0.09), (0.09, -0.05), (-0.09, 0.05), (0.0, 0.09), (0.09, 0.05), (0.0, 0.0)]
    for i, (x, y) in enumerate(sticks):
        parts.append(style.cylinder("Stick%d" % i, 0.055, 0.72, (x * 1.15, y * 1.15, 0.36), red, round=0.015,
                                    vertices=16))
        parts.append(style.cylinder("End%d" % i, 0.045, 0.01, (x * 1.15, y * 1.15, 0.722), paper, round=0.0,
                                    vertices=16))
    for z in (0.18, 0.54):
        parts.append(style.cylinder("Tape%d" % round(z * 100), 0.19, 0.07, (0, 0, z), tape, round=0.01, vertices=28))
    curl = [(0, 0, 0.72), (0.02, 0, 0.8), (0.07, 0, 0.86), (0.12, 0, 0.87)]
    parts.append(style.shape("Fuse", style.tube(curl, 0.014, 6), fuse))
    style.join("TntBundle", parts, smooth_angle=50)


def build():
    box()
    plunger()
    lamps()
    wire()
    tnt()
    return {"TntBundle": (WIRE + 0.6, 0, 0), "LampRed": (0, 0, 0.12)}


if __name__ == "__main__":
    style.main(build)
