"""assets/models/syringe.glb: a giant syringe hanging needle down over a hospital bed, and a wall clock.

Nodes: "Syringe" (the wheeled stand behind, its arms and clamps, and the syringe: a barrel of
glowing green serum, 0.8 m long, over a needle whose tip is 1.3 m above the floor; pivot bottom
centre under the needle), "SyringePlunger" (the plunger's rod and thumb pad standing out of the
barrel; pivot at the barrel's top, 2.6 m above the stand's pivot; it moves straight down, 0.5 m
at most), "HospitalBed" (a bed on wheels, 2.0 m long and 0.9 m across, its mattress top 0.62 m
up, the pillow at its left end; pivot bottom centre), "Clock"
(a round wall clock facing the camera, 0.6 m across, pivot at its centre) and "ClockHand" (its
red second hand, pivot at the clock's centre, turning about z).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

TIP = 1.3
NEEDLE = 0.42
BARREL_BOTTOM = 1.82
BARREL_TOP = 2.6
RADIUS = 0.17
POLE_Y = 0.72


def build():
    frame = style.material("Stand", "#d8dde3", 0.35, metallic=0.6)
    dark = style.material("StandDark", "#7b8794", 0.45, metallic=0.4)
    wheel = style.material("Wheels", "rubber", 0.7)
    glass = style.material("Glass", "#e9f5fb", 0.1)
    serum = style.material("Serum", "#6dff5a", 0.2, emission="#46e03a", emission_strength=0.8)
    marks = style.material("Marks", "#2d4a5a", 0.5)
    hub = style.material("Hub", "teal", 0.35)
    needle = style.material("Needle", "chrome", 0.15, metallic=0.95)
    parts = []
    # The wheeled foot, the pole and the arm reaching over to the syringe's clamp.
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.3
        x, y = math.cos(a) * 0.3, POLE_Y + math.sin(a) * 0.3
        parts.append(style.box("Spoke%d" % i, (0.34, 0.07, 0.06), (x / 2, POLE_Y + math.sin(a) * 0.15, 0.1), dark,
                               0.02, rot=(0, 0, math.degrees(a))))
        parts.append(style.sphere("Wheel%d" % i, 0.055, (x, y, 0.055), wheel, segments=12, rings=8))
    parts.append(style.cylinder("Pole", 0.04, 2.9, (0, POLE_Y, 1.55), frame, round=0.01, vertices=16))
    parts.append(style.sphere("PoleCap", 0.06, (0, POLE_Y, 3.0), dark, segments=12, rings=8))
    for z in (BARREL_TOP - 0.12, BARREL_BOTTOM + 0.12):
        parts.append(style.box("Arm", (0.07, POLE_Y - RADIUS + 0.02, 0.07), (0, (POLE_Y + RADIUS) / 2, z), frame, 0.02))
        parts.append(style.torus("Clamp", RADIUS + 0.02, 0.03, (0, 0, z), dark, segments=32, sides=8))
    # The syringe: glass barrel with its serum, marks, finger grips, the hub and the needle.
    level = BARREL_TOP - 0.14
    parts.append(style.cylinder("Serum", RADIUS, level - BARREL_BOTTOM, (0, 0, (level + BARREL_BOTTOM) / 2), serum,
                                round=0.0, vertices=32))
    parts.append(style.cylinder("Empty", RADIUS, BARREL_TOP - level, (0, 0, (level + BARREL_TOP) / 2), glass,
                                round=0.0, vertices=32))
    parts.append(style.torus("Rim", RADIUS, 0.02, (0, 0, BARREL_TOP), glass, segments=32, sides=8))
    parts.append(style.box("Grips", (0.62, 0.16, 0.05), (0, 0, BARREL_TOP), glass, 0.025))
    for i in range(6):
        z = BARREL_BOTTOM + 0.1 + i * 0.1
        w = 0.12 if i % 2 == 0 else 0.07
        parts.append(style.box("Mark%d" % i, (w, 0.02, 0.018), (-0.04, -RADIUS, z), marks, 0.005))
    parts.append(style.cylinder("Shoulder", RADIUS, 0.1, (0, 0, BARREL_BOTTOM - 0.03), glass, radius2=RADIUS * 0.5,
                                round=0.0, vertices=32, rot=(180, 0, 0)))
    parts.append(style.cylinder("Hub", 0.06, 0.14, (0, 0, TIP + NEEDLE + 0.05), hub, round=0.02, vertices=20))
    parts.append(style.cylinder("Needle", 0.028, NEEDLE, (0, 0, TIP + NEEDLE / 2 + 0.04), needle, round=0.0,
                                vertices=12))
    parts.append(style.cylinder("Point", 0.028, 0.08, (0, 0, TIP), needle, radius2=0.0, round=0.0, vertices=12,
                                rot=(180, 0, 0)))
    style.join("Syringe", parts)

    white = style.material("Plunger", "white", 0.4)
    plunger = [style.cylinder("Rod", 0.05, 0.5, (0, 0, BARREL_TOP + 0.2), white, round=0.01, vertices=16),
               style.box("RodFin", (0.2, 0.03, 0.5), (0, 0, BARREL_TOP + 0.2), white, 0.01),
               style.cylinder("Thumb", 0.15, 0.05, (0, 0, BARREL_TOP + 0.47), white, round=0.02, vertices=28)]
    style.join("SyringePlunger", plunger, pivot=(0, 0, BARREL_TOP))

    sheet = style.material("Sheet", "#8fc4e8", 0.8, texture="fabric.png")
    mattress = style.material("Mattress", "white", 0.8, texture="fabric.png")
    steel = style.material("BedFrame", "#c9d0d8", 0.3, metallic=0.7)
    bed = [style.box("Mattress", (2.0, 0.9, 0.2), (0, 0, 0.52), mattress, 0.08),
           style.box("Sheet", (1.3, 0.94, 0.12), (0.35, 0, 0.58), sheet, 0.05),
           style.box("Pillow", (0.45, 0.7, 0.16), (-0.7, 0, 0.68), mattress, 0.07),
           style.box("Base", (2.0, 0.86, 0.1), (0, 0, 0.38), steel, 0.03)]
    for x in (-0.9, 0.9):
        for y in (-0.36, 0.36):
            bed.append(style.cylinder("Leg", 0.035, 0.3, (x, y, 0.2), steel, round=0.0, vertices=12))
            bed.append(style.sphere("Castor", 0.05, (x, y, 0.05), wheel, segments=12, rings=8))
    for x, h in ((-1.02, 0.55), (1.02, 0.35)):
        bed.append(style.box("Board", (0.06, 0.92, h), (x, 0, 0.4 + h / 2), steel, 0.03))
    bed.append(style.box("Rail", (1.0, 0.04, 0.06), (0.1, -0.47, 0.72), steel, 0.02))
    style.join("HospitalBed", bed)

    rim = style.material("ClockRim", "blue", 0.4)
    face = style.material("ClockFace", "white", 0.6)
    ink = style.material("ClockInk", "black", 0.5)
    clock = [style.cylinder("Face", 0.27, 0.04, (0, 0, 0), face, axis="Y", round=0.01, vertices=40),
             style.torus("Rim", 0.29, 0.035, (0, -0.01, 0), rim, rot=(90, 0, 0), segments=40, sides=10)]
    for i in range(12):
        a = 2 * math.pi * i / 12
        long = 0.06 if i % 3 == 0 else 0.035
        clock.append(style.box("Tick%d" % i, (0.025, 0.02, long), (math.sin(a) * 0.22, -0.025, math.cos(a) * 0.22), ink,
                               0.005, rot=(0, math.degrees(a), 0)))
    clock.append(style.box("Hour", (0.03, 0.02, 0.13), (0.045, -0.03, 0.045), ink, 0.008, rot=(0, 45, 0)))
    clock.append(style.box("Minute", (0.025, 0.02, 0.19), (-0.06, -0.035, 0.05), ink, 0.008, rot=(0, -50, 0)))
    style.join("Clock", clock)
    red = style.material("SecondHand", "red", 0.4)
    hand = [style.box("Hand", (0.014, 0.015, 0.23), (0, -0.045, 0.08), red, 0.005),
            style.cylinder("Cap", 0.025, 0.02, (0, -0.045, 0), red, axis="Y", round=0.005, vertices=12)]
    style.join("ClockHand", hand)
    return {"Clock": (-1.2, 0, 1.5), "ClockHand": (-1.2, 0, 1.5), "HospitalBed": (2.4, 0, 0)}


if __name__ == "__main__":
    style.main(build)
