"""assets/models/dentist.glb: the dentist's surgery: a reclining chair, the giant drill over it on
its arm, the lamp, and the dentist.

Nodes: "DentalChair" (a teal chair on a chrome column: seat 1.0 m long at 0.62 m, the backrest
leaning back to the left, a footrest to the right, the post at the back that carries the beam
3.5 m up, and the drill's hose hanging from it; pivot bottom centre), "DrillHead" (the drill's handpiece, a chunky white body 1.0 m
long lying high over the seat with its bit pointing down from its middle; pivot at the handpiece's
centre, 3.05 m above and 0.05 m right of the chair's pivot, moving straight down), "DentalLamp" (the round
lamp, glowing, to hang under the beam; pivot at the lamp's centre, 3.2 m up, 0.75 m left of and
0.25 m behind the chair's pivot) and "Dentist" (a toy dentist 1.6 m tall in teal scrubs, cap and mask, a mirror in his hand,
facing the camera; pivot between his feet).
"""
import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

HEAD = 3.05
DRILL_X = 0.05
LAMP = (-0.75, 0.25, 3.2)


def chair():
    cushion = style.material("Cushion", "#2fb5a8", 0.55)
    cushion_dark = style.material("CushionSide", "#23978c", 0.6)
    chrome = style.material("ChairChrome", "chrome", 0.2, metallic=0.9)
    base = style.material("ChairBase", "#e9eef2", 0.4)
    parts = [style.cylinder("Foot", 0.45, 0.08, (0, 0, 0.04), base, round=0.03, vertices=32, radius2=0.4),
             style.cylinder("Column", 0.1, 0.48, (0, 0, 0.3), chrome, round=0.02, vertices=20),
             style.box("SeatBase", (1.0, 0.7, 0.1), (0, 0, 0.53), cushion_dark, 0.04),
             style.box("Seat", (1.0, 0.66, 0.14), (0, 0, 0.62), cushion, 0.06),
             style.box("Back", (0.9, 0.62, 0.14), (-0.82, 0, 0.92), cushion, 0.06, rot=(0, 50, 0)),
             style.box("Headrest", (0.3, 0.4, 0.12), (-1.17, 0, 1.33), cushion_dark, 0.05, rot=(0, 50, 0)),
             style.box("Footrest", (0.6, 0.6, 0.12), (0.72, 0, 0.47), cushion, 0.05, rot=(0, -30, 0))]
    for side in (-1, 1):
        parts.append(style.box("Arm%d" % side, (0.55, 0.1, 0.07), (-0.05, side * 0.38, 0.83), cushion_dark, 0.03))
        parts.append(style.box("ArmPost%d" % side, (0.05, 0.05, 0.2), (-0.05, side * 0.38, 0.72), chrome, 0.015))
    # The post behind the chair and the drill arm reaching over the seat.
    parts.append(style.cylinder("Post", 0.07, 3.5, (1.05, 0.45, 1.75), chrome, round=0.02, vertices=16))
    parts.append(style.box("ArmBeam", (2.05, 0.14, 0.14), (0.1, 0.45, 3.52), base, 0.05))
    parts.append(style.cylinder("LampArm", 0.03, 0.3, (LAMP[0], 0.45, 3.38), chrome, round=0.01, vertices=12))
    # The drill's hose hangs in a loop from the beam to where the drill waits.
    parts.append(style.shape("Hose", style.tube([(DRILL_X + 0.5, 0.45, 3.45), (DRILL_X + 0.6, 0.3, 3.3),
                                                 (DRILL_X + 0.6, 0.1, 3.12), (DRILL_X + 0.5, 0.0, HEAD)], 0.04, 10),
                             style.material("Hose", "#5c6670", 0.6)))
    style.join("DentalChair", parts, smooth_angle=45)


def drill():
    white = style.material("DrillBody", "#f6f8fa", 0.35)
    blue = style.material("DrillBand", "#2f72b8", 0.4)
    chrome = style.material("DrillChrome", "chrome", 0.2, metallic=0.9)
    hose = style.material("Hose", "#5c6670", 0.6)
    z, x = HEAD, DRILL_X
    parts = [style.shape("Handpiece", lathe((x - 0.5, 0, z), (1, 0, 0), [(0.0, 0.0), (0.0, 0.1), (0.08, 0.14), (0.8, 0.12),
                                                                        (0.92, 0.1), (1.0, 0.0)], 24), white),
             style.torus("BandA", 0.14, 0.02, (x - 0.3, 0, z), blue, rot=(0, 90, 0), segments=24, sides=8),
             style.torus("BandB", 0.13, 0.02, (x + 0.28, 0, z), blue, rot=(0, 90, 0), segments=24, sides=8),
             style.sphere("Nose", 0.14, (x, 0, z - 0.08), white, segments=20, rings=12),
             style.cylinder("Chuck", 0.06, 0.12, (x, 0, z - 0.24), chrome, round=0.015, vertices=16),
             style.cylinder("Bit", 0.03, 0.26, (x, 0, z - 0.42), chrome, round=0.008, vertices=12, radius2=0.01)]
    parts.append(style.cylinder("HoseNut", 0.06, 0.08, (x + 0.5, 0, z), hose, axis="X", round=0.015, vertices=14))
    style.join("DrillHead", parts, pivot=(x, 0, z), smooth_angle=50)

    shade = style.material("LampShade", "#e9eef2", 0.4)
    light = style.material("LampLight", "#fff6c8", 0.3, emission="#fff6c8", emission_strength=2.0)
    lx, ly, lz = LAMP
    lamp = [style.cylinder("Shade", 0.26, 0.12, (lx, ly, lz), shade, round=0.04, vertices=32, radius2=0.22,
                           rot=(0, 0, 0)),
            style.cylinder("Glow", 0.2, 0.02, (lx, ly, lz - 0.065), light, round=0.005, vertices=28)]
    style.join("DentalLamp", lamp, pivot=LAMP)


