"""assets/models/fire_bomb.glb: a bottle bomb with a burning rag, among red gas cans on a pallet.

Nodes: "FireBomb" (a fat green glass bottle 0.78 m tall with a striped rag stuffed in its neck,
pivot bottom centre), "RagFlame" (the little flame licking from the rag's tip, pivot at the
bottle's bottom centre like the bottle, for a flicker), "GasCan" (a red jerry can 0.56 m tall with
its handle, spout and a yellow warning band, pivot bottom centre) and "FirePallet" (a wooden
pallet 1.8 x 1.0 x 0.16 m, pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402


def bottle():
    glass = style.material("BottleGlass", "#3f9a5a", 0.15, metallic=0.1)
    label = style.material("BottleLabel", "#f4e3b5", 0.7)
    cloth = style.material("Rag", "#efe2c4", 0.9)
    string = style.material("RagString", "#8a5a34", 0.9)
    # A fat bottle: round shoulders, a long neck, a lip.
    profile = [(0.0, 0), (0.0, 0.15), (0.02, 0.17), (0.36, 0.17), (0.44, 0.15), (0.5, 0.1), (0.55, 0.065),
               (0.66, 0.06), (0.67, 0.072), (0.7, 0.072), (0.71, 0.06), (0.71, 0)]
    parts = [style.shape("Bottle", lathe((0, 0, 0), (0, 0, 1), profile, 28), glass),
             style.cylinder("Label", 0.172, 0.16, (0, 0, 0.22), label, round=0.0, vertices=28)]
    # The rag: a twisted cloth stuffed into the neck and flopping over to one side.
    rag = [(0, 0, 0.6), (0.0, 0, 0.74), (0.03, 0, 0.82), (0.08, 0, 0.86), (0.13, 0, 0.84), (0.16, 0, 0.78)]
    parts.append(style.shape("Rag", style.tube(rag, 0.045, 8), cloth))
    parts.append(style.torus("RagTie", 0.066, 0.012, (0, 0, 0.68), string, segments=20, sides=6))
    style.join("FireBomb", parts, smooth_angle=50)

    flame = style.material("RagFire", "#ff8a1a", 0.5, emission="#ff8a1a", emission_strength=3.0)
    core = style.material("RagFireCore", "#ffe070", 0.5, emission="#ffe070", emission_strength=3.0)
    drop = [(0, 0)] + [(0.28 * t, 0.07 * math.sin(math.pi * t ** 0.6) ** 0.9)
                       for t in (0.05, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9)] + [(0.28, 0)]
    tongues = [style.shape("Flame", lathe((0.16, 0, 0.76), (0.1, 0, 1), drop, 12), flame),
               style.shape("FlameCore", lathe((0.155, -0.02, 0.76), (0.1, 0, 1), [(a * 0.6, b * 0.6) for a, b in drop], 10),
                           core)]
    style.join("RagFlame", tongues, smooth_angle=80)


def gas_can():
    red = style.material("CanRed", "#d8312c", 0.35, metallic=0.3)
    band = style.material("CanBand", "#f5b81c", 0.5)
    cap = style.material("CanCap", "#26282c", 0.4, metallic=0.4)
    parts = [style.box("CanBody", (0.42, 0.22, 0.5), (0, 0, 0.25), red, 0.05),
             style.box("CanBand", (0.43, 0.225, 0.08), (0, 0, 0.3), band, 0.02),
             # The pressed cross on its side.
             style.box("CanCross1", (0.3, 0.02, 0.04), (0, -0.11, 0.3), red, 0.01, rot=(0, 32, 0)),
             style.box("CanCross2", (0.3, 0.02, 0.04), (0, -0.11, 0.3), red, 0.01, rot=(0, -32, 0))]
    for x in (-0.12, 0.0, 0.1):
        parts.append(style.box("CanHandle%d" % round(x * 100), (0.05, 0.06, 0.08), (x - 0.04, 0, 0.53), red, 0.015))
    parts.append(style.box("CanGrip", (0.26, 0.05, 0.04), (-0.06, 0, 0.58), red, 0.015))
    parts.append(style.cylinder("Spout", 0.04, 0.1, (0.15, 0, 0.55), red, rot=(0, 25, 0)))
    parts.append(style.cylinder("SpoutCap", 0.045, 0.04, (0.175, 0, 0.6), cap, rot=(0, 25, 0)))
    style.join("GasCan", parts)


def pallet():
    wood = style.material("PalletWood", "wood_light", 0.8, texture="wood.png")
    dark = style.material("PalletBlock", "wood", 0.85, texture="wood.png")
    parts = []
    for i, y in enumerate((-0.4, -0.2, 0.0, 0.2, 0.4)):
        parts.append(style.box("Slat%d" % i, (1.8, 0.16, 0.035), (0, y, 0.145), wood, 0.012))
    for i, x in enumerate((-0.8, 0.0, 0.8)):
        for j, y in enumerate((-0.4, 0.0, 0.4)):
            parts.append(style.box("Block%d%d" % (i, j), (0.14, 0.14, 0.13), (x, y, 0.065), dark, 0.015))
    style.join("FirePallet", parts)


def build():
    bottle()
    gas_can()
    pallet()
    return {"GasCan": (-0.6, 0, 0), "FirePallet": (0, 0.6, -0.2)}


if __name__ == "__main__":
    style.main(build)
