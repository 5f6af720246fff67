"""assets/models/saw.glb: a table saw with a big spinning blade, and the planks it cuts.

Nodes: "SawBench" (a workbench 2.2 m long and 0.9 m high with a red motor under its top, a yellow
and black warning edge and a slot for the blade; pivot bottom centre), "SawBlade" (a toothed steel
disc 1.2 m across in the camera's plane, with red hub and dark slots so that its turning shows;
pivot on the axle, 0.9 m above the bench's pivot and 0.35 m to its right; it spins about the
camera's view axis, its upper half above the top) and "Plank" (a board 0.7 m long, 0.1 m thick;
pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

TOP = 0.9
BLADE_X = 0.35
RADIUS = 0.6


def build():
    wood = style.material("BenchTop", "wood_light", 0.7, texture="wood.png")
    leg = style.material("BenchLegs", "steel_dark", 0.5, metallic=0.5)
    motor = style.material("Motor", "red", 0.4)
    warn = style.material("WarningEdge", "yellow", 0.5, texture="stripes.png")
    bolt = style.material("BenchBolts", "steel", 0.3, metallic=0.7)
    bench = [style.box("Top", (2.2, 1.0, 0.12), (0, 0, TOP - 0.06), wood, 0.04),
             style.box("Edge", (2.24, 0.06, 0.1), (0, -0.51, TOP - 0.07), warn, 0.02),
             style.box("Slot", (RADIUS * 2 + 0.1, 0.08, 0.02), (BLADE_X, 0, TOP + 0.001), style.material(
                 "Slot", "black", 0.8), 0.01),
             style.box("Motor", (0.6, 0.55, 0.42), (BLADE_X, 0.05, TOP - 0.36), motor, 0.1),
             style.cylinder("MotorCap", 0.14, 0.08, (BLADE_X, -0.25, TOP - 0.36), bolt, axis="Y", round=0.02,
                            vertices=24),
             style.box("Rail", (1.9, 0.08, 0.08), (0, -0.42, 0.22), leg, 0.02),
             style.box("RailBack", (1.9, 0.08, 0.08), (0, 0.42, 0.22), leg, 0.02)]
    for sx in (-1, 1):
        for sy in (-1, 1):
            bench.append(style.box("Leg%d%d" % (sx, sy), (0.1, 0.1, TOP - 0.12), (sx * 0.98, sy * 0.42, (TOP - 0.12) / 2),
                                   leg, 0.02))
            bench.append(style.cylinder("Foot%d%d" % (sx, sy), 0.08, 0.04, (sx * 0.98, sy * 0.42, 0.02), style.material(
                "BenchFeet", "rubber", 0.9), round=0.01, vertices=16))
    style.join("SawBench", bench)

    steel = style.material("SawSteel", "chrome", 0.2, metallic=0.9)
    tooth_mat = style.material("SawTeeth", "steel", 0.25, metallic=0.85)
    hub = style.material("SawHub", "red", 0.4)
    dark = style.material("SawSlots", "iron", 0.5, metallic=0.4)
    blade = [style.cylinder("Disc", RADIUS - 0.05, 0.035, (BLADE_X, 0, TOP), steel, axis="Y", round=0.008, vertices=64),
             style.cylinder("Hub", 0.15, 0.09, (BLADE_X, 0, TOP), hub, axis="Y", round=0.03, vertices=32),
             style.cylinder("Nut", 0.06, 0.13, (BLADE_X, 0, TOP), steel, axis="Y", round=0.015, vertices=6)]
    teeth = 28
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        c, s = math.cos(a), math.sin(a)
        r0, r1 = RADIUS - 0.07, RADIUS
        # A hooked tooth: a wedge from the rim leaning forward in the turning direction.
        lead = a + 0.09
        pts = [(r0 * math.cos(a - 0.08), r0 * math.sin(a - 0.08)), (r1 * math.cos(lead), r1 * math.sin(lead)),
               (r0 * math.cos(a + 0.12), r0 * math.sin(a + 0.12))]
        verts = [(BLADE_X + x, -0.016, TOP + z) for x, z in pts] + [(BLADE_X + x, 0.016, TOP + z) for x, z in pts]
        faces = [(0, 1, 2), (5, 4, 3), (0, 3, 4, 1), (1, 4, 5, 2), (2, 5, 3, 0)]
        blade.append(style.from_data("Tooth%d" % i, verts, faces, tooth_mat))
        del c, s
    for i in range(3):
        a = 2 * math.pi * i / 3 + 0.4
        centre = (BLADE_X + 0.32 * math.cos(a), -0.02, TOP + 0.32 * math.sin(a))
        blade.append(style.box("Slot%d" % i, (0.2, 0.012, 0.06), centre, dark, 0.025, rot=(0, -math.degrees(a), 0)))
    style.join("SawBlade", blade, pivot=(BLADE_X, 0, TOP), smooth_angle=30)

    plank = [style.box("Board", (0.7, 0.34, 0.1), (0, 0, 0.05), style.material("Plank", "wood", 0.75, texture="wood.png"),
                       0.02)]
    style.join("Plank", plank)
    return {"Plank": (-1.6, 0, 0)}


if __name__ == "__main__":
    style.main(build)
