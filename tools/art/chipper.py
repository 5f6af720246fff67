"""assets/models/chipper.glb: a wood chipper with a toothed drum turning in its hopper.

Nodes: "ChipperBody" (the machine: body 1.3 x 1.1 x 1.1 m, a flared hopper on top open to the
drum, a discharge chute to the right, wheels; pivot bottom centre) and "ChipperDrum" (the
toothed drum, 0.6 m across and 0.9 m long, its axle along the camera's view; pivot on the axle,
1.15 m above the body's pivot).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

DRUM_HEIGHT = 1.15


def build():
    paint = style.material("Paint", "#e8a317", 0.45)
    trim = style.material("Trim", "#c98a10", 0.5)
    stripes = style.material("Stripes", "#ffffff", 0.5, texture="stripes.png")
    dark = style.material("Dark", "iron", 0.6)
    tyre = style.material("Tyre", "rubber", 0.85)
    parts = [style.box("Body", (1.3, 1.1, 0.95), (0, 0, 0.6), paint, 0.09),
             style.box("Base", (1.4, 1.0, 0.14), (0, 0, 0.16), dark, 0.04),
             style.box("Band", (1.32, 1.12, 0.1), (0, 0, 0.92), stripes, 0.02),
             style.box("Panel", (0.5, 0.02, 0.35), (-0.25, -0.555, 0.55), trim, 0.03),
             style.box("Vent", (0.3, 0.02, 0.05), (0.3, -0.555, 0.65), dark, 0.015),
             style.box("Vent2", (0.3, 0.02, 0.05), (0.3, -0.555, 0.55), dark, 0.015),
             style.box("Vent3", (0.3, 0.02, 0.05), (0.3, -0.555, 0.45), dark, 0.015)]
    # The hopper: four walls flaring out above the drum, with a rim of warning stripes.
    for side in (-1, 1):
        parts.append(style.box("HopperSide%d" % side, (0.1, 1.05, 0.62), (side * 0.6, 0, 1.38), trim, 0.04,
                               rot=(0, side * 16, 0)))
    # The front wall is low, so the camera sees the drum's teeth turning inside.
    parts.append(style.box("HopperBack", (1.25, 0.08, 0.62), (0, 0.5, 1.38), trim, 0.03, rot=(-8, 0, 0)))
    parts.append(style.box("HopperFront", (1.2, 0.08, 0.2), (0, -0.5, 1.16), trim, 0.03, rot=(8, 0, 0)))
    parts.append(style.box("RimFront", (1.22, 0.1, 0.08), (0, -0.52, 1.27), stripes, 0.03))
    parts.append(style.box("RimBack", (1.6, 0.1, 0.08), (0, 0.55, 1.7), stripes, 0.03))
    # The discharge chute, angled up and away to the right.
    parts.append(style.box("Chute", (0.65, 0.42, 0.3), (0.85, 0, 0.95), trim, 0.06, rot=(0, -28, 0)))
    parts.append(style.box("ChuteMouth", (0.08, 0.46, 0.34), (1.14, 0, 1.11), dark, 0.03, rot=(0, -28, 0)))
    for side in (-1, 1):
        parts.append(style.cylinder("Wheel%d" % side, 0.2, 0.14, (side * 0.42, -0.57, 0.2), tyre, axis="Y",
                                    round=0.05, vertices=24))
        parts.append(style.cylinder("Hub%d" % side, 0.09, 0.16, (side * 0.42, -0.57, 0.2), dark, axis="Y",
                                    round=0.02, vertices=16))
    style.join("ChipperBody", parts)

    steel = style.material("DrumSteel", "steel_dark", 0.35, metallic=0.7)
    teeth = style.material("Teeth", "chrome", 0.2, metallic=0.9)
    drum = [style.cylinder("Drum", 0.24, 0.9, (0, 0, DRUM_HEIGHT), steel, axis="Y", round=0.03, vertices=28)]
    for i in range(8):
        a = 2 * math.pi * i / 8
        for j, y in enumerate((-0.3, 0.0, 0.3)):
            turn = a + (0.2 if j == 1 else 0.0)
            at = (math.cos(turn) * 0.27, y, DRUM_HEIGHT + math.sin(turn) * 0.27)
            drum.append(style.box("Tooth%d_%d" % (i, j), (0.1, 0.2, 0.05), at, teeth, 0.012, segments=1,
                                  rot=(0, -math.degrees(turn) + 30, 0)))
    for side in (-1, 1):
        drum.append(style.cylinder("Cap%d" % side, 0.3, 0.04, (0, side * 0.43, DRUM_HEIGHT), steel, axis="Y",
                                   round=0.015, vertices=28))
    style.join("ChipperDrum", drum, pivot=(0, 0, DRUM_HEIGHT))


if __name__ == "__main__":
    style.main(build)
