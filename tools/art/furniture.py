"""assets/models/furniture.glb: the set pieces the doll stands on.

Nodes (all with their pivot bottom centre): "Crate" (a slatted wooden crate 0.6 x 0.8 x 0.8 m),
"Platform" (a sturdy wooden block 1.0 x 0.9 x 1.3 m), "Ledge" (a stone ledge 1.1 x 1.6 x 1.3 m with
a capping slab), "Stool" (a round three-legged stool 0.6 m across and 0.7 m tall) and "LoadingDock"
(a concrete dock 0.8 x 1.2 x 1.2 m with a striped edge and rubber bumpers); sizes are
width x height x depth.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def crate(name, w, h, d, wood, frame):
    parts = [style.box(name + "Core", (w - 0.04, d - 0.04, h - 0.04), (0, 0, h / 2), wood, 0.02)]
    # Corner posts and top and bottom rails, with a diagonal brace on the front.
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(style.box("%sPost%d%d" % (name, sx, sy), (0.08, 0.08, h), (sx * (w / 2 - 0.04), sy * (d / 2 - 0.04), h / 2),
                                   frame, 0.02, segments=2))
    for z in (0.04, h - 0.04):
        for sy in (-1, 1):
            parts.append(style.box("%sRail%d%d" % (name, round(z * 100), sy), (w, 0.08, 0.08), (0, sy * (d / 2 - 0.04), z),
                                   frame, 0.02, segments=2))
        for sx in (-1, 1):
            parts.append(style.box("%sSide%d%d" % (name, round(z * 100), sx), (0.08, d, 0.08), (sx * (w / 2 - 0.04), 0, z),
                                   frame, 0.02, segments=2))
    angle = math.degrees(math.atan2(h - 0.16, w - 0.16))
    parts.append(style.box(name + "Brace", (math.hypot(w - 0.16, h - 0.16), 0.05, 0.08), (0, -d / 2 + 0.005, h / 2), frame,
                           0.02, segments=2, rot=(0, -angle, 0)))
    return style.join(name, parts)


def build():
    wood = style.material("CrateWood", "#c8a165", 0.8, texture="wood.png")
    frame = style.material("CrateFrame", "#9c7544", 0.75, texture="wood.png")
    crate("Crate", 0.6, 0.8, 0.8, wood, frame)
    platform_wood = style.material("PlatformWood", "#a8794c", 0.8, texture="wood.png")
    crate("Platform", 1.0, 0.9, 1.3, platform_wood, frame)

    stone = style.material("LedgeStone", "#7a8899", 0.85, texture="tiles.png")
    cap = style.material("LedgeCap", "#66727f", 0.8)
    style.join("Ledge", [style.box("Block", (1.1, 1.3, 1.5), (0, 0, 0.75), stone, 0.05),
                         style.box("Cap", (1.2, 1.4, 0.12), (0, 0, 1.54), cap, 0.04)])

    seat = style.material("StoolSeat", "#8c6e54", 0.7, texture="wood.png")
    legs = style.material("StoolLegs", "#6e5440", 0.75)
    stool = [style.cylinder("Seat", 0.3, 0.08, (0, 0, 0.66), seat, round=0.03, vertices=32)]
    for i in range(3):
        a = 2 * math.pi * i / 3 + math.pi / 2
        stool.append(style.cylinder("Leg%d" % i, 0.035, 0.66, (math.cos(a) * 0.2, math.sin(a) * 0.2, 0.32), legs,
                                    round=0.01, vertices=12, rot=(math.degrees(-math.sin(a) * 0.12), math.degrees(math.cos(a) * 0.12), 0)))
    stool.append(style.torus("Rung", 0.17, 0.018, (0, 0, 0.25), legs, segments=24, sides=6))
    style.join("Stool", stool)

    concrete = style.material("Concrete", "#7d8c96", 0.9, texture="tiles.png")
    stripes = style.material("DockStripes", "#ffffff", 0.5, texture="stripes.png")
    rubber = style.material("Bumpers", "rubber", 0.9)
    dock = [style.box("Dock", (0.8, 1.2, 1.2), (0, 0, 0.6), concrete, 0.04),
            style.box("Edge", (0.82, 0.04, 0.1), (0, -0.6, 1.14), stripes, 0.015)]
    for sx in (-1, 1):
        dock.append(style.box("Bumper%d" % sx, (0.14, 0.08, 0.3), (sx * 0.25, -0.63, 0.8), rubber, 0.03))
    style.join("LoadingDock", dock)
    return {"Crate": (-2.0, 0, 0), "Platform": (-1.0, 0, 0), "Stool": (1.0, 0, 0), "LoadingDock": (2.0, 0, 0)}


if __name__ == "__main__":
    style.main(build)
