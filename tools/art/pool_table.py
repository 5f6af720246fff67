"""assets/models/pool_table.glb: a giant pool table, its balls, its cue and the lamp over it.

Nodes: "PoolTable" (a table 5.6 m long, 1.8 m deep, its green cloth 0.9 m up inside wooden
cushions, six pockets, four turned legs; pivot bottom centre), "CueBall" (a white ball 0.6 m
across; pivot at its middle), "BallRed", "BallYellow" and "BallBlue" (the racked balls, the
same size, each with a white spot on its front; pivot at the middle), "Cue" (a tapered cue 2.4 m
long lying along +X, its tip at the pivot's right, pivot at its middle) and "PoolLamp" (a green lamp shade on its cord; pivot at the shade's
bottom middle, the cord rising 3 m).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

LENGTH, DEPTH, TOP = 5.6, 1.8, 0.9
BALL = 0.3


def table():
    cloth = style.material("PoolCloth", "#2f9a58", 0.95)
    wood = style.material("PoolWood", "wood_dark", 0.55, texture="wood.png")
    pocket = style.material("PoolPocket", "black", 0.8)
    brass = style.material("PoolBrass", "#e6b53c", 0.3, metallic=0.8)
    rail = 0.22
    parts = [style.box("Bed", (LENGTH, DEPTH, 0.3), (0, 0, TOP - 0.15), wood, 0.06),
             style.box("Cloth", (LENGTH - 2 * rail + 0.02, DEPTH - 2 * rail + 0.02, 0.04), (0, 0, TOP), cloth, 0.01),
             style.box("RailFront", (LENGTH, rail, 0.18), (0, -DEPTH / 2 + rail / 2, TOP + 0.07), wood, 0.05),
             style.box("RailBack", (LENGTH, rail, 0.18), (0, DEPTH / 2 - rail / 2, TOP + 0.07), wood, 0.05),
             style.box("RailLeft", (rail, DEPTH, 0.18), (-LENGTH / 2 + rail / 2, 0, TOP + 0.07), wood, 0.05),
             style.box("RailRight", (rail, DEPTH, 0.18), (LENGTH / 2 - rail / 2, 0, TOP + 0.07), wood, 0.05),
             style.box("Skirt", (LENGTH - 0.3, DEPTH - 0.3, 0.18), (0, 0, TOP - 0.38), wood, 0.04)]
    for x in (-LENGTH / 2 + 0.14, 0, LENGTH / 2 - 0.14):
        for y in (-DEPTH / 2 + 0.14, DEPTH / 2 - 0.14):
            parts.append(style.cylinder("Pocket%d%d" % (round(x * 10), round(y * 10)), 0.17, 0.2, (x, y, TOP + 0.07),
                                        pocket, round=0.03, vertices=20))
    for x in (-LENGTH / 2 + 0.4, LENGTH / 2 - 0.4):
        for y in (-DEPTH / 2 + 0.35, DEPTH / 2 - 0.35):
            parts.append(style.shape("Leg%d%d" % (round(x * 10), round(y * 10)), lathe((x, y, 0), (0, 0, 1), [
                (0, 0.12), (0.08, 0.14), (0.2, 0.09), (0.45, 0.13), (0.6, 0.15), (0.62, 0)], 16), wood))
        parts.append(style.box("Plate%d" % round(x * 10), (0.26, 0.03, 0.1), (x * 0.96, -DEPTH / 2 - 0.01, TOP - 0.15),
                               brass, 0.01))
    style.join("PoolTable", parts)


def balls():
    spot = style.material("BallSpot", "white", 0.25)
    for name, colour in (("CueBall", "#fbf8f0"), ("BallRed", "red"), ("BallYellow", "yellow"), ("BallBlue", "blue")):
        shell = style.material(name + "Shell", colour, 0.15)
        parts = [style.sphere(name + "Body", BALL, (0, 0, 0), shell, segments=28, rings=16)]
        if name != "CueBall":
            parts.append(style.cylinder(name + "Spot", 0.12, 0.04, (0, -BALL + 0.012, 0.02), spot, axis="Y", round=0.01,
                                        vertices=20))
        style.join(name, parts)


def cue():
    wood = style.material("CueWood", "wood_light", 0.4)
    butt = style.material("CueButt", "#3a2a22", 0.45)
    tip = style.material("CueTip", "#4f8fd0", 0.6)
    length = 2.4
    parts = [style.cylinder("Shaft", 0.05, length * 0.6, (length * 0.2, 0, 0), wood, axis="X", round=0.0, vertices=14,
                            radius2=0.035),
             style.cylinder("Butt", 0.075, length * 0.4, (-length * 0.3, 0, 0), butt, axis="X", round=0.02, vertices=14,
                            radius2=0.05),
             style.cylinder("Tip", 0.035, 0.06, (length / 2 + 0.02, 0, 0), tip, axis="X", round=0.01, vertices=14)]
    style.join("Cue", parts)


def lamp():
    shade = style.material("LampShade", "#2f8a5a", 0.5)
    inside = style.material("LampGlow", "#fff3c0", 0.5, emission="#ffe9a0", emission_strength=1.0)
    cord = style.material("LampCord", "black", 0.6)
    brass = style.material("LampBrass", "#e6b53c", 0.3, metallic=0.8)
    parts = [style.shape("Shade", lathe((0, 0, 0), (0, 0, 1), [(0, 0.75), (0.1, 0.72), (0.45, 0.3), (0.55, 0.12),
                                                              (0.6, 0)], 32), shade),
             style.cylinder("Bulb", 0.5, 0.03, (0, 0, 0.02), inside, round=0.0, vertices=32),
             style.cylinder("Cap", 0.1, 0.12, (0, 0, 0.62), brass, round=0.03, vertices=16),
             style.cylinder("Cord", 0.025, 3.0, (0, 0, 2.15), cord, round=0.0, vertices=8)]
    style.join("PoolLamp", parts)


def build():
    table()
    balls()
    cue()
    lamp()
    return {"CueBall": (-1.5, -1.2, 1.3), "BallRed": (-0.7, -1.2, 1.3), "BallYellow": (0.0, -1.2, 1.3),
            "BallBlue": (0.7, -1.2, 1.3), "Cue": (0, -1.3, 0.5), "PoolLamp": (1.5, 0, 2.6)}


if __name__ == "__main__":
    style.main(build)