def dentist():
    scrubs = style.material("Scrubs", "#4fb3d9", 0.7)
    trousers = style.material("ScrubTrousers", "#3a8fb5", 0.7)
    skin_mat = style.material("DentistSkin", "#e8b48a", 0.6)
    mask = style.material("Mask", "#bfe9f5", 0.7)
    cap = style.material("Cap", "#4fb3d9", 0.7)
    glove = style.material("DentistGlove", "#ffffff", 0.45)
    shoe = style.material("Clogs", "#f4f1ea", 0.5)
    eye = style.material("DentistEyes", "#1c1c1c", 0.4)
    chrome = style.material("MirrorChrome", "chrome", 0.2, metallic=0.9)
    parts = []
    legs = [(0, 0, 0.8), (-0.1, 0, 0.76), (-0.11, 0, 0.4), (-0.11, 0, 0.1), (0.1, 0, 0.76), (0.11, 0, 0.4),
            (0.11, 0, 0.1)]
    parts.append(style.skin("Legs", legs, [(0, 1), (1, 2), (2, 3), (0, 4), (4, 5), (5, 6)],
                      [0.12, 0.09, 0.075, 0.065, 0.09, 0.075, 0.065], trousers))
    left = [(0.2, 0, 1.28), (0.34, -0.04, 1.1), (0.3, -0.14, 0.98)]
    right = [(-0.2, 0, 1.28), (-0.36, -0.06, 1.42), (-0.42, -0.14, 1.6)]
    body = [(0, 0, 0.72), (0, 0, 0.9), (0, 0, 1.1), (0, 0, 1.28), (0, 0, 1.36)] + left + right
    edges = [(0, 1), (1, 2), (2, 3), (3, 4), (3, 5), (5, 6), (6, 7), (3, 8), (8, 9), (9, 10)]
    parts.append(style.skin("Scrubs", body, edges, [0.15, 0.16, 0.17, 0.16, 0.07, 0.065, 0.06, 0.055, 0.065, 0.06, 0.055],
                      scrubs))
    for i, p in enumerate((left[-1], right[-1])):
        parts.append(style.sphere("Glove%d" % i, 0.065, (p[0], p[1], p[2] + 0.04), glove, segments=14, rings=9))
    # The mirror held up in the raised hand.
    hand = right[-1]
    parts.append(style.cylinder("MirrorStick", 0.012, 0.3, (hand[0], hand[1], hand[2] + 0.2), chrome, round=0.004,
                                vertices=10))
    parts.append(style.cylinder("Mirror", 0.06, 0.015, (hand[0], hand[1] - 0.01, hand[2] + 0.38), chrome, axis="Y",
                                round=0.005, vertices=20))
    for side in (-1, 1):
        parts.append(style.sphere("Clog%d" % side, 0.08, (side * 0.11, -0.04, 0.05), shoe, scale=(1, 1.5, 0.6),
                                  segments=14, rings=8))
    hz = 1.52
    parts.append(style.sphere("Head", 0.17, (0, 0, hz), skin_mat, scale=(1, 0.95, 1.05), segments=24, rings=14))
    parts.append(style.sphere("CapTop", 0.175, (0, 0.01, hz + 0.06), cap, scale=(1.02, 1.0, 0.75), segments=24, rings=12))
    parts.append(style.sphere("Mask", 0.12, (0, -0.1, hz - 0.06), mask, scale=(1.1, 0.6, 0.75), segments=20, rings=10))
    for side in (-1, 1):
        parts.append(style.sphere("Eye%d" % side, 0.025, (side * 0.06, -0.155, hz + 0.03), eye, segments=10, rings=6))
        parts.append(style.sphere("Ear%d" % side, 0.04, (side * 0.17, 0, hz), skin_mat, scale=(0.5, 1, 1), segments=10,
                                  rings=6))
    parts.append(style.cylinder("Badge", 0.035, 0.01, (0.08, -0.16, 1.22), chrome, axis="Y", round=0.003, vertices=12))
    style.join("Dentist", parts, smooth_angle=60)


def build():
    chair()
    drill()
    dentist()
    return {"DrillHead": (0, 0, 0.3), "Dentist": (2.0, 0, 0)}


if __name__ == "__main__":
    style.main(build)
