"""assets/models/dynamite.glb: a bundle of dynamite on its crate at the end of a mine track, and
the mine cart with a burning torch that rolls into it.

Nodes: "Dynamite" (three red sticks 0.55 m tall bound with black tape, a fuse curling up from the
middle one to its tip at (0.16, 0.84, 0) from the pivot; pivot bottom centre), "DynamiteCrate"
(a wooden crate 0.9 x 0.6 x 0.8 m with red warning bands, pivot bottom centre), "MineCart" (an
iron-bound wooden tub 1.3 x 0.7 x 0.9 m on its axles, open at the top; pivot bottom centre, on the
rails), "CartWheel" (an iron wheel 0.36 m across, axle along z, pivot at its hub; the cart's four
go at x = +-0.42, y = 0.18, z = +-0.42 from the cart's pivot), "CartTorch" (a torch on a bracket
at the cart's right end, its burning head at (0.95, 1.25, 0) from the cart's pivot; pivot the
cart's) and "MineRails" (two rails on sleepers, 6 m long, pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

# The fuse, from the middle stick's top to its tip (Blender's space: z up); the level's spark
# runs down these points.
FUSE = [(0.0, 0.0, 0.55), (0.02, 0.0, 0.64), (0.07, 0.0, 0.72), (0.13, 0.0, 0.76), (0.17, 0.0, 0.8),
        (0.16, 0.0, 0.84)]


def dynamite():
    paper = style.material("DynamitePaper", "#d8312c", 0.55)
    ends = style.material("DynamiteEnds", "#f4e3b5", 0.8)
    tape = style.material("DynamiteTape", "#26282c", 0.5)
    fuse = style.material("Fuse", "#efe2c4", 0.9)
    parts = []
    for i, (x, y) in enumerate([(-0.12, 0.02), (0.0, -0.03), (0.12, 0.02)]):
        parts.append(style.cylinder("Stick%d" % i, 0.065, 0.55, (x, y, 0.275), paper, round=0.02, vertices=20))
        parts.append(style.cylinder("StickEnd%d" % i, 0.058, 0.01, (x, y, 0.552), ends, round=0.0, vertices=20))
    for z in (0.14, 0.42):
        parts.append(style.box("Tape%d" % round(z * 100), (0.39, 0.15, 0.05), (0, 0, z), tape, 0.04))
    parts.append(style.shape("FuseCord", style.tube(FUSE, 0.014, 6), fuse))
    style.join("Dynamite", parts, smooth_angle=50)

    wood = style.material("CrateWood", "wood", 0.8, texture="wood.png")
    band = style.material("CrateBand", "#e2383f", 0.6)
    crate = [style.box("Crate", (0.9, 0.6, 0.8), (0, 0, 0.4), wood, 0.04)]
    for z in (0.15, 0.65):
        crate.append(style.box("CrateBand%d" % round(z * 100), (0.92, 0.62, 0.08), (0, 0, z), band, 0.02))
    crate.append(style.box("CrateSign", (0.4, 0.02, 0.2), (0, -0.305, 0.4), band, 0.02))
    style.join("DynamiteCrate", crate)


def cart():
    plank = style.material("CartPlanks", "wood_dark", 0.8, texture="wood.png")
    iron = style.material("CartIron", "iron", 0.45, metallic=0.6)
    rim = style.material("CartRim", "steel_dark", 0.4, metallic=0.7)
    tub = [style.box("Floor", (1.2, 0.8, 0.08), (0, 0, 0.36), plank, 0.02),
           style.box("WallFront", (1.3, 0.06, 0.6), (0, -0.42, 0.64), plank, 0.02, rot=(-6, 0, 0)),
           style.box("WallBack", (1.3, 0.06, 0.6), (0, 0.42, 0.64), plank, 0.02, rot=(6, 0, 0)),
           style.box("WallLeft", (0.06, 0.86, 0.6), (-0.64, 0, 0.64), plank, 0.02, rot=(0, 6, 0)),
           style.box("WallRight", (0.06, 0.86, 0.6), (0.64, 0, 0.64), plank, 0.02, rot=(0, -6, 0))]
    for z in (0.44, 0.9):
        tub.append(style.box("BandFront%d" % round(z * 100), (1.34, 0.03, 0.06), (0, -0.45 - (z - 0.64) * 0.1, z), iron, 0.01,
                             rot=(-6, 0, 0)))
    tub.append(style.box("Lip", (1.38, 0.92, 0.05), (0, 0, 0.94), rim, 0.02))
    tub.append(style.box("LipHole", (1.2, 0.74, 0.06), (0, 0, 0.94), plank, 0.01))
    for x in (-0.42, 0.42):
        tub.append(style.cylinder("Axle%d" % round(x * 10), 0.035, 0.9, (x, 0, 0.18), iron, axis="Y"))
    style.join("MineCart", tub)

    wheel = [style.cylinder("Wheel", 0.18, 0.08, (0, 0, 0), iron, axis="Y", round=0.02),
             style.cylinder("Flange", 0.2, 0.02, (0, 0.045, 0), rim, axis="Y", round=0.005),
             style.cylinder("Hub", 0.05, 0.12, (0, 0, 0), rim, axis="Y")]
    style.join("CartWheel", wheel)

    stick = style.material("TorchStick", "log", 0.85)
    wrap = style.material("TorchWrap", "#5a3d2b", 0.95)
    flame = style.material("TorchFlame", "#ff7a1a", 0.5, emission="#ff7a1a", emission_strength=3.0)
    core = style.material("TorchCore", "#ffe070", 0.5, emission="#ffe070", emission_strength=3.0)
    torch = [style.box("Bracket", (0.3, 0.08, 0.06), (0.78, 0, 0.86), rim, 0.015),
             style.cylinder("TorchShaft", 0.035, 0.55, (0.92, 0, 1.0), stick, rot=(0, 20, 0)),
             style.cylinder("TorchHead", 0.065, 0.14, (1.0, 0, 1.25), wrap, rot=(0, 20, 0))]
    drop = [(0, 0)] + [(0.36 * t, 0.1 * math.sin(math.pi * t ** 0.6) ** 0.9)
                       for t in (0.05, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9)] + [(0.36, 0)]
    torch.append(style.shape("TorchFire", lathe((1.02, 0, 1.26), (0.25, 0, 1), drop, 12), flame))
    torch.append(style.shape("TorchFireCore", lathe((1.02, -0.03, 1.27), (0.25, 0, 1), [(a * 0.6, b * 0.6) for a, b in drop],
                                                    10), core))
    style.join("CartTorch", torch, smooth_angle=70)

    steel = style.material("Rails", "steel", 0.35, metallic=0.8)
    sleeper = style.material("Sleepers", "wood_dark", 0.9, texture="wood.png")
    rails = []
    for y in (-0.42, 0.42):
        rails.append(style.box("Rail%d" % round(y * 10), (6.0, 0.06, 0.06), (0, y, 0.1), steel, 0.015))
    for i in range(13):
        rails.append(style.box("Sleeper%d" % i, (0.16, 1.2, 0.07), (-2.88 + i * 0.48, 0, 0.035), sleeper, 0.015))
    style.join("MineRails", rails)


def build():
    dynamite()
    cart()
    return {"DynamiteCrate": (1.2, 0, 0), "Dynamite": (1.2, 0, 0.8), "MineRails": (0, 0, -0.2)}


if __name__ == "__main__":
    style.main(build)
