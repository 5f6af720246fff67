"""assets/models/roller_mill.glb: a roller mill, two ribbed rollers turning towards each other.

Nodes: "RollerFrame" (two red side frames 1.5 m apart with bearing caps, joined by a base and a
back beam; pivot bottom centre), "RollerLeft" and "RollerRight" (ribbed steel rollers 0.66 m across
and 1.0 m long, axles along the camera's view; each pivot on its axle, at x = -0.35 and +0.35,
0.45 m above the frame's pivot).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

AXLE = 0.45
GAP = 0.35


def roller(name, x, steel, rib_mat, cap):
    parts = [style.cylinder(name + "Core", 0.3, 0.96, (x, 0, AXLE), steel, axis="Y", round=0.03, vertices=36)]
    for i in range(10):
        a = 2 * math.pi * i / 10
        parts.append(style.box("%sRib%d" % (name, i), (0.07, 0.94, 0.07), (x + math.cos(a) * 0.3, 0, AXLE + math.sin(a) * 0.3),
                               rib_mat, 0.025, segments=2, rot=(0, -math.degrees(a), 0)))
    for side in (-1, 1):
        parts.append(style.cylinder("%sCap%d" % (name, side), 0.2, 0.04, (x, side * 0.49, AXLE), cap, axis="Y",
                                    round=0.015, vertices=24))
    return style.join(name, parts, pivot=(x, 0, AXLE), smooth_angle=40)


def build():
    red = style.material("Frame", "#c0392b", 0.45)
    dark = style.material("FrameDark", "#8e2a20", 0.5)
    bolt = style.material("Bearings", "steel", 0.3, metallic=0.7)
    parts = []
    for side in (-1, 1):
        parts.append(style.box("Side%d" % side, (0.2, 1.1, 1.1), (side * 0.75, 0, 0.55), red, 0.06))
        # Each roller's axle turns in a bearing on a bracket at the front and the back.
        for rx in (-GAP, GAP):
            y = side * 0.55
            parts.append(style.box("Bracket%d%d" % (side, rx > 0), (0.12, 0.06, AXLE), (rx, y, AXLE / 2), dark, 0.02))
            parts.append(style.cylinder("Bearing%d%d" % (side, rx > 0), 0.09, 0.08, (rx, y, AXLE), bolt, axis="Y",
                                        round=0.02, vertices=20))
    parts.append(style.box("Base", (1.7, 1.2, 0.1), (0, 0, 0.05), dark, 0.03))
    parts.append(style.box("BackBeam", (1.3, 0.12, 0.16), (0, 0.5, 1.0), dark, 0.04))
    style.join("RollerFrame", parts)
    steel = style.material("Roller", "#59636e", 0.4, metallic=0.6)
    ribs = style.material("Ribs", "#88929c", 0.35, metallic=0.7)
    cap = style.material("Caps", "yellow", 0.5)
    roller("RollerLeft", -GAP, steel, ribs, cap)
    roller("RollerRight", GAP, steel, ribs, cap)


if __name__ == "__main__":
    style.main(build)
