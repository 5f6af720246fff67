"""assets/models/drill.glb: a giant cordless drill standing on its battery, and the workshop's gears.

Nodes: "Drill" (battery, grip, yellow motor housing and chuck, its nose pointing left; pivot
bottom centre, 1.9 m long, its axis 1.35 m up), "DrillBit" (the fluted steel bit, 0.8 m long;
pivot on the axis at the chuck's face, 0.9 m left of the drill's pivot, pointing left: it spins
about x) and "Gear" (a toothed wheel 0.7 m across facing the camera, pivot at its hub, turning
about z).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

AXIS = 1.35
CHUCK = -0.9
BIT = 0.8


def build():
    yellow = style.material("Housing", "yellow", 0.4)
    black = style.material("Grip", "rubber", 0.75)
    dark = style.material("Vents", "#3a3d42", 0.6)
    chrome = style.material("Chuck", "#aab3bd", 0.25, metallic=0.8)
    red = style.material("Trigger", "red", 0.4)
    stripe = style.material("Band", "orange", 0.45)
    parts = [
        # The battery pack it stands on, with a band of colour and a charge gauge.
        style.box("Battery", (0.8, 0.62, 0.34), (0.15, 0, 0.17), black, 0.07),
        style.box("BatteryBand", (0.82, 0.64, 0.08), (0.15, 0, 0.27), stripe, 0.03),
        style.box("BatteryTop", (0.66, 0.5, 0.06), (0.15, 0, 0.36), yellow, 0.03),
    ]
    for i in range(3):
        parts.append(style.box("Gauge%d" % i, (0.08, 0.02, 0.05), (-0.05 + 0.11 * i, -0.31, 0.17), style.material(
            "Gauge", "green", 0.4, emission="green", emission_strength=0.6), 0.01))
    # The grip, leaning back a little, rubber on its front and back.
    parts.append(style.box("Grip", (0.3, 0.36, 0.82), (0.2, 0, 0.76), black, 0.12, rot=(0, -8, 0)))
    parts.append(style.box("GripSide", (0.2, 0.38, 0.6), (0.22, 0, 0.74), yellow, 0.08, rot=(0, -8, 0)))
    parts.append(style.box("Trigger", (0.09, 0.16, 0.2), (0.0, 0, 1.02), red, 0.035, rot=(0, -8, 0)))
    # The motor housing: a rounded body along x, fat at the back, narrowing to the nose.
    profile = [(-0.74, 0), (-0.74, 0.15), (-0.66, 0.22), (-0.4, 0.26), (0.1, 0.3), (0.45, 0.3), (0.6, 0.26),
               (0.66, 0.18), (0.68, 0)]
    parts.append(style.shape("Housing", style.lathe((0.0, 0, AXIS), (1, 0, 0), profile, segments=32, power=2.4), yellow))
    parts.append(style.cylinder("Collar", 0.2, 0.12, (-0.72, 0, AXIS), black, axis="X", round=0.03, vertices=32))
    for i in range(4):
        parts.append(style.box("Vent%d" % i, (0.05, 0.04, 0.2), (0.3 + 0.08 * i, -0.29, AXIS + 0.04), dark, 0.015))
    parts.append(style.box("Switch", (0.12, 0.06, 0.08), (0.18, -0.2, AXIS - 0.26), red, 0.02))
    # The chuck with its grip ridges, up to the face the bit comes out of.
    parts.append(style.cylinder("Chuck", 0.15, 0.16, (CHUCK + 0.1, 0, AXIS), chrome, axis="X", round=0.03,
                                radius2=0.12, vertices=28))
    parts.append(style.cylinder("ChuckNose", 0.1, 0.04, (CHUCK + 0.02, 0, AXIS), chrome, axis="X", round=0.01,
                                vertices=24))
    for i in range(10):
        a = 2 * math.pi * i / 10
        parts.append(style.box("Ridge%d" % i, (0.14, 0.025, 0.025), (CHUCK + 0.1, math.cos(a) * 0.145,
                                                                       AXIS + math.sin(a) * 0.145), chrome, 0.008,
                               rot=(math.degrees(a), 0, 0)))
    style.join("Drill", parts)

    steel = style.material("Bit", "steel", 0.2, metallic=0.9)
    edge = style.material("BitEdge", "chrome", 0.15, metallic=0.95)
    x0 = CHUCK
    bit = [style.cylinder("Shank", 0.07, 0.16, (x0 - 0.08, 0, AXIS), steel, axis="X", round=0.01, vertices=16)]
    # Two flutes wound round the core, and a cone at the tip.
    length = BIT - 0.22
    bit.append(style.cylinder("Core", 0.055, length, (x0 - 0.16 - length / 2, 0, AXIS), steel, axis="X", round=0.0,
                              vertices=12))
    for flute in range(2):
        points = []
        for i in range(41):
            t = i / 40
            a = t * 2 * math.pi * 3.2 + flute * math.pi
            points.append((x0 - 0.16 - t * length, math.cos(a) * 0.06, AXIS + math.sin(a) * 0.06))
        bit.append(style.shape("Flute%d" % flute, style.tube(points, 0.04, 6), edge))
    bit.append(style.cylinder("Tip", 0.095, 0.08, (x0 - BIT + 0.03, 0, AXIS), steel, rot=(0, -90, 0), radius2=0.0,
                              round=0.0, vertices=16))
    style.join("DrillBit", bit, pivot=(x0, 0, AXIS), smooth_angle=50)

    blue = style.material("Gear", "#7f9cb8", 0.5, metallic=0.3)
    hub = style.material("GearHub", "#4f6d8a", 0.5, metallic=0.3)
    gear = [style.cylinder("Wheel", 0.28, 0.08, (0, 0, 0), blue, axis="Y", round=0.02, vertices=36),
            style.cylinder("Hub", 0.09, 0.12, (0, -0.01, 0), hub, axis="Y", round=0.02, vertices=20)]
    for i in range(12):
        a = 2 * math.pi * i / 12
        gear.append(style.box("Tooth%d" % i, (0.1, 0.08, 0.1), (math.cos(a) * 0.3, 0, math.sin(a) * 0.3), blue, 0.02,
                              rot=(0, -math.degrees(a), 0)))
    for i in range(4):
        a = 2 * math.pi * (i + 0.5) / 4
        gear.append(style.cylinder("Hole%d" % i, 0.045, 0.1, (math.cos(a) * 0.17, -0.005, math.sin(a) * 0.17), hub,
                                   axis="Y", round=0.01, vertices=12))
    style.join("Gear", gear)
    return {"Gear": (1.6, 0, 0.5)}


if __name__ == "__main__":
    style.main(build)
