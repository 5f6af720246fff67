"""assets/models/icu.glb: the intensive-care corner of the oxygen-mask level.

Nodes: "IcuMachine" (a heart monitor on a wheeled stand, 1.9 m to its top: its first material is
the casing, its second the screen, a quad with the whole texture across it showing a steady green
trace; pivot on the floor under the pole), "OxygenTank" (a green oxygen cylinder 1.2 m tall with
a gauge and a valve; pivot bottom centre), "OxygenMask" (a clear green mask cup with its rim and
a silver strap buckle, facing the viewer; pivot at the cup's back, where it meets the face),
"HospitalBed" (a ward bed 1.9 m long, side on, with a blue blanket, a pillow at its left end and a
side rail; pivot on the floor under its middle) and "MaskHose" (1 m of ribbed clear hose hanging
down from its pivot at the top).
"""
import math
import os
import sys

import bmesh
from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def screen_quad(name, width, height, at, mat):
    """A flat screen facing the viewer (-Y), the texture spread once across it."""
    bm = bmesh.new()
    uv = bm.loops.layers.uv.new("UVMap")
    w, h = width / 2, height / 2
    corners = [Vector((-w, 0, -h)), Vector((w, 0, -h)), Vector((w, 0, h)), Vector((-w, 0, h))]
    face = bm.faces.new([bm.verts.new(c) for c in corners])
    for loop, (u, v) in zip(face.loops, ((0, 0), (1, 0), (1, 1), (0, 1))):
        loop[uv].uv = (u, v)
    face.normal_update()
    if face.normal.y > 0:
        face.normal_flip()
    return style._place(style._object(name, bm, mat), at)


