"""assets/models/bath.glb: a claw-foot bath tub with a live toaster fallen in it.

Nodes, all sharing one pivot (the middle of the floor under the tub) so they are placed together:
"BathTub" (a white enamel tub 1.8 x 0.8 m and 0.78 m tall on four golden feet, hollow, with a
rolled rim and a chrome tap), "BathWater" (the water's volume, filling the tub's hollow up to
just under the rim: a closed mesh for the liquid material, which cuts it at its fill line),
"Toaster" (a red toaster tipped into the water at the tub's right end, its cable over the
rim and down to a wall socket 0.9 m behind the tub) and "Duck" (a rubber duck; pivot bottom
centre at the tub's middle, to float on the water); and for the wall behind, "Shower" (a riser
from the tap end up to a round shower head 2.4 m up) and "TowelRail" (a pink towel on a rail
beyond the tub's right end), on the same pivot.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

LENGTH, WIDTH = 0.9, 0.44  # half extents of the tub's plan
BASE, RIM = 0.16, 0.78  # heights of the tub's bottom and of its rim
SQUASH = (WIDTH / LENGTH, 1.0)  # the lathe's first cross direction is y


def tub():
    enamel = style.material("Enamel", "#f7f4ee", 0.25)
    gold = style.material("Gold", "#e8b23a", 0.25, metallic=0.8)
    chrome = style.material("Chrome", "chrome", 0.15, metallic=0.9)
    # One closed surface of revolution: up the outside, over the rolled rim, down the inside.
    outer = [(BASE, 0), (BASE, 0.62), (BASE + 0.04, 0.76), (BASE + 0.25, 0.83), (RIM - 0.06, 0.9), (RIM, 0.92),
             (RIM + 0.02, 0.9)]
    inner = [(RIM, 0.86), (RIM - 0.08, 0.84), (BASE + 0.3, 0.76), (BASE + 0.1, 0.64), (BASE + 0.07, 0.5), (BASE + 0.07, 0)]
    verts, faces = lathe((0, 0, 0), (0, 0, 1), outer + inner, 48, power=2.6, squash=SQUASH)
    parts = [style.shape("Tub", (verts, faces), enamel)]
    for sx in (-1, 1):
        for sy in (-1, 1):
            at = (sx * 0.62, sy * 0.24, 0.1)
            parts.append(style.sphere("Foot%d%d" % (sx, sy), 0.09, at, gold, scale=(1, 1, 1.1), segments=16, rings=10))
            parts.append(style.cylinder("Leg%d%d" % (sx, sy), 0.05, 0.12, (at[0] * 0.97, at[1] * 0.97, 0.17), gold,
                                        round=0.01, vertices=16))
    # The tap at the left end, over the rim.
    tap = [(-0.86, 0, RIM - 0.02), (-0.86, 0, RIM + 0.2), (-0.82, 0, RIM + 0.27), (-0.72, 0, RIM + 0.27),
           (-0.68, 0, RIM + 0.2)]
    parts.append(style.shape("Spout", style.tube(tap, 0.03, 10), chrome))
    for sy in (-1, 1):
        parts.append(style.cylinder("Knob%d" % sy, 0.045, 0.05, (-0.86, sy * 0.12, RIM + 0.08), chrome, round=0.012,
                                    vertices=12))
    style.join("BathTub", parts, smooth_angle=50)


def water():
    wet = style.material("Water", "#5fc4f0", 0.1)
    profile = [(BASE + 0.08, 0), (BASE + 0.08, 0.63), (BASE + 0.1, 0.7), (BASE + 0.3, 0.75), (RIM - 0.09, 0.83),
               (RIM - 0.09, 0)]
    verts, faces = lathe((0, 0, 0), (0, 0, 1), profile, 40, power=2.6, squash=SQUASH)
    style.join("BathWater", [style.shape("Water", (verts, faces), wet)], smooth_angle=80)


def toaster():
    chrome = style.material("ToasterChrome", "chrome", 0.15, metallic=0.9)
    paint = style.material("ToasterRed", "red", 0.3)
    black = style.material("ToasterBlack", "black", 0.5)
    cable = style.material("Cable", "#f4f1ea", 0.6)
    plate = style.material("SocketPlate", "#f4f1ea", 0.4)
    # Tipped nose-down into the water at the tub's right end.
    at, tilt = (0.55, -0.02, RIM - 0.04), (0, 24, -12)
    parts = [style.box("Shell", (0.46, 0.28, 0.34), at, paint, 0.09, rot=tilt),
             style.box("Band", (0.47, 0.29, 0.06), (at[0], at[1], at[2] + 0.02), chrome, 0.02, rot=tilt)]
    for i, dy in enumerate((-0.05, 0.05)):
        parts.append(style.box("Slot%d" % i, (0.3, 0.04, 0.04), (at[0] - 0.07, at[1] + dy, at[2] + 0.14), black, 0.015,
                               rot=tilt))
    parts.append(style.box("Lever", (0.05, 0.08, 0.04), (at[0] - 0.18, at[1] - 0.15, at[2] - 0.05), black, 0.015, rot=tilt))
    for sx in (-1, 1):
        parts.append(style.box("Foot%d" % sx, (0.06, 0.22, 0.03), (at[0] + sx * 0.13, at[1], at[2] - 0.16), black, 0.01,
                               rot=tilt))
    # The cable: out of its back, over the rim, down the floor to the socket on the wall.
    path = [(at[0] + 0.15, at[1] + 0.1, at[2] + 0.02), (0.78, 0.2, RIM + 0.1), (0.92, 0.3, RIM + 0.05),
            (1.0, 0.4, 0.4), (1.05, 0.6, 0.04), (1.1, 0.8, 0.04), (1.12, 0.86, 0.3)]
    parts.append(style.shape("Cable", style.tube(path, 0.022, 8), cable))
    parts.append(style.box("Socket", (0.22, 0.05, 0.22), (1.12, 0.88, 0.3), plate, 0.03))
    parts.append(style.box("Plug", (0.1, 0.07, 0.1), (1.12, 0.845, 0.3), plate, 0.02))
    style.join("Toaster", parts, smooth_angle=45)


def duck():
    yellow = style.material("DuckYellow", "yellow", 0.35)
    beak = style.material("DuckBeak", "orange", 0.4)
    eye = style.material("DuckEye", "black", 0.3)
    parts = [style.shape("Body", style.ellipsoid((0, 0, 0.08), (0.15, 0.11, 0.09)), yellow),
             style.sphere("Head", 0.075, (-0.08, 0, 0.2), yellow),
             style.shape("Tail", style.ellipsoid((0.13, 0, 0.13), (0.05, 0.05, 0.04)), yellow),
             style.shape("Beak", style.ellipsoid((-0.165, 0, 0.19), (0.045, 0.03, 0.015)), beak)]
    for sy in (-1, 1):
        parts.append(style.sphere("Eye%d" % sy, 0.014, (-0.125, sy * 0.045, 0.225), eye, segments=10, rings=6))
    style.join("Duck", parts, smooth_angle=80)


def dressing():
    chrome = style.material("ShowerChrome", "chrome", 0.15, metallic=0.9)
    towel = style.material("Towel", "#f28aa0", 0.9, texture="fabric.png")
    stripe = style.material("TowelStripe", "white", 0.9, texture="fabric.png")
    # The shower: a riser up the wall from the tap end and a big round head leaning out.
    riser = [(-0.86, 0.82, RIM + 0.1), (-0.86, 0.82, 2.35), (-0.8, 0.78, 2.45), (-0.6, 0.62, 2.45)]
    parts = [style.shape("Riser", style.tube(riser, 0.035, 10), chrome),
             style.cylinder("Head", 0.2, 0.07, (-0.52, 0.56, 2.4), chrome, round=0.025, vertices=28, rot=(0, 0, 0)),
             style.cylinder("Rose", 0.17, 0.02, (-0.52, 0.56, 2.36), style.material("Rose", "steel_dark", 0.4),
                            round=0.005, vertices=28)]
    style.join("Shower", parts, smooth_angle=50)
    # A towel over a rail on the wall beyond the tub's right end.
    rail = [style.cylinder("Rail", 0.025, 0.7, (1.55, 0.85, 1.5), chrome, axis="X", round=0.008, vertices=12)]
    for sx in (-1, 1):
        rail.append(style.box("Bracket%d" % sx, (0.04, 0.08, 0.04), (1.55 + sx * 0.33, 0.9, 1.5), chrome, 0.01))
    rail.append(style.box("Towel", (0.5, 0.05, 0.7), (1.55, 0.83, 1.17), towel, 0.02))
    rail.append(style.box("TowelStripe", (0.51, 0.055, 0.06), (1.55, 0.83, 1.0), stripe, 0.01))
    style.join("TowelRail", rail, smooth_angle=40)


def build():
    tub()
    water()
    toaster()
    duck()
    dressing()
    return {"BathWater": (0, -2.2, 0), "Duck": (0, -2.2, 0.7)}


if __name__ == "__main__":
    style.main(build)