def build():
    casing = style.material("MonitorCasing", "#eef2f4", 0.45)
    screen = style.material("MonitorScreen", "white", 0.3, texture="ecg.png")
    trim = style.material("MonitorTrim", "#2f8f8a", 0.5)
    steel = style.material("StandSteel", "steel", 0.35, metallic=0.7)
    rubber = style.material("StandWheel", "rubber", 0.8)
    red = style.material("AlarmLamp", "red", 0.3, emission="#ff3030", emission_strength=1.5)
    knob = style.material("MonitorKnob", "yellow", 0.5)
    # The casing first and the screen second: the level swaps the screen's texture.
    machine = [style.box("Casing", (0.86, 0.34, 0.62), (0, 0.02, 1.52), casing, 0.08),
               screen_quad("Screen", 0.62, 0.42, (-0.05, -0.175, 1.54), screen),
               style.box("Bezel", (0.7, 0.04, 0.5), (-0.05, -0.14, 1.54), trim, 0.02),
               style.box("Handle", (0.5, 0.08, 0.06), (0, 0.02, 1.88), trim, 0.03),
               style.sphere("Lamp", 0.05, (0.3, -0.1, 1.86), red, segments=12, rings=8),
               style.cylinder("Pole", 0.035, 1.2, (0, 0.02, 0.7), steel, round=0.01, vertices=14),
               style.cylinder("Collar", 0.06, 0.08, (0, 0.02, 1.2), trim, round=0.02, vertices=16)]
    for i in range(3):
        machine.append(style.cylinder("Knob%d" % i, 0.03, 0.03, (0.33, -0.17, 1.42 + 0.08 * i), knob, axis="Y", round=0.008,
                                      vertices=12))
    for k in range(5):
        a = 2 * math.pi * k / 5 + 0.3
        end = (0.32 * math.cos(a), 0.02 + 0.32 * math.sin(a), 0.1)
        machine.append(style.shape("Leg%d" % k, style.tube([(0, 0.02, 0.16), end], 0.025, 8), steel))
        machine.append(style.sphere("Wheel%d" % k, 0.05, (end[0], end[1], 0.05), rubber, segments=12, rings=8))
    style.join("IcuMachine", machine)

    green = style.material("TankGreen", "#3fa66b", 0.4, metallic=0.2)
    white = style.material("TankCap", "white", 0.4)
    dial = style.material("GaugeFace", "#fbfaf4", 0.3)
    tank = [style.cylinder("Tank", 0.17, 1.0, (0, 0, 0.52), green, round=0.06, vertices=28),
            style.sphere("Dome", 0.17, (0, 0, 1.02), white, scale=(1, 1, 0.6), segments=24, rings=12),
            style.cylinder("Valve", 0.05, 0.12, (0, 0, 1.15), steel, round=0.015, vertices=14),
            style.cylinder("Gauge", 0.07, 0.04, (0, -0.07, 1.2), steel, axis="Y", round=0.01, vertices=20),
            style.cylinder("GaugeFace", 0.055, 0.01, (0, -0.095, 1.2), dial, axis="Y", round=0.0, vertices=20),
            style.torus("Band", 0.172, 0.015, (0, 0, 0.85), white, segments=28, sides=6)]
    style.join("OxygenTank", tank)

    clear = style.material("MaskClear", "#a9f0c6", 0.15)
    rim = style.material("MaskRim", "#2fbf7f", 0.4)
    cup = style.lathe((0, 0, 0), (0, -1, 0), [(0.0, 0.11), (0.05, 0.1), (0.1, 0.07), (0.13, 0.035), (0.14, 0)], segments=24,
                      squash=(0.85, 1.15))
    mask = [style.shape("Cup", cup, clear),
            style.torus("Rim", 0.105, 0.014, (0, 0, 0), rim, rot=(90, 0, 0), segments=24, sides=6, scale=(0.85, 1.15, 1)),
            style.cylinder("Port", 0.035, 0.06, (0, -0.16, -0.02), rim, axis="Y", round=0.01, vertices=14),
            style.box("StrapL", (0.1, 0.02, 0.025), (-0.12, 0.02, 0.03), rim, 0.008),
            style.box("StrapR", (0.1, 0.02, 0.025), (0.12, 0.02, 0.03), rim, 0.008)]
    style.join("OxygenMask", mask)

    frame = style.material("BedFrame", "#d9dee3", 0.35, metallic=0.5)
    sheet = style.material("BedSheet", "white", 0.7)
    blanket = style.material("BedBlanket", "#5fb3c9", 0.8, texture="fabric.png")
    bed = [style.box("Mattress", (1.9, 0.86, 0.2), (0, 0, 0.62), sheet, 0.08),
           style.box("Blanket", (1.25, 0.9, 0.06), (0.3, 0, 0.73), blanket, 0.03),
           style.box("Pillow", (0.38, 0.6, 0.14), (-0.7, 0, 0.78), sheet, 0.07),
           style.box("Base", (1.9, 0.8, 0.08), (0, 0, 0.48), frame, 0.03),
           style.box("Headboard", (0.08, 0.86, 0.6), (-1.0, 0, 0.8), frame, 0.04),
           style.box("Footboard", (0.08, 0.86, 0.4), (1.0, 0, 0.7), frame, 0.04)]
    for x in (-0.95, 0.95):
        for y in (-0.38, 0.38):
            bed.append(style.cylinder("Leg%d%d" % (round(x * 10), round(y * 10)), 0.025, 0.42, (x, y, 0.27), frame, round=0.008,
                                      vertices=10))
            bed.append(style.sphere("Caster%d%d" % (round(x * 10), round(y * 10)), 0.045, (x, y, 0.045), rubber, segments=10,
                                    rings=6))
    bed.append(style.shape("Rail", style.tube([(-0.55, -0.45, 0.7), (-0.55, -0.45, 0.92), (0.35, -0.45, 0.92), (0.35, -0.45, 0.7)],
                                              0.02, 8), frame))
    style.join("HospitalBed", bed)

    hose = []
    for i in range(14):
        hose.append(style.torus("Rib%d" % i, 0.03, 0.012, (0, 0, -0.035 - i * 0.07), clear, segments=14, sides=6))
    hose.append(style.cylinder("Core", 0.026, 1.0, (0, 0, -0.5), clear, round=0.0, vertices=12))
    style.join("MaskHose", hose)


if __name__ == "__main__":
    style.main(build)
